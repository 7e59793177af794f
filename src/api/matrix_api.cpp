/*
 * Reads and changes the transform that transformLock holds, and samples the current path. The
 * changing functions ask transformLock.edit() for the transform and do nothing when it gives null,
 * so a script must call lock first. get3 is the mixed one: its code decides whether the answer
 * comes from the transform, the path, the current mesh node or the arguments alone.
 */
#include "api/matrix_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "api/transform_lock.h"
#include "script/current_state.h"
#include "world/mesh_placeholder.h"
#include "world/position_path.h"

namespace vek::api {

namespace {

// KeepPosition has no case of its own here and ends in the default, unlike in rotateByAngles.
void rotateAboutAxis(Transform& transform, RotateCode code, float angle, Vector3 axis) {
    switch (code) {
    case RotateCode::AboutOrigin: return transform.rotateAxis(angle, axis);
    case RotateCode::InPlace: return transform.rotateAxisInPlace(angle, axis);
    default: return transform.setRotationAxis(angle, axis);
    }
}

void rotateByAngles(Transform& transform, RotateCode code, Vector3 angles) {
    // The components serve as yaw, pitch and roll in that order, so x is the yaw.
    const auto [yaw, pitch, roll] = angles;
    switch (code) {
    case RotateCode::AboutOrigin: return transform.rotateYawPitchRoll(yaw, pitch, roll);
    case RotateCode::InPlace: return transform.rotateYawPitchRollInPlace(yaw, pitch, roll);
    case RotateCode::KeepPosition: return transform.setYawPitchRoll(yaw, pitch, roll);
    default: return transform.setYawPitchRollNoPosition(yaw, pitch, roll);
    }
}

// A new mode is set on the current path itself, not on a copy. An instant path is not evaluated,
// so its position is returned as it stands, whatever the time. Without a path the result is the
// zero vector.
Vector3 pathAt(float time, std::optional<PositionPath::Mode> newMode = {}) {
    PositionPath* path = CurrentState::path();
    if (!path) return {};
    if (newMode) path->setMode(*newMode);
    if (!path->isInstant()) path->evaluate(time);
    return path->position();
}

// Puts the node's world position through its own world transform as a direction. Without a node
// the result is the zero vector.
Vector3 turnedPosition() {
    const MeshPlaceholder* node = CurrentState::meshPlaceholder();
    return node ? node->worldTransform().transformNormal(node->worldTransform().position()) : Vector3{};
}

// Uses currentTransform() rather than edit(), as nothing is changed. A code that is neither Point
// nor one of AxisCodes yields the position.
int readTransform(Args args) {
    const Transform* transform = transformLock.currentTransform();
    if (!transform) return 0;
    if (args.code<Get3Code>(1) == Get3Code::Point) return args.results(transform->transformPoint(args.vector3(2)));
    const std::optional<int> axis = indexOfCode(args, 1, AxisCodes);
    return args.results(axis ? transform->matrix().row(*axis) : transform->position());
}

} // namespace

int identity(Args) {
    if (Transform* transform = transformLock.edit()) transform->setIdentity();
    return 0;
}

int inverse(Args) {
    if (Transform* transform = transformLock.edit()) transform->invert();
    return 0;
}

int transpose(Args) {
    if (Transform* transform = transformLock.edit()) transform->transpose();
    return 0;
}

int scale(Args args) {
    if (Transform* transform = transformLock.edit()) transform->scale(args.vector3(1));
    return 0;
}

int translate(Args args) {
    Transform* transform = transformLock.edit();
    if (!transform) return 0;
    // A true first argument sets the position, a false one moves by the vector. Either way the
    // script gets the position that results.
    if (args.flag(1)) transform->setPosition(args.vector3(2));
    else transform->translateWorld(args.vector3(2));
    return args.results(transform->position());
}

int rotate(Args args) {
    Transform* transform = transformLock.edit();
    if (!transform) return 0;
    // The argument count selects the form. Five are code, angle and axis; six are three angles and
    // a point; seven are angle, axis and point; the rest are read as a code and three angles.
    switch (args.count()) {
    case 5: rotateAboutAxis(*transform, args.code<RotateCode>(1), args.number(2), args.vector3(3)); break;
    // These two end with a point, which has never had an effect.
    case 6: rotateByAngles(*transform, RotateCode::InPlace, args.vector3(1)); break;
    case 7: rotateAboutAxis(*transform, RotateCode::InPlace, args.number(1), args.vector3(2)); break;
    default: rotateByAngles(*transform, args.code<RotateCode>(1), args.vector3(2));
    }
    return 0;
}

int lookat(Args args) {
    if (Transform* transform = transformLock.edit()) transform->lookAt(args.vector3(1), args.vector3(4));
    return 0;
}

int get3(Args args) {
    using enum PositionPath::Mode;
    switch (args.code<Get3Code>(1)) {
    // With a time as second argument this samples the path in the mode it already has; alone it
    // reads the locked transform.
    case Get3Code::Position: return args.count() > 1 ? args.results(pathAt(args.number(2))) : readTransform(args);
    // The three path codes take their time from argument 3; argument 2 is not read.
    case Get3Code::LinearPath: return args.results(pathAt(args.number(3), Linear));
    case Get3Code::CosinePath: return args.results(pathAt(args.number(3), Cosine));
    case Get3Code::SplinePath: return args.results(pathAt(args.number(3), Spline));
    case Get3Code::Length: return args.results(args.vector3(2).length());
    case Get3Code::TurnedPosition: return args.results(turnedPosition());
    default: return readTransform(args);
    }
}

int set3(Args args) {
    Transform* transform = transformLock.edit();
    if (!transform) return 0;
    // Any code outside AxisCodes sets the position.
    if (const std::optional<int> axis = indexOfCode(args, 1, AxisCodes)) transform->setAxis(*axis, args.vector3(2));
    else transform->setPosition(args.vector3(2));
    return 0;
}

} // namespace vek::api
