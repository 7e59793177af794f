/*
 * Keeps the pixels that FLTK draws from. A registered image is copied once and the same copy is
 * handed out again, while a live preview is filled anew whenever its texture's revision has
 * changed. Widgets hold plain pointers to these pictures, so both containers are of kinds that
 * never move their entries.
 */
#include "gui/toolkit_image.h"

#include "gui/gui_element.h"
#include "render/render_texture.h"
#include "render/texture_image.h"

#include <FL/Fl_Image.H>

#include <algorithm>
#include <list>
#include <unordered_map>

namespace vek {
namespace {

class PixelCopy {
public:
    PixelCopy(Size size, int channels)
        : pixels_(size_t(size.width) * size.height * channels),
          image_(pixels_.data(), size.width, size.height, channels) {}

    Fl_Image& image() { return image_; }

    /// What `source` does not cover turns black. It has as many channels as this copy.
    void take(const Image* source) {
        std::ranges::fill(pixels_, 0);
        // FLTK may have cached a drawable form of the old pixels and would go on showing it.
        image_.uncache();
        if (!source) return;
        const size_t pitch = size_t(image_.w()) * image_.d();
        const size_t sourcePitch = size_t(source->width()) * image_.d();
        for (int y = 0; y < std::min(image_.h(), source->height()); ++y)
            std::copy_n(source->pixels().data() + y * sourcePitch, std::min(pitch, sourcePitch),
                        pixels_.data() + y * pitch);
    }

private:
    // Must be declared before `image_`, which is built on this buffer and does not own it.
    Bytes pixels_;
    Fl_RGB_Image image_;
};

class LivePreview {
public:
    LivePreview(RenderTexture& texture, GuiElement& viewer)
        : source_(texture.previewImage()), viewer_(&viewer), copy_(texture.size(), Channels) {}

    Fl_Image& image() { return copy_.image(); }
    bool isOrphaned() const { return !viewer_; }

    void refresh() {
        const unsigned revision = source_ ? source_->revision() : Blank;
        // A freed texture counts as `Blank`, so the picture is blackened and redrawn once, not in
        // every pass. The viewer is used unchecked: `refreshGuiImages` drops orphaned previews
        // first.
        if (std::exchange(revision_, revision) != revision) {
            copy_.take(source_.get());
            viewer_->redraw();
        }
        if (source_) source_->uncache();
    }

private:
    static constexpr int Channels = 3;
    /// No image with pixels has this revision.
    static constexpr unsigned Blank = 0;

    Watch<TextureImage> source_;
    Watch<GuiElement> viewer_;
    PixelCopy copy_;
    unsigned revision_ = Blank;
};

// The key is the image's address and a copy is filled only when new, so later changes to the
// image's pixels do not show.
std::unordered_map<const Image*, PixelCopy> copies;
std::list<LivePreview> previews;

void dropOrphanedPreviews() {
    previews.remove_if([](const LivePreview& preview) { return preview.isOrphaned(); });
}

} // namespace

Fl_Image* toolkitImage(const Image* image) {
    if (!image) return nullptr;
    const auto [entry, isNew] = copies.try_emplace(image, image->size(), image->channels());
    if (isNew) entry->second.take(image);
    return &entry->second.image();
}

Fl_Image& openLivePreview(RenderTexture& texture, GuiElement& viewer) {
    dropOrphanedPreviews();
    // Comes before the preview is built, since its constructor fetches the texture's preview
    // image.
    texture.openPreview();
    return previews.emplace_back(texture, viewer).image();
}

void refreshGuiImages() {
    dropOrphanedPreviews();
    for (LivePreview& preview : previews) preview.refresh();
}

bool hasLivePreviews() {
    return !previews.empty();
}

void deleteToolkitImages() {
    previews.clear();
    copies.clear();
}

} // namespace vek
