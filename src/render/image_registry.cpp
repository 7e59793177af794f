/*
 * Owns the images in one list, each allocated on its own, so a pointer handed out stays valid
 * while the list grows, until `deleteAll`.
 */
#include "render/image_registry.h"

#include <memory>

namespace vek {

namespace {

std::vector<std::unique_ptr<Image>> images;

} // namespace

bool ImageRegistry::add(std::string_view name, ByteView png) {
    return images.emplace_back(std::make_unique<Image>())->decodePng(name, png);
}

bool ImageRegistry::loadFile(std::string_view name) {
    // A listed image without pixels, as a failed `add` leaves behind, is read again from its file,
    // and stays listed if that fails too.
    if (Image* known = findByName(images, name)) return known->hasPixels() || known->decodePng(name, {});
    if (add(name, {})) return true;
    images.pop_back(); // a file that cannot be read leaves nothing behind
    return false;
}

Image* ImageRegistry::find(std::string_view name) {
    if (name.empty()) return nullptr;
    Image* exact = findNamed(name);
    return exact ? exact : findByEnding(images, name);
}

Image* ImageRegistry::findNamed(std::string_view name) {
    return findByName(images, name);
}

Image* ImageRegistry::fromToken(const void* token) {
    for (const auto& image : images)
        if (image.get() == token) return image.get();
    return nullptr;
}

void ImageRegistry::deleteAll() {
    images.clear();
}

} // namespace vek
