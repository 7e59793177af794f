#pragma once

#include "base/function_ref.h"
#include "base/watch.h"
#include "world/frustum.h"

#include <span>
#include <vector>

namespace vek {

class Placeholder;

struct OctreeLimits {
    int depth = 5;    ///< how often a cell may be split; with 0 a scene does without the tree
    int objects = 10; ///< a cell that holds more is split
};

/// An index over nodes by the bounding spheres that they had when it was built.
///
/// A node lies in the one leaf that holds its centre, and a cell's bounds enclose all the spheres below it. So the
/// tree grows with the number of nodes alone, however they overlap, and a query reports a node at most once. Queries
/// report whole leaves; the caller tests the single node. Building again reuses the memory.
class Octree {
public:
    using Visitor = FunctionRef<void(Placeholder&)>;

    /// A node is left out of the queries once its link reads as null.
    void build(std::span<const Watch<Placeholder>> nodes, OctreeLimits limits);
    void clear();
    bool isBuilt() const { return !cells_.empty(); }

    void walkFrustum(const Frustum& frustum, Visitor visit) const;
    void queryBox(const Box3& box, Visitor visit) const;

private:
    struct Item {
        Sphere sphere;
        size_t node;
    };
    struct Cell {
        Box3 bounds;
        std::span<const Item> items; ///< empty unless it is a leaf
        size_t end = 0;              ///< the first cell that does not lie below this one
    };

    Box3 rootCube() const;
    void addCell(std::span<Item> items, const Box3& cube, OctreeLimits limits);
    void addChildren(std::span<Item> items, const Box3& cube, OctreeLimits limits);
    void walk(FunctionRef<bool(const Box3&)> enters, Visitor visit) const;

    std::vector<Watch<Placeholder>> nodes_;
    std::vector<Item> items_;
    std::vector<Cell> cells_; ///< depth first
};

} // namespace vek
