#include "physics/physics_world.h"

#include "base/scoped.h"
#include "physics/broad_phase.h"
#include "physics/collision_event_group.h"
#include "physics/contact_choice.h"
#include "physics/contact_repair.h"
#include "physics/exact_step.h"
#include "physics/exact_step_check.h"
#include "physics/ode_world.h"
#include "physics/physics_body.h"
#include "physics/physics_limits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace vek {
namespace {

constexpr int MostContacts = 256;
constexpr int FewestQuickStepIterations = 20; // with fewer, resting bodies gain energy and never settle
constexpr int MostQuickStepIterations = 1000; // more would hold the frame for no visible gain

OdeWorld ode;
std::unordered_set<PhysicsGeom*> physicsObjects;
int maxContacts = 32;
int solverIterations = 1;
bool inPass = false;
ExactStepCheck exactStepCheck;
BroadPhase broadPhase;
/// The least speed at which a contact bounces, beside each body's own. The exact step meets every bounce in full, so a
/// resting contact, which closes by what gravity adds in a step, would bounce in every step and a stack would hop
/// apart: there, a contact bounces only when it closes faster than that.
double leastBounceSpeed = 0;

/// Whose collision group fires, and with which partner. Callbacks run once the library has finished walking the
/// spaces, so that whatever they destroy or move is not under its feet.
struct Touch {
    Watch<CollisionEventGroup> group;
    Watch<Watchable> partner;
};

struct Pass {
    bool stepping;
    std::vector<Touch> touches;
    int contactsLeft = MostContactsInPass;
};

std::array<dContact, MostContacts> contacts;

dSurfaceParameters toSurface(const SurfaceSettings& settings) {
    dSurfaceParameters surface{};
    surface.mode = settings.mode;
    surface.mu = settings.mu;
    surface.mu2 = settings.mu2;
    surface.bounce = settings.bounce;
    surface.bounce_vel = std::max(double(settings.bounceVelocity), leastBounceSpeed);
    surface.soft_erp = settings.softErp;
    surface.soft_cfm = settings.softCfm;
    surface.motion1 = settings.motion1;
    surface.motion2 = settings.motion2;
    surface.slip1 = settings.slip1;
    surface.slip2 = settings.slip2;
    return surface;
}

/// While stepping, the first side that is dynamic gives its settings to all contacts of the pair.
const SurfaceSettings* templateOf(const PhysicsGeom& a, const PhysicsGeom& b) {
    if (a.owner().physicsKind() == 1 && a.surface()) return a.surface();
    if (b.owner().physicsKind() == 1 && b.surface()) return b.surface();
    return nullptr;
}

void noteTouch(Pass& pass, const PhysicsGeom& object, PhysicsGeom& partner) {
    if (CollisionEventGroup* group = object.collisionGroup())
        pass.touches.push_back({group, &partner.owner().physicsNode()});
}

void joinAtContacts(int count, const dSurfaceParameters& surface) {
    for (int i = count - 1; i >= 0; --i) {
        dBodyID first = dGeomGetBody(contacts[i].geom.g1), second = dGeomGetBody(contacts[i].geom.g2);
        if (!first && !second) continue;
        contacts[i].surface = surface;
        std::fill(std::begin(contacts[i].fdir1), std::end(contacts[i].fdir1), 0);
        exactStepCheck.add(contacts[i], first, second);
        dJointAttach(dJointCreateContact(ode.world, ode.contactGroup, &contacts[i]), first, second);
    }
}

void nearCallback(void* data, dGeomID g1, dGeomID g2) {
    Pass& pass = *static_cast<Pass*>(data);
    auto* a = static_cast<PhysicsGeom*>(dGeomGetData(g1));
    auto* b = static_cast<PhysicsGeom*>(dGeomGetData(g2));
    if (!a || !b || pass.contactsLeft <= 0) return;

    // The collider writes only the geometry of each contact; the rest is filled in for the contacts it found.
    const SurfaceSettings* surface = pass.stepping ? templateOf(*a, *b) : nullptr;
    const int asked = surface ? std::min(maxContacts, pass.contactsLeft) : 1;
    const int found = collideAtMost(g1, g2, asked, &contacts[0].geom, sizeof(dContact));
    if (found <= 0) return;
    pass.contactsLeft -= found;

    noteTouch(pass, *a, *b);
    noteTouch(pass, *b, *a);
    if (surface) joinAtContacts(repairContacts(&contacts[0].geom, found, sizeof(dContact)), toSurface(*surface));
}

/// Collides, then runs the callbacks of what touched.
void runPass(bool stepping, auto collide) {
    dAllocateODEDataForThread(dAllocateMaskAll); // the colliders keep caches for each thread that calls them
    Pass pass{stepping, {}};
    collide(&pass);
    for (Touch& touch : pass.touches)
        if (touch.group) touch.group->fireWith(touch.partner.get());
}

void collideSpaces(Pass* pass, dSpaceID first, dSpaceID second) {
    broadPhase.collide2(first, second, pass, nearCallback);
}

void collideWithin(Pass* pass, dSpaceID space) {
    broadPhase.collide(space, pass, nearCallback);
}

/// What gravity adds to a speed in `seconds`.
double fallSpeed(double seconds) {
    dVector3 pull;
    dWorldGetGravity(ode.world, pull);
    return seconds * std::sqrt(pull[0] * pull[0] + pull[1] * pull[1] + pull[2] * pull[2]);
}

std::span<const dBodyID> allBodies() {
    static std::vector<dBodyID> bodies;
    bodies.clear();
    for (const PhysicsGeom* object : physicsObjects)
        if (dBodyID body = object->simulatedBody()) bodies.push_back(body);
    return bodies;
}

dSpaceID createSpace() {
    dSpaceID space = dSimpleSpaceCreate(nullptr);
    dSpaceSetCleanup(space, 0); // the physics objects own their geometries
    return space;
}

} // namespace

const OdeWorld& odeWorld() {
    return ode;
}

void enlistPhysicsObject(PhysicsGeom& object) {
    physicsObjects.insert(&object);
}

void dischargePhysicsObject(PhysicsGeom& object) {
    physicsObjects.erase(&object);
}

void initPhysics() {
    if (ode.world) return;
    dInitODE2(0);
    ode.staticSpace = createSpace();
    ode.dynamicSpace = createSpace();
    ode.collisionSpace = createSpace();
    ode.contactGroup = dJointGroupCreate(0);
    ode.world = dWorldCreate();
}

void destroyPhysicsSpaces() {
    if (!ode.world) return;
    for (PhysicsGeom* object : physicsObjects) object->dropHandles();
    dSpaceDestroy(ode.staticSpace);
    dSpaceDestroy(ode.dynamicSpace);
    dSpaceDestroy(ode.collisionSpace);
    dJointGroupDestroy(ode.contactGroup);
    dWorldDestroy(ode.world);
    ode = {};
    dCloseODE();
}

bool physicsReady() {
    return ode.world != nullptr;
}

void setGravity(Vector3 gravity) {
    if (ode.world && withinReach(gravity)) dWorldSetGravity(ode.world, gravity.x, gravity.y, gravity.z);
}

Vector3 gravity() {
    if (!ode.world) return {};
    dVector3 value;
    dWorldGetGravity(ode.world, value);
    return {float(value[0]), float(value[1]), float(value[2])};
}

void setMaxContacts(int count) {
    maxContacts = std::clamp(count, 1, MostContacts);
}

void setSolverIterations(int iterations) {
    solverIterations = iterations;
}

void stepPhysics(float seconds) {
    if (!ode.world || inPass) return;
    const ScopedValue pass(inPass, true);
    dJointGroupEmpty(ode.contactGroup);
    if (!(seconds > 0 && seconds <= LongestPhysicsStep)) return;
    const bool exact = solverIterations == 0;
    if (exact) exactStepCheck.start(seconds, dWorldGetCFM(ode.world));
    else exactStepCheck.skip();
    leastBounceSpeed = exact ? fallSpeed(seconds) : 0;
    runPass(true, [](Pass* pass) {
        broadPhase.collideAcrossAndWithin(ode.staticSpace, ode.dynamicSpace, pass, nearCallback);
    });
    if (!exact || !exactStepCheck.suits() || !stepExactly(ode.world, seconds, allBodies())) {
        dWorldSetQuickStepNumIterations(
            ode.world, std::clamp(solverIterations, FewestQuickStepIterations, MostQuickStepIterations));
        dWorldQuickStep(ode.world, seconds);
    }
    for (PhysicsGeom* object : physicsObjects) object->restrain();
}

void testCollisions(CollisionTest test) {
    if (!ode.world || inPass) return;
    const ScopedValue pass(inPass, true);
    runPass(false, [test](Pass* pass) {
        switch (test) {
        case CollisionTest::Static: return collideSpaces(pass, ode.staticSpace, ode.collisionSpace);
        case CollisionTest::Bodies: return collideSpaces(pass, ode.dynamicSpace, ode.collisionSpace);
        default: return collideWithin(pass, ode.collisionSpace);
        }
    });
}

} // namespace vek
