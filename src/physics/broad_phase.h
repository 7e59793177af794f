// The library's simple spaces test every pair of their geometries, so a step grew with the square of the bodies. The
// order in which they hand the pairs over decides which side of a pair comes first, whose contact settings apply, and
// the order of the contacts and of the collision callbacks: the bodies' motion depends on it. This search finds the
// pairs whose bounds overlap on a grid, then hands them over in that same order, so that a scene moves exactly as it
// did, only sooner.
#pragma once

#include <ode/ode.h>

#include <cstdint>
#include <vector>

namespace vek {

/// As during the library's walk, the callback may not add, remove or destroy geometries.
class BroadPhase {
public:
    /// The pairs of `space`, in the order of `dSpaceCollide` on a simple space.
    void collide(dSpaceID space, void* data, dNearCallback* callback);
    /// The pairs of a geometry of `first` with one of `second`, the one of `first` first, in the order of
    /// `dSpaceCollide2` on two simple spaces.
    void collide2(dSpaceID first, dSpaceID second, void* data, dNearCallback* callback);
    /// `collide2` of `ground` and `bodies`, then `collide` of `bodies`, as a step asks for them, taking up the bodies'
    /// bounds once; the callback may not move a geometry either.
    void collideAcrossAndWithin(dSpaceID ground, dSpaceID bodies, void* data, dNearCallback* callback);

private:
    struct Entry {
        dReal bounds[6]; ///< as the library gives them: least and greatest x, then y, then z
        dBodyID body;
        unsigned long category, collides;
        uint32_t index; ///< in its space's list
        bool inner;     ///< of the second list that the walk goes over, for each geometry of the first
        bool large;     ///< too large for the grid, and tested against every other
    };

    /// The square of the grid where an entry's least corner lies, along the two axes of the grid.
    struct Cell {
        uint64_t square;
        uint32_t entry;
    };

    /// `collide2`; true when its entries end with those of all of `second`, its inner list.
    bool collideAcross(dSpaceID first, dSpaceID second, void* data, dNearCallback* callback);
    /// The geometries of `space` in the order of its list, as the outer or the inner list of the walk. The outer one
    /// is walked whole; from the inner one, the walk takes up only what is switched on and has a size.
    bool gather(dSpaceID space, bool inner, std::vector<dGeomID>& list);
    /// Chooses the grid, and places each entry that is not too large on it; `across` as for `search`.
    bool layGrid(bool across);
    void chooseAxes();
    dReal markLarge(bool (&sides)[2]);
    bool place(dReal side);
    /// Collects the overlapping pairs; `across` keeps only those of an outer geometry with an inner one.
    bool search(bool across);
    /// Keeps the pair when the walk would hand it over; false once there are too many to be worth sorting.
    bool consider(uint32_t a, uint32_t b, bool across);
    void sortPairs(size_t partners);
    /// Hands the pairs over in the order of the walk; the second of each pair is from `partners`.
    void handOver(void* data, dNearCallback* callback, const std::vector<dGeomID>& partners, bool outerFirst);

    std::vector<dGeomID> outerList_, innerList_;
    std::vector<Entry> entries_;
    std::vector<Cell> cells_;
    std::vector<dReal> sizes_;
    int columnAxis_ = 0, rowAxis_ = 1;     ///< along which the grid counts its columns and its rows
    dReal least_[3] = {}, spread_[3] = {}; ///< of the geometries' least corners, along each axis
    /// Each pair as the list index of the geometry that the walk takes up first, then that of its partner.
    std::vector<uint64_t> pairs_;
    /// Room for the counting sorts, kept from one step to the next so that a steady scene allocates nothing.
    std::vector<Cell> cellScratch_;
    std::vector<uint64_t> pairScratch_;
    std::vector<uint32_t> counts_;
};

} // namespace vek
