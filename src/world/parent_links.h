#pragma once

namespace vek {

class Placeholder;
class Scene;

/// Joins nodes to the parents that their records name by file id. A parent may come after its child, even in a later
/// file. A child that comes after its parent keeps its place in the world; one that came first keeps its local
/// transform.
class ParentLinks {
public:
    /// For a node that is being read, perhaps as part of a scene that no document holds yet. 0 names no parent.
    static void link(Placeholder& node, int parentFileId, const Scene* home);
    /// Ends the reading of a run of nodes: the children that waited for one of them are attached and updated.
    static void settle();
    /// Forgets the children that were destroyed while they waited.
    static void prune();
};

} // namespace vek
