#pragma once

#include "base/stream_object.h"
#include "world/script_table.h"
#include "world/sphere.h"

namespace vek {

class GameObject;
class Scene;

/// Cameras and emitters count as plain nodes.
enum class NodeKind { Mesh = 1, Light = 2, Plain = 4 };

/// A node of the scene graph: a transform in a hierarchy, with bounds. By itself it serves as a pivot or a marker.
///
/// Parents and children do not own each other; scenes and documents hold the references. Nothing here recurses, so a
/// hierarchy may be of any depth.
class Placeholder : public NumberedObject,
                    public RefCounted,
                    public EnableFlag,
                    public OwnedString,
                    public NamedStreamObject {
public:
    Placeholder() : Placeholder(NodeKind::Plain, "pl") {}
    ~Placeholder() override;

    NodeKind kind() const { return kind_; }
    /// The id that the node had in the file it was read from; 0 for one made at run time.
    int fileId() const { return fileId_; }

    /// Whether the node is meant to move: it then stays out of the octrees, and physics acts on it.
    /// This hides the query of the edit lock.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// For a light, whether it is switched on.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// Relative to the parent. An edit takes effect with the next `updateWorld`.
    Transform& localTransform() { return local_; }
    Transform& worldTransform() { return world_; }
    const Transform& localTransform() const { return local_; }
    const Transform& worldTransform() const { return world_; }
    /// Computes the world transforms of this node and of all below it.
    void updateWorld();
    /// The same for many nodes, at a cost that does not depend on how they descend from each other.
    static void updateWorlds(std::span<Placeholder* const> nodes);
    /// The same again, as a scene does when it builds its trees: nothing has moved, and a node whose place is kept
    /// elsewhere, as a body keeps that of its node, takes it from there.
    static void refreshWorlds(std::span<Placeholder* const> nodes);
    /// Commits an edit of the local transform.
    void disable() override;
    /// Before the local transform is edited: each node at or below this one whose place is kept elsewhere, as a body
    /// keeps that of its node, takes it, so that the edit moves everything from where it is.
    void settleSubtree();

    /// In world space.
    const Box3& box() const { return box_; }
    const Sphere& sphere() const { return sphere_; }

    Placeholder* parent() const { return parent_; }
    /// Adjusts the local transform so that the node stays where it is. Null detaches the node; the node itself and
    /// its descendants are refused.
    void setParent(Placeholder* parent);
    /// As `setParent`, but the local transform stays as it is.
    void joinParent(Placeholder* parent);

    /// The game object that the node is attached to.
    GameObject* owner() const { return owner_.get(); }
    void setOwner(GameObject* owner);
    ScriptTable& scriptTable() { return scriptTable_; }

    /// Takes over the matrices, the bounds, the enabled flag and the parent. It gets none of the children.
    void copyFrom(const Placeholder& source);

    /// The bounds, the visibility and the local transform.
    virtual Bytes saveSnapshot() const;
    /// False, with nothing changed, when the bytes are too few.
    virtual bool loadSnapshot(ByteView snapshot);

    bool read(ChunkFile& file) override;
    bool write(ChunkFile& file) override;
    /// Reads a record whose chunk is begun and whose kind is read, for a scene that is being read.
    bool readAfterKind(ChunkFile& file, const Scene* home);

protected:
    static constexpr size_t SnapshotSize = 118;

    Placeholder(NodeKind kind, const char* scriptTablePrefix);

    /// The world transform has been computed anew.
    virtual void worldChanged() {}
    /// The same, in a refresh.
    virtual void worldRefreshed() { worldChanged(); }
    /// Takes the place that is kept elsewhere, if any; see `settleSubtree`.
    virtual void settle() {}
    /// Refreshes the world transforms of all below this node.
    void refreshChildren();
    void setBounds(const Box3& box, const Sphere& sphere) { box_ = box, sphere_ = sphere; }

    /// The chunk that a derived class keeps behind the node's own.
    virtual bool readDetails(ChunkFile&) { return true; }
    virtual void writeDetails(ChunkFile&) const {}

private:
    static constexpr float Boundless = 1e31f;

    using WorldHook = void (Placeholder::*)();
    /// Computes the world transforms of this node and of all below it, and calls `hook` on each.
    void updateSubtree(WorldHook hook);
    static void updateWorlds(std::span<Placeholder* const> nodes, WorldHook hook);
    bool isOrHolds(const Placeholder* node) const;
    void leaveParent();
    /// Steps through the subtree of `root`, parents first; null at its end.
    Placeholder* nextWithin(const Placeholder* root, bool descend = true) const;

    Sphere sphere_{{}, 1000};
    Box3 box_ = Sphere{{}, Boundless}.box();
    Transform world_, local_;
    NodeKind kind_;
    bool visible_ = true;
    bool enabled_ = false;
    int fileId_ = 0;
    uint64_t coveredIn_ = 0; ///< the last `updateWorlds` in which the update of an ancestor reached this node

    Placeholder* parent_ = nullptr;
    Placeholder* firstChild_ = nullptr;
    Placeholder* previousSibling_ = nullptr;
    Placeholder* nextSibling_ = nullptr;

    Watch<GameObject> owner_;
    ScriptTable scriptTable_;
};

} // namespace vek
