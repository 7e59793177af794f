/*
 * Checks how a body keeps its surface settings, how it recovers from a broken state, and how many
 * contacts one step may make. The first test works on a body alone; the others set up the physics,
 * give nodes ball bodies, step, and then look at the library's own bodies through odeWorld(). That
 * world is shared, so those tests take it down again at their end.
 */
#include "physics/ode_world.h"
#include "physics/physics_body.h"
#include "physics/physics_limits.h"
#include "physics/physics_world.h"
#include "render/mesh.h"
#include "world/mesh_placeholder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace vek::test {
namespace {

TEST(PhysicsBody, SurfaceSettingsSwitchTheirModeFlags) {
    const auto node = makeRef<MeshPlaceholder>();
    PhysicsBody body(*node);
    EXPECT_EQ(body.surface()->mode, SurfaceSettings::Bounce | SurfaceSettings::SoftCfm);

    // All steps change the same body, so each mode includes what earlier steps left and their
    // order matters. From 0x14, setMotion2(2) adds 0x40 to make 0x54, and setting it to 0 takes
    // that away again. A softness that is not a number leaves the mode as it was.
    const struct {
        void (*change)(PhysicsBody&);
        int mode;
    } steps[] = {
        {[](PhysicsBody& b) { b.setMotion2(2); }, 0x54},
        {[](PhysicsBody& b) { b.setMotion2(0); }, 0x14},
        {[](PhysicsBody& b) { b.setSoftCfm(0); }, 0x04},
        {[](PhysicsBody& b) { b.setBounce(0, 1); }, 0x00},
        {[](PhysicsBody& b) { b.setSlip1(0.5f); }, 0x80},
        {[](PhysicsBody& b) { b.setFrictionApprox(true, true); }, 0x3080},
        {[](PhysicsBody& b) { b.setFriction(0.5f, 0.25f); }, 0x3080},
        {[](PhysicsBody& b) { b.setSoftErp(std::numeric_limits<float>::quiet_NaN()); }, 0x3080},
        // What the solver cannot take is held within its range: a negative softness or slip is none.
        {[](PhysicsBody& b) { b.setSoftCfm(-2.25f); }, 0x3080},
        {[](PhysicsBody& b) { b.setSlip1(-1); }, 0x3000},
        {[](PhysicsBody& b) { b.setSoftErp(5); }, 0x3008},
        {[](PhysicsBody& b) { b.setBounce(3, -1); }, 0x300C},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].change(body);
        EXPECT_EQ(body.surface()->mode, steps[i].mode) << i;
    }
    // The second friction is stored although setFriction left the mode alone. The values below
    // were held to their ranges: 5 and 3 became 1, and -1 became 0.
    EXPECT_EQ(body.surface()->mu2, 0.25f);
    EXPECT_EQ(body.surface()->softErp, 1);
    EXPECT_EQ(body.surface()->bounce, 1);
    EXPECT_EQ(body.surface()->bounceVelocity, 0);
    // Without a world there is no body, and it reads as still.
    body.makeBody(PhysicsBody::Shape::Box, 1);
    EXPECT_FALSE(body.hasBody());
    EXPECT_EQ(body.linearVelocity().y, 0);
}

// However a body's state stops being finite, it goes back to where it last was sound, at rest.
TEST(PhysicsBody, ComesBackFromWhatIsNotANumber) {
    initPhysics();
    const auto mesh = makeRef<Mesh>();
    mesh->makeSphere(8, 8);
    const auto node = makeRef<MeshPlaceholder>();
    node->setMeshAndMaterial(mesh.get(), nullptr);
    node->setEnabled(true);
    node->makeDynamic();
    node->setBodyShape(MeshPlaceholder::BallBody, 1);
    PhysicsBody& body = *node->body();
    body.setLinearVelocity({1, 2, 3});
    stepPhysics(0.5f);

    // The library's handle is fetched because the bad velocity has to get in behind the back of
    // PhysicsBody and its setters.
    dBodyID handle = dGeomGetBody(dSpaceGetGeom(odeWorld().dynamicSpace, 0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    dBodySetLinearVel(handle, nan, 0, 0);
    stepPhysics(0.5f);
    Transform pose;
    body.getTransform(pose);
    // Half a second at speeds 1 and 3 gives 0.5 and 1.5, the place after the first step. The
    // second step must neither move the body on nor let the bad number into its position.
    EXPECT_NEAR(pose.position().x, 0.5f, 1e-5);
    EXPECT_NEAR(pose.position().z, 1.5f, 1e-5);
    EXPECT_EQ(body.linearVelocity(), Vector3{});
    EXPECT_FALSE(body.isEnabled());
    destroyPhysicsSpaces();
}

// Each pair of a heap touches; the contacts of one step stay within bounds however many pairs there are.
TEST(PhysicsBody, AHeapJoinsAtBoundedContacts) {
    initPhysics();
    const auto mesh = makeRef<Mesh>();
    mesh->makeSphere(4, 4);
    // No node is moved, so all 600 balls lie in one spot and make 600 * 599 / 2 = 179,700 touching
    // pairs.
    std::vector<Ref<MeshPlaceholder>> heap(600);
    for (Ref<MeshPlaceholder>& node : heap) {
        node = makeRef<MeshPlaceholder>();
        node->setMeshAndMaterial(mesh.get(), nullptr);
        node->setEnabled(true);
        node->makeDynamic();
        node->setBodyShape(MeshPlaceholder::BallBody, 1);
    }
    stepPhysics(0.01f);

    // A contact between two bodies is counted at both of them, so the sum may reach twice the
    // limit. Being above the limit itself shows that more than half of the allowed contacts were
    // made, so the upper bound isn't met merely because little happened.
    int ends = 0;
    for (int i = 0; i < dSpaceGetNumGeoms(odeWorld().dynamicSpace); ++i)
        ends += dBodyGetNumJoints(dGeomGetBody(dSpaceGetGeom(odeWorld().dynamicSpace, i)));
    EXPECT_GT(ends, MostContactsInPass);
    EXPECT_LE(ends, 2 * MostContactsInPass);
    // The nodes are let go while the spaces that hold their geometries still exist.
    heap.clear();
    destroyPhysicsSpaces();
}

} // namespace
} // namespace vek::test
