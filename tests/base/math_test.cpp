/*
 * Checks vectors, boxes, transforms and matrices on cases small enough to work out by hand, which
 * fixes their conventions for order, direction and handedness.
 */
#include "base/box.h"
#include "base/number.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

void expectNear(Vector3 actual, Vector3 expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-5) << "axis " << axis;
}

TEST(Vector3, CrossTakesItsArgumentFirst) {
    // The method computes argument cross object, so x and y give -z here.
    EXPECT_EQ((Vector3{1, 0, 0}.cross({0, 1, 0})), (Vector3{0, 0, -1}));
    EXPECT_EQ(crossVector3({1, 0, 0}, {0, 1, 0}), (Vector3{0, 0, 1}));
}

TEST(Box3, SplitsIntoOctants) {
    const Box3 box{{0, 0, 0}, {2, 2, 2}};
    // Index 8 names the same octant as index 0.
    const Vector3 corners[] = {{1, 1, 1}, {0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0},
                               {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(box.octant(i), (Box3{corners[i], corners[i] + Vector3{1, 1, 1}})) << i;
    EXPECT_TRUE(box.octant(0).overlaps(box.octant(1))) << "touching counts";
}

TEST(Box3, FollowsATransform) {
    Transform turn;
    turn.rotateAxis(Pi / 2, {0, 0, 1});
    const Box3 turned = Box3{{0, 0, 0}, {1, 1, 1}}.transformed(turn);
    // A quarter turn takes (x, y) to (-y, x), so x now spans -1 to 0.
    expectNear(turned.min, {-1, 0, 0});
    expectNear(turned.max, {0, 1, 1});
}

TEST(Transform, RotatesAboutTheOriginOrInPlace) {
    Transform about(Matrix4::translation({1, 0, 0})), inPlace = about, replaced = about;
    about.rotateAxis(Pi / 2, {0, 0, 5});
    expectNear(about.position(), {0, 1, 0});
    inPlace.rotateAxisInPlace(Pi / 2, {0, 0, 1});
    // The point turns to (0, 1, 0) before the kept position (1, 0, 0) is added.
    expectNear(inPlace.transformPoint({1, 0, 0}), {1, 1, 0});
    replaced.scale({2, 2, 2});
    replaced.setYawPitchRoll(Pi / 2, Pi / 2, Pi / 2);
    expectNear(replaced.position(), {2, 0, 0});
    expectNear(replaced.xAxis(), {1, 0, 0}); // rolled to y, pitched to z, yawed back to x
    expectNear(replaced.yAxis(), {0, 0, 1});
}

TEST(Matrix4, ViewsMirrorsAndProjects) {
    const Matrix4 view = Matrix4::lookAt({0, 0, 5}, {0, 0, 0}, {0, 1, 0});
    expectNear(view.transformPoint({1, 2, 0}), {-1, 2, 5});
    expectNear(view.inverse().row(3), {0, 0, 5});
    expectNear(Matrix4::reflection({0, 2, 0, -2}).transformPoint({1, 3, 1}), {1, -1, 1});
    // The ray from the light at (0, 4, 0) through (1, 2, 0) meets y = 0 at x = 2.
    const Vector4 shadow = Matrix4::shadow({0, 4, 0, 1}, {0, 1, 0, 0}).transform({1, 2, 0, 1});
    expectNear(shadow.xyz() / shadow.w, {2, 0, 0});
    // At depth 10 the half height is 10 and, at aspect 2, the half width 20.
    const Vector4 far = Matrix4::perspective(Pi / 2, 2, 1, 10).transform({20, 10, 10, 1});
    expectNear(far.xyz() / far.w, {1, 1, 1});
    expectNear(Matrix4::orthographic(4, 2, 1, 10).transformPoint({2, -1, 1}), {1, -1, 0});
    // A matrix without an inverse comes back as it was.
    EXPECT_EQ(Matrix4::scaling({0, 1, 1}).inverse(), Matrix4::scaling({0, 1, 1}));
}

} // namespace
} // namespace vek
