/*
 * Gives a node its collision geometry and decides when that geometry takes part in collisions.
 * adopt() only records the space in `space_`; the first pose that setTransform() accepts puts the
 * geometry there, and a refused pose takes it out again. The moves between spaces therefore look
 * at `placed_`, and a geometry without a pose waits outside. The triangle arrays and the library's
 * mesh data must outlive the geometry that reads them, which fixes the order of creation and
 * destruction.
 */
#include "physics/physics_geom.h"

#include "physics/collision_event_group.h"
#include "physics/ode_world.h"
#include "physics/physics_limits.h"
#include "physics/physics_pose.h"
#include "render/mesh.h"
#include "script/script_host.h"

#include <algorithm>
#include <cmath>

namespace vek {
namespace {

// One position that is out of reach or not a number rejects the whole mesh, even if no triangle
// uses it.
bool usable(const CollisionTriangles* triangles) {
    return triangles && !triangles->indices.empty() &&
           std::ranges::all_of(triangles->positions, [](Vector3 position) { return withinReach(position); });
}

/// The collider of two triangle meshes reads the tree that each is sorted into, and a mesh of one triangle gets none:
/// such a mesh takes its triangle twice.
std::shared_ptr<const CollisionTriangles> withTree(std::shared_ptr<const CollisionTriangles> triangles) {
    // Three indices become six, so face() then answers index 1 with the same triangle as index 0.
    // The shared original is const and is copied, not changed.
    if (triangles->indices.size() != 3) return triangles;
    auto doubled = std::make_shared<CollisionTriangles>(*triangles);
    doubled->indices.insert(doubled->indices.end(), triangles->indices.begin(), triangles->indices.end());
    return doubled;
}

/// A point (`w` 1) or a direction (`w` 0) of the geometry's own space, in the world's.
Vector3 toWorld(dGeomID geometry, Vector3 v, float w) {
    // The library pads each row of a rotation to four numbers, so row 2 starts at element 8.
    const dReal* rotation = dGeomGetRotation(geometry);
    const dReal* position = dGeomGetPosition(geometry);
    Vector3 world;
    for (int row = 0; row < 3; ++row)
        world[row] = float(rotation[row * 4] * v.x + rotation[row * 4 + 1] * v.y + rotation[row * 4 + 2] * v.z +
                           w * position[row]);
    return world;
}

/// Whether the geometry has that pose already, but for the rounding of the library's own rotation.
bool isAt(dGeomID geometry, const OdePose& pose) {
    const dReal *position = dGeomGetPosition(geometry), *rotation = dGeomGetRotation(geometry);
    return std::equal(position, position + 3, pose.position) &&
           std::equal(rotation, rotation + 12, pose.rotation,
                      [](dReal a, dReal b) { return std::abs(a - b) <= 1e-12; });
}

} // namespace

PhysicsGeom::PhysicsGeom(PhysicsOwner& owner) : owner_(owner) {
    enlistPhysicsObject(*this);
}

// A virtual call from here would no longer reach a derived class, so only this class's own
// geometry is freed. After an earlier dropHandles() the pointers are null and destroyGeometry()
// does nothing to them.
PhysicsGeom::~PhysicsGeom() {
    dropWatchers();
    releaseCollisionGroup();
    destroyGeometry();
    dischargePhysicsObject(*this);
}

void PhysicsGeom::makeTriMesh() {
    destroyGeometry();
    adopt(createTriMesh(), State::StaticMesh, odeWorld().staticSpace);
}

void PhysicsGeom::moveToCollisionSpace() {
    if (!odeWorld().world) return;
    if (!geometry_) return adopt(createTriMesh(), State::CollisionOnly, odeWorld().collisionSpace);
    // This must come before entering the new space: enterSpace() returns at once for a geometry
    // that is still in a space.
    leaveSpace();
    space_ = odeWorld().collisionSpace;
    state_ = State::CollisionOnly;
    if (placed_) enterSpace();
}

void PhysicsGeom::removeFromAllSpaces() {
    leaveSpace();
    space_ = nullptr;
}

void PhysicsGeom::removeFromCollisionSpace() {
    if (!space_ || space_ != odeWorld().collisionSpace) return;
    leaveSpace();
    space_ = nullptr;
}

void PhysicsGeom::setTransform(const Transform& transform) {
    if (!geometry_) return;
    const std::optional<OdePose> pose = odePose(transform);
    if (!pose) return refusePose();
    // Compared before the setters below overwrite the old pose. A first placing, or one after a
    // refusal, does not count as a move.
    const bool moves = placed_ && !isAt(geometry_, *pose);
    dGeomSetPosition(geometry_, pose->position[0], pose->position[1], pose->position[2]);
    dGeomSetRotation(geometry_, pose->rotation);
    if (!placed_) {
        placed_ = true;
        enterSpace();
    }
    wasPlaced(moves);
}

std::optional<PhysicsFace> PhysicsGeom::face(int index) const {
    if (!geometry_ || !triangles_ || index < 0 || size_t(index) >= triangles_->indices.size() / 3) return std::nullopt;
    const uint32_t* corner = &triangles_->indices[size_t(index) * 3];
    const Vector3 v0 = triangles_->positions[corner[0]];
    const Vector3 normal = crossVector3(triangles_->positions[corner[1]] - v0, triangles_->positions[corner[2]] - v0);
    const float length = normal.length();
    // Written as a negation so that a length that is not a number is refused too, along with
    // triangles that have no area.
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
    return PhysicsFace{toWorld(geometry_, v0, 1), toWorld(geometry_, normal / length, 0)};
}

void PhysicsGeom::release() {
    if (state_ == State::Body) dropHandles();
    releaseCollisionGroup();
}

CollisionEventGroup& PhysicsGeom::ensureCollisionGroup() {
    if (!collisionGroup_) {
        // `collisionGroup_` only watches the group, so this local reference keeps it alive until
        // the script host has taken it.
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
    // The previous object is left with null, so its own destructor does not remove the group from
    // the host.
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
    space_ = nullptr;
    placed_ = false;
}

void PhysicsGeom::adopt(dxGeom* geometry, State state, dxSpace* space) {
    if (!geometry) return;
    geometry_ = geometry;
    state_ = state;
    space_ = space;
    placed_ = false;
    dGeomSetData(geometry_, this);
    dGeomEnable(geometry_);
}

/// A body that has been placed stays where it is; any other geometry cannot be where its node is, so it is nowhere.
void PhysicsGeom::refusePose() {
    if (state_ == State::Body && placed_) return;
    // `space_` is kept, so the next accepted pose brings the geometry back to the same space.
    leaveSpace();
    placed_ = false;
}

void PhysicsGeom::enterSpace() {
    if (!geometry_ || !space_ || dGeomGetSpace(geometry_)) return;
    dSpaceAdd(space_, geometry_);
    // The space takes a geometry's bounds anew only once it has been moved, and would otherwise collide with stale
    // ones, which the library refuses by ending the program.
    const dReal* position = dGeomGetPosition(geometry_);
    dGeomSetPosition(geometry_, position[0], position[1], position[2]);
}

void PhysicsGeom::leaveSpace() {
    if (!geometry_) return;
    if (dSpaceID space = dGeomGetSpace(geometry_)) dSpaceRemove(space, geometry_);
}

dxGeom* PhysicsGeom::createTriMesh() {
    if (!odeWorld().world) return nullptr;
    std::shared_ptr<const CollisionTriangles> triangles = owner_.physicsTriangles();
    if (!usable(triangles.get())) return nullptr;
    triangles = withTree(std::move(triangles));
    // Overwrites `triangleData_`, so callers come here only after destroyGeometry() or without a
    // geometry.
    triangleData_ = dGeomTriMeshDataCreate();
    dGeomTriMeshDataBuildSingle(triangleData_, triangles->positions.data(), sizeof(Vector3),
                                int(triangles->positions.size()), triangles->indices.data(),
                                int(triangles->indices.size()), 3 * sizeof(uint32_t));
    // The library keeps pointers into these arrays instead of copying them. Moving the shared
    // pointer leaves the arrays where they are.
    triangles_ = std::move(triangles);
    return dCreateTriMesh(nullptr, triangleData_, nullptr, nullptr, nullptr);
}

} // namespace vek
