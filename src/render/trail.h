#pragma once

#include "platform/gpu/vertex.h"

#include <vector>

namespace vek {

class Material;
class Trail;

/// The trails that are drawn with one scene. They end with the list.
class TrailList {
public:
    TrailList() = default;
    TrailList(const TrailList&) = delete;
    ~TrailList() { clear(); }

    bool empty() const { return trails_.empty(); }
    void clear();
    /// `Trail::updateAndDraw` for each, in the order of their creation. The caller sets the device up.
    void updateAndDraw();

private:
    friend class Trail;
    std::vector<Trail*> trails_;
};

/// A ribbon through cross-sections of two points each, whose alpha rises as they age. Its material owns it.
class Trail {
public:
    Trail(Material& owner, TrailList& list);
    Trail(const Trail&) = delete;
    ~Trail();

    Material& owner() const { return owner_; }

    void addSegment(Vector3 first, Vector3 second, Argb colour, float v);
    /// Lets the next draw update the alpha of the newest part too. The ribbon is not broken.
    void endSegment();
    void updateAndDraw();
    /// Back to an empty ribbon.
    void restart();

private:
    class Chunk;

    void moveToFreeChunk();

    Material& owner_;
    TrailList& list_;
    std::vector<Chunk> chunks_;
    size_t current_ = 0;
};

} // namespace vek
