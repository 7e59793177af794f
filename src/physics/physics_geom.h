#pragma once

#include "base/object.h"
#include "base/watch.h"
#include "physics/physics_owner.h"

struct dxGeom;
struct dxSpace;
struct dxTriMeshData;

namespace vek {

class CollisionEventGroup;
struct SurfaceSettings;

/// The collision geometry of a node, which stays where the node puts it. Its id names its collision group.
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
    /// Places the geometry, and a body with it. A pose that is not finite is ignored; a scaled one gives its rotation.
    void setTransform(const Transform& transform);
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

protected:
    void destroyGeometry();
    /// Takes ownership of a new geometry, which then leads back to this object.
    void adopt(dxGeom* geometry, State state);

private:
    /// A triangle mesh of the owner's mesh in `space`; null for a mesh without triangles.
    dxGeom* createTriMesh(dxSpace* space);

    PhysicsOwner& owner_;
    State state_ = State::None;
    dxGeom* geometry_ = nullptr;
    // The geometry reads these, so they go after it.
    std::shared_ptr<const CollisionTriangles> triangles_;
    dxTriMeshData* triangleData_ = nullptr;
    Watch<CollisionEventGroup> collisionGroup_;
};

} // namespace vek
