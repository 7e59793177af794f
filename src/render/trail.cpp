/*
 * Stores a ribbon in chunks of 64 cross-sections, ages them and draws each chunk as a triangle
 * strip. New sections go to the current chunk; once it is full, a finished chunk is reused or
 * another is appended. The last section is repeated there so that the two strips meet. A trail
 * enters its list on construction and leaves it on destruction.
 */
#include "render/trail.h"

#include "base/clock.h"
#include "render/material.h"
#include "render/render_device.h"

#include <algorithm>
#include <array>

namespace vek {

/// A stretch of the ribbon that is drawn as one strip, and is used again once its newest cross-section has faded.
class Trail::Chunk {
public:
    struct Section {
        Vector3 first, second;
        Argb colour = 0;
        float v = 0;
    };

    bool isFull() const { return count_ == Capacity; }
    bool isFinished() const { return finished_; }
    const Section& newest() const { return newest_; }
    void clear() { count_ = 0; }
    void endWriting() { writing_ = false; }

    void add(const Section& section) {
        constexpr Vector3 Normal{0, 0, 1};
        // Section n fills vertices 2n and 2n + 1. The caller checks `isFull` first, as there is no
        // bounds check here.
        vertices_[count_ * 2] = {section.first, Normal, section.colour, {0, section.v}};
        vertices_[count_ * 2 + 1] = {section.second, Normal, section.colour, {1, section.v}};
        fades_[count_++] = 0;
        newest_ = section;
        finished_ = false;
        writing_ = true;
    }

    void fade(float amount) {
        for (float& fade : std::span(fades_).first(count_)) fade = std::min(fade + amount, 1.f);
        // Sections are stored oldest first, so once the last has faded the others have too. The
        // clamp makes the exact comparison work: steps of 0.4 give 0.4, 0.8, then 1.
        if (count_ > 0 && fades_[count_ - 1] == 1) finished_ = true;
    }

    void draw(gpu::Device& device) {
        // One section is only two vertices, too few for a triangle.
        if (count_ < 2) return;
        // A chunk that gained a section since its last draw keeps its present alpha; the fades
        // catch up at the first draw without a new one.
        if (!writing_) updateAlpha();
        writing_ = false;
        device.draw(gpu::Primitive::TriangleStrip, std::span(vertices_).first(count_ * 2));
    }

private:
    static constexpr size_t Capacity = 64;

    void updateAlpha() {
        // Both vertices of a section share its fade: 6 and 7 read entry 3. Only the top byte of
        // the colour changes.
        for (size_t i = 0; i < count_ * 2; ++i)
            vertices_[i].colour = (vertices_[i].colour & 0xFFFFFF) | packArgb(colourByte(fades_[i / 2]), 0, 0, 0);
    }

    std::array<gpu::TexturedVertex, Capacity * 2> vertices_;
    std::array<float, Capacity> fades_{};
    size_t count_ = 0; ///< of cross-sections
    Section newest_;
    bool finished_ = true;
    bool writing_ = false; ///< the next draw leaves the alpha as it is
};

Trail::Trail(Material& owner, TrailList& list) : owner_(owner), list_(list), chunks_(1) {
    list_.trails_.push_back(this);
}

Trail::~Trail() {
    std::erase(list_.trails_, this);
}

void Trail::addSegment(Vector3 first, Vector3 second, Argb colour, float v) {
    if (chunks_[current_].isFull()) moveToFreeChunk();
    chunks_[current_].add({first, second, colour, v});
}

void Trail::moveToFreeChunk() {
    const size_t full = current_;
    current_ = std::ranges::find_if(chunks_, &Chunk::isFinished) - chunks_.begin();
    if (current_ == chunks_.size()) chunks_.emplace_back();
    chunks_[current_].clear();
    // The full chunk had itself faded completely and was just cleared, so there is no visible
    // section to join on to.
    if (current_ == full) return;
    chunks_[full].endWriting();
    chunks_[current_].add(chunks_[full].newest());
}

void Trail::endSegment() {
    chunks_[current_].endWriting();
}

void Trail::updateAndDraw() {
    // Ageing stays outside the draw callback, so it happens once per update.
    for (Chunk& chunk : chunks_) chunk.fade(owner_.trailFadeRate() * float(frameClock.frameTime));
    owner_.draw(gpu::TexturedVertex::Layout.uvSets, true, [&] {
        for (Chunk& chunk : chunks_) chunk.draw(RenderDevice::current()->device());
    });
}

void Trail::restart() {
    // One chunk must remain, because `addSegment` indexes the current chunk unchecked.
    chunks_.assign(1, {});
    current_ = 0;
}

// Ends only because deleting a trail runs its destructor, which takes it out of `trails_`.
void TrailList::clear() {
    while (!trails_.empty()) trails_.back()->owner().deleteTrail();
}

void TrailList::updateAndDraw() {
    for (Trail* trail : trails_) trail->updateAndDraw();
}

} // namespace vek
