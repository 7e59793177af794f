/*
 * Connects scripts to the physics world and to the bodies of mesh nodes. Settings of the world are
 * handled first, and the other codes go to the current mesh node. Body properties need a body,
 * which a node gets by being made dynamic. Callbacks are wrapped in event objects and handed to an
 * event group or to the script host, under the host lock.
 */
#include "api/physics_api.h"

#include "api/camera_render_event.h"
#include "api/codes.h"
#include "api/material_render_event.h"
#include "physics/collision_event_group.h"
#include "physics/collision_step_event.h"
#include "physics/physics_body.h"
#include "physics/physics_step_event.h"
#include "physics/physics_world.h"
#include "render/material.h"
#include "script/hand_offs.h"
#include "script/script_host.h"
#include "world/camera.h"
#include "world/document.h"
#include "world/mesh_placeholder.h"
#include "world/scene.h"

namespace vek::api {

namespace {

// Walks the scenes of all documents, not just the current one. Nodes that are not mesh nodes are
// passed over.
void removeAllPhysics() {
    for (const auto& document : Document3D::all())
        for (const auto& scene : document->scenes())
            scene->forEachNode([](Placeholder& node) {
                if (MeshPlaceholder* mesh = MeshPlaceholder::from(&node)) mesh->removePhysics();
            });
}

// The names cross here: the Sphere code gives BallBody, while SphereBody is the fallback for codes
// other than Sphere and Box.
int bodyShape(int code) {
    switch (BodyShapeCode(code)) {
    case BodyShapeCode::Sphere: return MeshPlaceholder::BallBody;
    case BodyShapeCode::Box: return MeshPlaceholder::BoxBody;
    default: return MeshPlaceholder::SphereBody;
    }
}

// A code that is neither Static nor Dynamic tests the bodies among themselves.
CollisionTest collisionTest(int code) {
    switch (PhysicsCode(code)) {
    case PhysicsCode::Static: return CollisionTest::Static;
    case PhysicsCode::Dynamic: return CollisionTest::Bodies;
    default: return CollisionTest::AmongThemselves;
    }
}

/// A force or torque is added; with the flag, the velocity is set instead.
void push(Args args, PhysicsBody& body, void (PhysicsBody::*set)(Vector3), void (PhysicsBody::*add)(Vector3)) {
    (body.*(args.flag(2) ? set : add))(args.vector3(3));
}

/// The body codes do nothing to a node that is not dynamic.
void setBody(Args args, PhysicsBody& body) {
    switch (args.code<PhysicsCode>(1)) {
    case PhysicsCode::LinearVelocity: return push(args, body, &PhysicsBody::setLinearVelocity, &PhysicsBody::addForce);
    case PhysicsCode::AngularVelocity:
        return push(args, body, &PhysicsBody::setAngularVelocity, &PhysicsBody::addTorque);
    case PhysicsCode::SoftErp: return body.setSoftErp(args.number(2));
    case PhysicsCode::SoftCfm: return body.setSoftCfm(args.number(2));
    case PhysicsCode::Motion1: return body.setMotion1(args.number(2));
    case PhysicsCode::Motion2: return body.setMotion2(args.number(2));
    case PhysicsCode::Slip1: return body.setSlip1(args.number(2));
    case PhysicsCode::Slip2: return body.setSlip2(args.number(2));
    case PhysicsCode::FrictionApprox: return body.setFrictionApprox(args.flag(2), args.flag(3));
    case PhysicsCode::Friction: return body.setFriction(args.number(2), args.number(3));
    case PhysicsCode::Bounce: return body.setBounce(args.number(2), args.number(3));
    case PhysicsCode::BodyEnabled: return body.setEnabled(args.flag(2));
    default: return;
    }
}

// Depends on the order of the PhysicsCode enumerators. A code inserted between LinearVelocity and
// Friction counts as a body code at once, and setBody ignores it until it has a case there.
bool isBodyCode(PhysicsCode code) {
    const int value = int(code);
    return (value >= int(PhysicsCode::LinearVelocity) && value <= int(PhysicsCode::Friction)) ||
           code == PhysicsCode::Bounce || code == PhysicsCode::BodyEnabled;
}

void setNode(Args args, MeshPlaceholder& node) {
    const PhysicsCode code = args.code<PhysicsCode>(1);
    if (isBodyCode(code)) {
        // Without a body the call has no effect; it must not reach the switch below, whose default
        // would make the node static.
        if (PhysicsBody* body = node.body()) setBody(args, *body);
        return;
    }
    switch (code) {
    case PhysicsCode::Dynamic:
        // The physics is made dynamic first, and the shape from argument 2 and the number from
        // argument 3 are applied afterwards, for an enabled node.
        node.makeDynamic();
        if (node.isEnabled()) node.setBodyShape(bodyShape(args.integer(2)), args.number(3));
        return;
    case PhysicsCode::Remove: return node.removePhysics();
    // Any code that nothing above has claimed makes the node static.
    default: return node.makeStatic();
    }
}

int addRenderEvent(Args args) {
    // Taken before the group is looked up and held until the event is added, so the group is found
    // and changed under one lock.
    const HostLock lock;
    EventGroup* group = ScriptHost::of(args.state()).findGroup(args.text(2));
    if (!group) return 0;
    const int id = args.integer(3);
    switch (args.code<PhysicsEventCode>(1)) {
    case PhysicsEventCode::DrawMaterial:
        if (const Material* material = CurrentState::material())
            group->add(std::make_unique<MaterialRenderEvent>(*material, id));
        return 0;
    case PhysicsEventCode::RenderScene:
        // This event needs both a camera and a scene; if either is absent, nothing is added.
        if (const Camera* camera = CurrentState::camera(); camera && CurrentState::scene())
            group->add(std::make_unique<CameraRenderEvent>(*camera, *CurrentState::scene(), id));
        return 0;
    default: return 0;
    }
}

} // namespace

// A velocity query gives no result without a current mesh node, but a zero vector for a node
// without a body. BodyEnabled gives false in both cases, and gravity needs no node.
int getp(Args args) {
    const MeshPlaceholder* node = CurrentState::meshPlaceholder();
    const PhysicsBody* body = node ? node->body() : nullptr;
    switch (args.code<PhysicsCode>(1)) {
    case PhysicsCode::Velocity:
    case PhysicsCode::LinearVelocity:
        if (!node) return 0;
        return args.results(body ? body->linearVelocity() : Vector3{});
    case PhysicsCode::AngularVelocity:
        if (!node) return 0;
        return args.results(body ? body->angularVelocity() : Vector3{});
    case PhysicsCode::BodyEnabled: return args.results(body && body->isEnabled());
    case PhysicsCode::Gravity: return args.results(gravity());
    default: return 0;
    }
}

int setp(Args args) {
    switch (args.code<PhysicsCode>(1)) {
    case PhysicsCode::Gravity: setGravity(args.vector3(2)); break;
    case PhysicsCode::Collisions: setMaxContacts(args.integer(2)); break;
    case PhysicsCode::Iterations: setSolverIterations(args.integer(2)); break;
    case PhysicsCode::RemoveAll: removeAllPhysics(); break;
    default:
        if (MeshPlaceholder* node = CurrentState::meshPlaceholder()) setNode(args, *node);
    }
    return 0;
}

// Argument 1 has two roles: the Collisions code runs a collision test by itself, and any other
// value is the length of the physics step.
int step(Args args) {
    if (args.code<PhysicsCode>(1) == PhysicsCode::Collisions) testCollisions(collisionTest(args.integer(2)));
    else stepPhysics(args.number(1));
    return 0;
}

int addPhysicsEventCallback(Args args) {
    // The type itself is compared, so a string of digits still counts as a string, that is, as the
    // name of a function.
    if (args.type(1) == LUA_TNUMBER) return addRenderEvent(args);
    if (args.type(1) != LUA_TSTRING || !equalsIgnoreCase(args.text(2), "oncoll")) return Declined;
    const HostLock lock;
    // Here the function name is argument 1 and the event name argument 2, in any mix of upper and
    // lower case.
    const std::string function(args.text(1));
    MeshPlaceholder* node = CurrentState::meshPlaceholder();
    if (!node) return 0;
    // A collision group hangs on the node's physics, so a node without any is made static first;
    // otherwise the next line would go through a null pointer.
    if (!node->physics()) node->makeStatic();
    node->physics()->ensureCollisionGroup().add(std::make_unique<ScriptEvent>(function, args.integer(3)));
    return 0;
}

int addPhysicsTimedCallback(Args args) {
    // A function name in argument 1 is not for this overload.
    if (args.type(1) == LUA_TSTRING) return Declined;
    const HostLock lock;
    ScriptHost& host = ScriptHost::of(args.state());
    // Scripts give a frequency and the events take a period: 50 becomes 0.02.
    const float period = 1.0f / args.number(2);
    const int id = args.integer(3);
    switch (args.code<PhysicsEventCode>(1)) {
    case PhysicsEventCode::Step: host.addTimedEvent(std::make_unique<PhysicsStepEvent>(period, id)); break;
    case PhysicsEventCode::CollisionTest:
        // Argument 4 chooses what is tested against what, with the same codes as in `step`.
        host.addTimedEvent(std::make_unique<CollisionStepEvent>(period, id, collisionTest(args.integer(4))));
        break;
    default: break;
    }
    return 0;
}

} // namespace vek::api
