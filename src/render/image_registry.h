#pragma once

#include "render/image.h"

namespace vek {

/// The images that projects and scripts have loaded. They all live until shut-down.
class ImageRegistry {
public:
    /// Adds an image through `Image::decodePng`. One that fails stays listed, without pixels.
    static bool add(std::string_view name, ByteView png);
    /// Loads the file unless an image of exactly that name is there. Returns whether that image has pixels; a new one
    /// that has none is not kept.
    static bool loadFile(std::string_view name);

    /// The first image of that name, or else the one whose name shares the longest ending with it.
    static Image* find(std::string_view name);
    /// The first image of that name, without regard to case; null when there is none.
    static Image* findNamed(std::string_view name);
    /// The image at an address that a script handed back; null when there is none.
    static Image* fromToken(const void* token);

    static void deleteAll();
};

} // namespace vek
