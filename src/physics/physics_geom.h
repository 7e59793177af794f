#pragma once

#include "base/object.h"
#include "base/watch.h"
#include "physics/physics_owner.h"

#include <optional>

struct dxBody;
struct dxGeom;
struct dxSpace;
struct dxTriMeshData;

namespace vek {

class CollisionEventGroup;
struct SurfaceSettings;

/// A triangle of a geometry, in the world: a point of it and the unit normal of its solid side.
struct PhysicsFace {
    Vector3 point, normal;
};

/// The collision geometry of a node, which stays where the node puts it. Its id names its collision group.
///
/// A geometry takes part in collisions only once it has been given a pose: until then, and while its node lies out of
/// reach, it is out of every space.
class PhysicsGeom : public NumberedObject {
public:
    enum class State { None, StaticMesh, CollisionOnly, Body };

    explicit PhysicsGeom(PhysicsOwner& owner);
    PhysicsGeom(const PhysicsGeom&) = delete;
    ~PhysicsGeom() override;

    PhysicsOwner& owner() const { return owner_; }
    State state() const { return state_; }
    bool hasGeometry() const { return geometry_ != nullptr; }

    /// Replaces the geometry with a triangle mesh of the owner's mesh among the static ones. A mesh without
    /// triangles gives none.
    void makeTriMesh();
    /// Into the space of geometries that are only tested; without a geometry, a triangle mesh is made there.
    virtual void moveToCollisionSpace();
    void removeFromAllSpaces();
    void removeFromCollisionSpace();
    /// Places the geometry, and a body with it; a scaled pose gives its rotation. Out of reach, a geometry leaves its
    /// space until it is placed again, and a body that has been placed stays where it is.
    void setTransform(const Transform& transform);
    /// Triangle `index` of a triangle mesh; nothing for any other geometry or index.
    std::optional<PhysicsFace> face(int index) const;
    /// Destroys a body and its geometry, and lets the collision group go. Any other geometry stays, as it is.
    void release();

    CollisionEventGroup* collisionGroup() const { return collisionGroup_.get(); }
    /// Made once, in the main script host, which owns it.
    CollisionEventGroup& ensureCollisionGroup();
    void releaseCollisionGroup();
    /// Takes over the group of the object that this one replaces.
    void adoptCollisionGroup(PhysicsGeom& previous);

    /// The contact settings that this object gives to its touches, if it has any.
    virtual const SurfaceSettings* surface() const { return nullptr; }
    /// Frees the geometry and the body now, as the world goes.
    virtual void dropHandles();
    /// After each step.
    virtual void restrain() {}
    /// The body that the world moves, if the object has one.
    virtual dxBody* simulatedBody() const { return nullptr; }

protected:
    void destroyGeometry();
    /// Takes ownership of a new geometry, made in no space, which then leads back to this object. It joins `space`
    /// once it is placed.
    void adopt(dxGeom* geometry, State state, dxSpace* space);
    bool isPlaced() const { return placed_; }
    /// Each time a pose is taken; `moved` when the geometry had another one.
    virtual void wasPlaced(bool /*moved*/) {}

private:
    /// A triangle mesh of the owner's mesh, in no space; null for a mesh without triangles.
    dxGeom* createTriMesh();
    void refusePose();
    void enterSpace();
    void leaveSpace();

    PhysicsOwner& owner_;
    State state_ = State::None;
    dxGeom* geometry_ = nullptr;
    dxSpace* space_ = nullptr; ///< where the geometry belongs; null once it has been taken out of collisions
    bool placed_ = false;
    // The geometry reads these, so they go after it.
    std::shared_ptr<const CollisionTriangles> triangles_;
    dxTriMeshData* triangleData_ = nullptr;
    Watch<CollisionEventGroup> collisionGroup_;
};

} // namespace vek
