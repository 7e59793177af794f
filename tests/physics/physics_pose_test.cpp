#include "physics/physics_pose.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vek::test {
namespace {

/// How far the library's rotation is from one: its columns unit length and square to each other, and not mirrored.
double distanceFromRotation(const dMatrix3& r) {
    double worst = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            worst = std::max(worst, std::abs(r[i] * r[j] + r[4 + i] * r[4 + j] + r[8 + i] * r[8 + j] - (i == j)));
    const double determinant =
        r[0] * (r[5] * r[10] - r[6] * r[9]) - r[1] * (r[4] * r[10] - r[6] * r[8]) + r[2] * (r[4] * r[9] - r[5] * r[8]);
    return std::max(worst, std::abs(determinant - 1));
}

// A node turned by a hair and then scaled to almost nothing along any axis, in the world's axes or in its own, once
// gave three axes in one plane, which the library refuses by ending the program.
TEST(PhysicsPose, NearlyFlatNodesGiveRotations) {
    const float flattenings[] = {0, 1e-30f, 1e-12f, 1e-7f, 1e-5f, -1e-9f};
    const float turns[][2] = {{1e-6f, 1e-9f}, {1e-16f, 1e-16f}, {1e-3f, 0}, {0.5f, 2}};
    for (int axis = 0; axis < 3; ++axis)
        for (const float flat : flattenings)
            for (const auto& turn : turns)
                for (const bool inWorld : {true, false}) {
                    Transform node;
                    node.setPosition({0, 5, 0});
                    node.rotateAxisInPlace(turn[0], {0, 0, 1});
                    node.rotateAxisInPlace(turn[1], {0, 1, 0});
                    Vector3 factors = {1, 5, 1};
                    factors[axis] = flat;
                    if (inWorld) node.scale(factors);
                    else
                        for (int i = 0; i < 3; ++i) node.setAxis(i, node.matrix().row(i) * factors[i]);
                    const auto pose = odePose(node);
                    ASSERT_TRUE(pose);
                    EXPECT_LT(distanceFromRotation(pose->rotation), 1e-12)
                        << "axis " << axis << " scale " << flat << " turn " << turn[0] << " in world " << inWorld;
                }
}

// The longest axes keep their directions, and the flattened one follows from them, however little of it is left.
TEST(PhysicsPose, AFlattenedAxisFollowsTheOthers) {
    for (const float turn : {0.f, 1e-6f, 0.5f}) {
        Transform node;
        node.rotateAxisInPlace(turn, {0, 1, 0});
        const Vector3 x = node.xAxis(), z = node.zAxis();
        node.rotateAxisInPlace(1e-6f, {0, 0, 1});
        node.scale({1, 0, 1});
        const auto pose = odePose(node);
        ASSERT_TRUE(pose);
        for (int row = 0; row < 3; ++row) {
            EXPECT_NEAR(pose->rotation[row * 4], x[row], 1e-5) << turn << " " << row;
            EXPECT_NEAR(pose->rotation[row * 4 + 1], row == 1, 1e-5) << turn << " " << row;
            EXPECT_NEAR(pose->rotation[row * 4 + 2], z[row], 1e-5) << turn << " " << row;
        }
    }
}

} // namespace
} // namespace vek::test
