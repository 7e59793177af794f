/*
 * Builds a tree of bounding boxes over a snapshot of the nodes' spheres and answers frustum and
 * box queries from it. Building partitions one item array in place, and the leaves hold spans into
 * it; the cells lie in a flat array, parents before children. A query runs through that array and
 * jumps over the subtrees it rejects. A visitor must not rebuild or clear the tree, since the walk
 * still reads both arrays.
 */
#include "world/octree.h"

#include "world/placeholder.h"

#include <algorithm>

namespace vek {
namespace {

/// Nodes in one spot never part, so splitting has to end somewhere. Below this, cells are at a float's precision.
constexpr int MaxDepth = 24;
constexpr int OctantCount = 8;

/// A sphere whose numbers are absurd may be anywhere.
Box3 boundsOf(const Sphere& sphere) {
    const Box3 box = sphere.box();
    return box.size().isFinite() ? box : Sphere{{}, std::numeric_limits<float>::max()}.box();
}

} // namespace

void Octree::build(std::span<const Watch<Placeholder>> nodes, OctreeLimits limits) {
    clear();
    nodes_.assign(nodes.begin(), nodes.end());
    for (size_t index = 0; index < nodes.size(); ++index) items_.push_back({nodes[index]->sphere(), index});
    if (limits.depth < 0 || limits.depth > MaxDepth) limits.depth = MaxDepth;
    // With a limit of 0, a cell with a single node would be split again and again down to the full
    // depth.
    limits.objects = std::max(limits.objects, 1);
    // Runs once the item array is complete, as growing it later would leave the spans dangling.
    // Even without nodes it adds a root, so the tree counts as built.
    addCell(items_, rootCube(), limits);
}

void Octree::clear() {
    nodes_.clear();
    items_.clear();
    cells_.clear();
}

void Octree::walkFrustum(const Frustum& frustum, Visitor visit) const {
    walk([&](const Box3& bounds) { return frustum.intersectsBox(bounds); }, visit);
}

void Octree::queryBox(const Box3& box, Visitor visit) const {
    walk([&](const Box3& bounds) { return bounds.overlaps(box); }, visit);
}

Box3 Octree::rootCube() const {
    Box3 centres;
    for (const Item& item : items_)
        if (item.sphere.centre.isFinite()) centres.extendPoint(item.sphere.centre);
    const Vector3 size = centres.size();
    // The longest side sets the cube: centres that spread over 10 by 4 by 2 give a half side of 5.
    return Sphere{centres.center(), std::max({size.x, size.y, size.z}) / 2}.box();
}

void Octree::addCell(std::span<Item> items, const Box3& cube, OctreeLimits limits) {
    Box3 bounds = items.empty() ? Box3{} : boundsOf(items.front().sphere);
    for (const Item& item : items) bounds.extendBox(boundsOf(item.sphere));

    // An index and not a reference, because adding the children may move the array.
    const size_t index = cells_.size();
    const bool isLeaf = limits.depth == 0 || std::ssize(items) <= limits.objects;
    cells_.push_back({bounds, isLeaf ? items : std::span<Item>{}});
    if (!isLeaf) addChildren(items, cube, {limits.depth - 1, limits.objects});
    // Set once all descendants are in. A root with two leaves has index 0 and end 3, and its first
    // leaf has index 1 and end 2.
    cells_[index].end = cells_.size();
}

void Octree::addChildren(std::span<Item> items, const Box3& cube, OctreeLimits limits) {
    const Vector3 middle = cube.center();
    for (int index = 0; index < OctantCount; ++index) {
        const Box3 octant = cube.octant(index);
        // The last octant takes whatever is left, so that rounding loses no node.
        const auto belongs = [&](const Item& item) {
            // A centre belongs here if it is on the octant's side of the middle on all three axes.
            // One that lies exactly on the middle counts as the upper side.
            for (int axis = 0; axis < 3; ++axis)
                if ((item.sphere.centre[axis] >= middle[axis]) != (octant.min[axis] >= middle[axis]))
                    return index == OctantCount - 1;
            return true;
        };
        // Moves the octant's items to the front; the remainder goes on to the next octant, so no
        // item lands in two. Octants without items get no cell.
        const size_t count = std::partition(items.begin(), items.end(), belongs) - items.begin();
        if (count > 0) addCell(items.first(count), octant, limits);
        items = items.subspan(count);
    }
}

void Octree::walk(FunctionRef<bool(const Box3&)> enters, Visitor visit) const {
    for (size_t index = 0; index < cells_.size();) {
        const Cell& cell = cells_[index];
        if (!enters(cell.bounds)) {
            // The bounds enclose everything below the cell, so the whole subtree can be skipped.
            index = cell.end;
            continue;
        }
        for (const Item& item : cell.items)
            if (Placeholder* node = nodes_[item.node].get()) visit(*node);
        ++index;
    }
}

} // namespace vek
