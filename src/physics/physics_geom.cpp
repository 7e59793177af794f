#include "physics/physics_geom.h"

#include "physics/collision_event_group.h"
#include "physics/ode_world.h"
#include "physics/physics_limits.h"
#include "physics/physics_pose.h"
#include "render/mesh.h"
#include "script/script_host.h"

#include <algorithm>

namespace vek {
namespace {

bool usable(const CollisionTriangles* triangles) {
    return triangles && !triangles->indices.empty() &&
           std::ranges::all_of(triangles->positions, [](Vector3 position) { return withinReach(position); });
}

} // namespace

PhysicsGeom::PhysicsGeom(PhysicsOwner& owner) : owner_(owner) {
    enlistPhysicsObject(*this);
}

PhysicsGeom::~PhysicsGeom() {
    dropWatchers();
    releaseCollisionGroup();
    destroyGeometry();
    dischargePhysicsObject(*this);
}

void PhysicsGeom::makeTriMesh() {
    destroyGeometry();
    adopt(createTriMesh(odeWorld().staticSpace), State::StaticMesh);
}

void PhysicsGeom::moveToCollisionSpace() {
    if (!odeWorld().world) return;
    if (!geometry_) return adopt(createTriMesh(odeWorld().collisionSpace), State::CollisionOnly);
    removeFromAllSpaces();
    dSpaceAdd(odeWorld().collisionSpace, geometry_);
    state_ = State::CollisionOnly;
}

void PhysicsGeom::removeFromAllSpaces() {
    if (!geometry_) return;
    if (dSpaceID space = dGeomGetSpace(geometry_)) dSpaceRemove(space, geometry_);
}

void PhysicsGeom::removeFromCollisionSpace() {
    if (geometry_ && odeWorld().collisionSpace && dGeomGetSpace(geometry_) == odeWorld().collisionSpace)
        dSpaceRemove(odeWorld().collisionSpace, geometry_);
}

void PhysicsGeom::setTransform(const Transform& transform) {
    if (!geometry_) return;
    const std::optional<OdePose> pose = odePose(transform);
    if (!pose) return;
    dGeomSetPosition(geometry_, pose->position[0], pose->position[1], pose->position[2]);
    dGeomSetRotation(geometry_, pose->rotation);
}

void PhysicsGeom::release() {
    if (state_ == State::Body) dropHandles();
    releaseCollisionGroup();
}

CollisionEventGroup& PhysicsGeom::ensureCollisionGroup() {
    if (!collisionGroup_) {
        const auto group = makeRef<CollisionEventGroup>(id());
        collisionGroup_ = group.get();
        ScriptHost::main().addGroup(group);
    }
    return *collisionGroup_;
}

void PhysicsGeom::releaseCollisionGroup() {
    if (collisionGroup_ && ScriptHost::hasMain()) ScriptHost::main().removeGroup(*collisionGroup_);
    collisionGroup_ = nullptr;
}

void PhysicsGeom::adoptCollisionGroup(PhysicsGeom& previous) {
    releaseCollisionGroup();
    collisionGroup_ = std::exchange(previous.collisionGroup_, nullptr);
}

void PhysicsGeom::dropHandles() {
    destroyGeometry();
}

void PhysicsGeom::destroyGeometry() {
    if (geometry_) dGeomDestroy(geometry_);
    if (triangleData_) dGeomTriMeshDataDestroy(triangleData_);
    geometry_ = nullptr;
    triangleData_ = nullptr;
    triangles_.reset();
}

void PhysicsGeom::adopt(dxGeom* geometry, State state) {
    if (!geometry) return;
    geometry_ = geometry;
    state_ = state;
    dGeomSetData(geometry_, this);
    dGeomEnable(geometry_);
}

dxGeom* PhysicsGeom::createTriMesh(dxSpace* space) {
    if (!odeWorld().world) return nullptr;
    std::shared_ptr<const CollisionTriangles> triangles = owner_.physicsTriangles();
    if (!usable(triangles.get())) return nullptr;
    triangleData_ = dGeomTriMeshDataCreate();
    dGeomTriMeshDataBuildSingle(triangleData_, triangles->positions.data(), sizeof(Vector3),
                                int(triangles->positions.size()), triangles->indices.data(),
                                int(triangles->indices.size()), 3 * sizeof(uint32_t));
    triangles_ = std::move(triangles);
    return dCreateTriMesh(space, triangleData_, nullptr, nullptr, nullptr);
}

} // namespace vek
