#include "physics/physics_body.h"

#include "physics/ode_world.h"
#include "physics/physics_limits.h"
#include "physics/physics_pose.h"
#include "render/mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vek {
namespace {

Vector3 toVector(const dReal* value) {
    return {float(value[0]), float(value[1]), float(value[2])};
}

/// A body of no size would have no inside for the colliders to push out of.
bool isSize(float value) {
    return value > 0 && withinReach(value);
}

bool withinReach(const dReal* value) {
    return std::abs(value[0]) <= PhysicsReach && std::abs(value[1]) <= PhysicsReach &&
           std::abs(value[2]) <= PhysicsReach;
}

} // namespace

PhysicsBody::~PhysicsBody() {
    destroyBody();
}

void PhysicsBody::makeBody(Shape shape, float mass) {
    const OdeWorld& ode = odeWorld();
    const float radius = owner().physicsRadius();
    const Box3 box = owner().physicsBox();
    const Vector3 sides = box.max - box.min;
    const bool fits = shape == Shape::Box ? isSize(sides.x) && isSize(sides.y) && isSize(sides.z) : isSize(radius);
    const std::shared_ptr<const CollisionTriangles> triangles = owner().physicsTriangles();
    const bool hasMesh = triangles && !triangles->indices.empty();
    if (!ode.world || !hasMesh || !fits || !(mass >= LightestBody && mass <= HeaviestBody)) return;

    destroyBody();
    body_ = dBodyCreate(ode.world);
    dMass record;
    // The library refuses a body without inertia; a unit tensor lets it turn.
    dMassSetParameters(&record, mass, 0, 0, 0, 1, 1, 1, 0, 0, 0);
    dBodySetMass(body_, &record);
    dBodyDisable(body_); // until it is placed
    dxGeom* geometry =
        shape == Shape::Box ? dCreateBox(nullptr, sides.x, sides.y, sides.z) : dCreateSphere(nullptr, radius);
    dGeomSetBody(geometry, body_);
    adopt(geometry, State::Body, ode.dynamicSpace);
}

void PhysicsBody::destroyBody() {
    destroyGeometry();
    if (body_) dBodyDestroy(body_);
    body_ = nullptr;
    sound_.reset();
}

void PhysicsBody::moveToCollisionSpace() {
    if (body_) dBodyDestroy(std::exchange(body_, nullptr)); // which leaves its geometry in place
    sound_.reset();
    PhysicsGeom::moveToCollisionSpace();
}

void PhysicsBody::dropHandles() {
    destroyBody();
}

void PhysicsBody::restrain() {
    // A disabled body was not moved.
    if (!body_ || !isPlaced() || !dBodyIsEnabled(body_)) return;
    const dReal *position = dBodyGetPosition(body_), *quaternion = dBodyGetQuaternion(body_),
                *linear = dBodyGetLinearVel(body_), *angular = dBodyGetAngularVel(body_);
    // Within reach is finite, so the usual body passes on the first test alone.
    if (withinReach(position) && withinReach(linear) && withinReach(angular) && isFinite(quaternion, 4))
        return keepSoundPose(position, quaternion);
    if (!isFinite(position) || !isFinite(quaternion, 4) || !isFinite(linear) || !isFinite(angular))
        return returnToSoundPose();
    stop();
}

void PhysicsBody::wasPlaced(bool moved) {
    if (!body_) return;
    if (!sound_) dBodyEnable(body_);
    if (moved) leaveContacts();
    keepSoundPose(dBodyGetPosition(body_), dBodyGetQuaternion(body_));
}

/// A collision callback may move a body after the contacts of a step are found and before they are solved: each would
/// then push it with a lever as long as the move, which the solver cannot take.
void PhysicsBody::leaveContacts() {
    for (int i = dBodyGetNumJoints(body_) - 1; i >= 0; --i)
        if (dJointID joint = dBodyGetJoint(body_, i); dJointGetType(joint) == dJointTypeContact)
            dJointAttach(joint, nullptr, nullptr);
}

void PhysicsBody::keepSoundPose(const dReal* position, const dReal* quaternion) {
    sound_ = SoundPose{{position[0], position[1], position[2]},
                       {quaternion[0], quaternion[1], quaternion[2], quaternion[3]}};
}

void PhysicsBody::returnToSoundPose() {
    if (sound_) {
        dBodySetPosition(body_, sound_->position[0], sound_->position[1], sound_->position[2]);
        dBodySetQuaternion(body_, sound_->quaternion);
    }
    stop();
}

/// Out of reach, a body stays where it is, switched off.
void PhysicsBody::stop() {
    dBodySetLinearVel(body_, 0, 0, 0);
    dBodySetAngularVel(body_, 0, 0, 0);
    dBodySetForce(body_, 0, 0, 0);
    dBodySetTorque(body_, 0, 0, 0);
    dBodyDisable(body_);
}

bool PhysicsBody::getTransform(Transform& transform) const {
    if (!body_ || !isPlaced()) return false;
    applyOdePose(dBodyGetPosition(body_), dBodyGetRotation(body_), transform);
    return true;
}

float PhysicsBody::mass() const {
    if (!body_) return 0;
    dMass record;
    dBodyGetMass(body_, &record);
    return float(record.mass);
}

void PhysicsBody::addForce(Vector3 force) {
    if (body_ && withinReach(force)) dBodyAddForce(body_, force.x, force.y, force.z);
}

void PhysicsBody::addTorque(Vector3 torque) {
    if (body_ && withinReach(torque)) dBodyAddTorque(body_, torque.x, torque.y, torque.z);
}

void PhysicsBody::setLinearVelocity(Vector3 velocity) {
    if (body_ && withinReach(velocity)) dBodySetLinearVel(body_, velocity.x, velocity.y, velocity.z);
}

void PhysicsBody::setAngularVelocity(Vector3 velocity) {
    if (body_ && withinReach(velocity)) dBodySetAngularVel(body_, velocity.x, velocity.y, velocity.z);
}

Vector3 PhysicsBody::linearVelocity() const {
    return body_ ? toVector(dBodyGetLinearVel(body_)) : Vector3{};
}

Vector3 PhysicsBody::angularVelocity() const {
    return body_ ? toVector(dBodyGetAngularVel(body_)) : Vector3{};
}

void PhysicsBody::setEnabled(bool enabled) {
    if (!body_ || !isPlaced()) return;
    if (enabled) dBodyEnable(body_);
    else dBodyDisable(body_);
}

bool PhysicsBody::isEnabled() const {
    return body_ && dBodyIsEnabled(body_);
}

void PhysicsBody::setFriction(float mu, float mu2) {
    // Unlimited friction is meant, and allowed; what is not a number is not.
    if (std::isnan(mu) || std::isnan(mu2)) return;
    surface_.mu = std::clamp(mu, 0.f, FLT_MAX);
    surface_.mu2 = std::clamp(mu2, 0.f, FLT_MAX);
}

void PhysicsBody::setBounce(float bounce, float velocity) {
    if (!std::isfinite(bounce) || !std::isfinite(velocity)) return;
    surface_.bounce = std::clamp(bounce, 0.f, 1.f);
    surface_.bounceVelocity = std::clamp(velocity, 0.f, PhysicsReach);
    setFlag(SurfaceSettings::Bounce, surface_.bounce != 0);
}

void PhysicsBody::setFrictionApprox(bool first, bool second) {
    setFlag(SurfaceSettings::Approx1_1, first);
    setFlag(SurfaceSettings::Approx1_2, second);
}

void PhysicsBody::setSurfaceValue(float& field, int flag, float value, SurfaceRange range) {
    if (!std::isfinite(value)) return;
    field = std::clamp(value, range.least, range.most);
    setFlag(flag, field != 0);
}

} // namespace vek
