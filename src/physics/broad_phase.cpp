#include "physics/broad_phase.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vek {
namespace {

/// A heap of bodies in one place overlaps in pairs that grow with the square of its number, and sorting them gains
/// nothing over the walk itself: past this many, the walk takes over.
constexpr size_t MostPairs = 1 << 18;
/// Geometries up to this many times the middle size share the grid; larger ones, such as floors and walls, are each
/// tested against all the others.
constexpr dReal LargeSize = 8;
/// A square of the grid is its row times this, plus its column.
constexpr uint64_t Row = uint64_t(1) << 32;
constexpr dReal MostRows = dReal(1 << 30), MostColumns = dReal(Row - 2);

uint64_t key(uint32_t first, uint32_t second) {
    return uint64_t(first) << 32 | second;
}

/// The walk passes over a geometry that is switched off or that the library marks as having no size: of the shapes
/// the world makes, a ball of radius 0 or a box with a side of 0.
bool isWalked(dGeomID geometry) {
    if (!dGeomIsEnabled(geometry)) return false;
    switch (dGeomGetClass(geometry)) {
    case dSphereClass: return dGeomSphereGetRadius(geometry) != 0;
    case dBoxClass: {
        dVector3 sides;
        dGeomBoxGetLengths(geometry, sides);
        return sides[0] != 0 && sides[1] != 0 && sides[2] != 0;
    }
    default: return true;
    }
}

/// The library takes bounds that are not numbers for overlapping everything; the walk itself handles them.
bool isOrdered(const dReal* bounds) {
    return bounds[0] <= bounds[1] && bounds[2] <= bounds[3] && bounds[4] <= bounds[5];
}

/// The library's own test, to the last comparison: bounds that only touch overlap.
bool overlap(const dReal* a, const dReal* b) {
    return !(a[0] > b[1] || a[1] < b[0] || a[2] > b[3] || a[3] < b[2] || a[4] > b[5] || a[5] < b[4]);
}

dReal extent(const dReal* bounds, int axis) {
    return bounds[2 * axis + 1] - bounds[2 * axis];
}

/// Whether counting beats comparing for `count` items whose keys lie below `range`: a counting sort takes a pass over
/// the range besides those over the items.
bool isCountable(size_t count, uint64_t range) {
    return range <= 4 * uint64_t(count) + 64;
}

/// Orders `items` by `keyOf`, a number below `range`, keeping the order of those with equal keys, in time that grows
/// with the items and the range alone.
template <typename Item, typename Key>
void countingSort(std::vector<Item>& items, std::vector<Item>& scratch, std::vector<uint32_t>& counts, size_t range,
                  Key keyOf) {
    counts.assign(range + 1, 0);
    for (const Item& item : items) ++counts[keyOf(item) + 1];
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    scratch.resize(items.size());
    for (const Item& item : items) scratch[counts[keyOf(item)]++] = item;
    items.swap(scratch);
}

} // namespace

void BroadPhase::collide(dSpaceID space, void* data, dNearCallback* callback) {
    dSpaceClean(space);
    entries_.clear();
    // Within one space, the walk takes up each geometry as it does those of an inner list.
    if (gather(space, true, outerList_) && layGrid(false) && search(false))
        return handOver(data, callback, outerList_, true);
    dSpaceCollide(space, data, callback);
}

void BroadPhase::collide2(dSpaceID first, dSpaceID second, void* data, dNearCallback* callback) {
    collideAcross(first, second, data, callback);
}

void BroadPhase::collideAcrossAndWithin(dSpaceID ground, dSpaceID bodies, void* data, dNearCallback* callback) {
    if (!collideAcross(ground, bodies, data, callback)) return collide(bodies, data, callback);
    // The walk within the bodies takes up their geometries as the inner list of the walk across did, and nothing has
    // moved since: their entries stand, after those of the ground.
    entries_.erase(entries_.begin(), entries_.begin() + ptrdiff_t(outerList_.size()));
    outerList_.swap(innerList_);
    if (layGrid(false) && search(false)) return handOver(data, callback, outerList_, true);
    dSpaceCollide(bodies, data, callback);
}

bool BroadPhase::collideAcross(dSpaceID first, dSpaceID second, void* data, dNearCallback* callback) {
    // The walk goes over the smaller space, and for each of its geometries over the other space's list.
    const bool firstOuter = dSpaceGetNumGeoms(first) < dSpaceGetNumGeoms(second);
    const dSpaceID outer = firstOuter ? first : second, inner = firstOuter ? second : first;
    if (dSpaceGetNumGeoms(outer) == 0) return false;
    dSpaceClean(inner);
    entries_.clear();
    const bool gathered = gather(outer, false, outerList_) && gather(inner, true, innerList_);
    if (gathered && layGrid(true) && search(true)) handOver(data, callback, innerList_, firstOuter);
    else dSpaceCollide2(reinterpret_cast<dGeomID>(first), reinterpret_cast<dGeomID>(second), data, callback);
    return gathered && firstOuter;
}

bool BroadPhase::gather(dSpaceID space, bool inner, std::vector<dGeomID>& list) {
    list.clear();
    const int count = dSpaceGetNumGeoms(space);
    for (int i = 0; i < count; ++i) { // the space keeps its place in the list, so this is one walk
        dGeomID geometry = dSpaceGetGeom(space, i);
        list.push_back(geometry);
        if (inner && !isWalked(geometry)) continue;
        Entry& entry = entries_.emplace_back();
        dGeomGetAABB(geometry, entry.bounds);
        if (!isOrdered(entry.bounds)) return false;
        entry.body = dGeomGetBody(geometry);
        entry.category = dGeomGetCategoryBits(geometry);
        entry.collides = dGeomGetCollideBits(geometry);
        entry.index = uint32_t(i);
        entry.inner = inner;
        entry.large = false;
    }
    return true;
}

bool BroadPhase::layGrid(bool across) {
    cells_.clear();
    if (entries_.empty()) return true;
    chooseAxes();
    bool sides[2] = {};
    dReal side = markLarge(sides);
    // Between two spaces, a grid that holds only one side's geometries, as when the ground is a floor, pairs nothing.
    if (across && !(sides[0] && sides[1])) return true;
    if (!(side > 0)) side = 1; // only points share the grid, and any squares will do
    return place(side);
}

/// The grid lies along the two axes on which the geometries spread furthest.
void BroadPhase::chooseAxes() {
    dReal most[3];
    for (int axis = 0; axis < 3; ++axis) {
        least_[axis] = dInfinity;
        most[axis] = -dInfinity;
    }
    for (const Entry& entry : entries_)
        for (int axis = 0; axis < 3; ++axis) {
            least_[axis] = std::min(least_[axis], entry.bounds[2 * axis]);
            most[axis] = std::max(most[axis], entry.bounds[2 * axis]);
        }
    for (int axis = 0; axis < 3; ++axis) spread_[axis] = most[axis] - least_[axis];
    int axes[3] = {0, 1, 2};
    std::sort(std::begin(axes), std::end(axes), [this](int a, int b) { return spread_[a] > spread_[b]; });
    columnAxis_ = axes[0];
    rowAxis_ = axes[1];
}

/// Marks the geometries that are too large for the grid, and gives the size of the largest one that is not; `sides`
/// tells whether an outer and an inner one share the grid.
dReal BroadPhase::markLarge(bool (&sides)[2]) {
    const auto sizeOf = [this](const Entry& entry) {
        return std::max(extent(entry.bounds, columnAxis_), extent(entry.bounds, rowAxis_));
    };
    sizes_.clear();
    for (const Entry& entry : entries_) sizes_.push_back(sizeOf(entry));
    std::nth_element(sizes_.begin(), sizes_.begin() + sizes_.size() / 2, sizes_.end());
    const dReal bound = sizes_[sizes_.size() / 2] * LargeSize;
    dReal side = 0;
    for (Entry& entry : entries_) {
        const dReal size = sizeOf(entry);
        entry.large = size > bound;
        if (entry.large) continue;
        side = std::max(side, size);
        sides[entry.inner] = true;
    }
    return side;
}

/// In squares as large as the largest geometry that shares the grid, two geometries on it overlap only when their
/// least corners lie in neighbouring squares. Rows count from 0 and columns from 1, so that the column before the
/// first is still on the grid.
bool BroadPhase::place(dReal side) {
    uint64_t rows = 0, columns = 0;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.large) continue;
        const dReal row = std::floor((entry.bounds[2 * rowAxis_] - least_[rowAxis_]) / side);
        const dReal column = std::floor((entry.bounds[2 * columnAxis_] - least_[columnAxis_]) / side) + 1;
        if (!(row < MostRows && column < MostColumns)) return false; // spread too far for the grid
        cells_.push_back({uint64_t(row) * Row + uint64_t(column), i});
        rows = std::max(rows, uint64_t(row) + 1);
        columns = std::max(columns, uint64_t(column) + 1);
    }
    // Most scenes fill their grid well enough to count their squares, by columns and then by rows.
    if (isCountable(cells_.size(), rows + columns)) {
        countingSort(cells_, cellScratch_, counts_, columns, [](const Cell& cell) { return uint32_t(cell.square); });
        countingSort(cells_, cellScratch_, counts_, rows, [](const Cell& cell) { return cell.square / Row; });
    } else {
        std::sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) { return a.square < b.square; });
    }
    return true;
}

inline bool BroadPhase::consider(uint32_t first, uint32_t second, bool across) {
    const Entry &a = entries_[first], &b = entries_[second];
    // Most pairs on the grid are near misses: the bounds go first.
    if (!overlap(a.bounds, b.bounds)) return true;
    if (across && a.inner == b.inner) return true;
    if (a.body == b.body && a.body) return true;
    if (!(a.category & b.collides) && !(b.category & a.collides)) return true;
    if (across) pairs_.push_back(a.inner ? key(b.index, a.index) : key(a.index, b.index));
    else pairs_.push_back(a.index < b.index ? key(a.index, b.index) : key(b.index, a.index));
    return pairs_.size() <= MostPairs;
}

bool BroadPhase::search(bool across) {
    pairs_.clear();
    // Each pair of the grid is met once: from the entry in the earlier square of the two, or from the earlier entry
    // of one square, looking at the rest of its own square, the next square of its row, and the three squares of the
    // next row about its own.
    size_t nextRow = 0;
    for (size_t p = 0; p < cells_.size(); ++p) {
        const Cell& here = cells_[p];
        for (size_t q = p + 1; q < cells_.size() && cells_[q].square <= here.square + 1; ++q)
            if (!consider(here.entry, cells_[q].entry, across)) return false;
        while (nextRow < cells_.size() && cells_[nextRow].square < here.square + Row - 1) ++nextRow;
        for (size_t q = nextRow; q < cells_.size() && cells_[q].square <= here.square + Row + 1; ++q)
            if (!consider(here.entry, cells_[q].entry, across)) return false;
    }
    for (uint32_t a = 0; a < entries_.size(); ++a) {
        if (!entries_[a].large) continue;
        for (uint32_t b = 0; b < entries_.size(); ++b)
            if (b != a && !(entries_[b].large && b < a) && !consider(a, b, across)) return false;
    }
    return true;
}

/// In the order of the first of each pair, then of its partner, of `partners` in all.
void BroadPhase::sortPairs(size_t partners) {
    if (!isCountable(pairs_.size(), outerList_.size() + partners)) return std::sort(pairs_.begin(), pairs_.end());
    countingSort(pairs_, pairScratch_, counts_, partners, [](uint64_t pair) { return uint32_t(pair); });
    countingSort(pairs_, pairScratch_, counts_, outerList_.size(), [](uint64_t pair) { return pair >> 32; });
}

void BroadPhase::handOver(void* data, dNearCallback* callback, const std::vector<dGeomID>& partners, bool outerFirst) {
    // Those of the large geometries come in order, and often all of them do.
    if (!std::is_sorted(pairs_.begin(), pairs_.end())) sortPairs(partners.size());
    for (uint64_t pair : pairs_) {
        dGeomID outer = outerList_[pair >> 32], inner = partners[uint32_t(pair)];
        if (outerFirst) callback(data, outer, inner);
        else callback(data, inner, outer);
    }
}

} // namespace vek
