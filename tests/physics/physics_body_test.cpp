#include "physics/physics_body.h"
#include "world/mesh_placeholder.h"

#include <gtest/gtest.h>

#include <limits>

namespace vek::test {
namespace {

TEST(PhysicsBody, SurfaceSettingsSwitchTheirModeFlags) {
    const auto node = makeRef<MeshPlaceholder>();
    PhysicsBody body(*node);
    EXPECT_EQ(body.surface()->mode, SurfaceSettings::Bounce | SurfaceSettings::SoftCfm);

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
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].change(body);
        EXPECT_EQ(body.surface()->mode, steps[i].mode) << i;
    }
    EXPECT_EQ(body.surface()->slip1, 0.5f);
    EXPECT_EQ(body.surface()->mu2, 0.25f);
    // Without a world there is no body, and it reads as still.
    body.makeBody(PhysicsBody::Shape::Box, 1);
    EXPECT_FALSE(body.hasBody());
    EXPECT_EQ(body.linearVelocity().y, 0);
}

} // namespace
} // namespace vek::test
