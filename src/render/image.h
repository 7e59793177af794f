#pragma once

#include "base/bytes.h"
#include "base/object.h"
#include "base/vector.h"

namespace vek {

/// A named picture in main memory, for dialogs to show.
class Image : public NamedObject, public Watchable {
public:
    /// Takes the name, and the pixels of a PNG file. Without data it reads the file of that name.
    /// After a failure the image has no pixels.
    bool decodePng(std::string_view name, ByteView data);

    bool hasPixels() const { return !pixels_.empty(); }
    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    /// 1 grey, 2 grey and alpha, 3 red, green and blue, 4 with alpha; a byte each.
    int channels() const { return channels_; }
    /// Rows from the top, without padding. They stay at their address while the size stays.
    ByteView pixels() const { return pixels_; }
    /// Changes whenever the pixels do, so that whoever keeps a copy knows when to drop it.
    unsigned revision() const { return revision_; }

protected:
    /// Gives the image this shape, and returns its pixels for the caller to fill.
    std::span<uint8_t> rewrite(Size size, int channels);

private:
    Size size_;
    int channels_ = 0;
    Bytes pixels_;
    unsigned revision_ = 0;
};

} // namespace vek
