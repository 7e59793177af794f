// The rigid-body world. It moves only when it is stepped; a step or a collision test that a collision callback
// starts does nothing.
#pragma once

#include "base/vector.h"

namespace vek {

/// Which geometries a collision test sets against those that are only tested.
enum class CollisionTest { AmongThemselves = 0, Static = 1, Bodies = 2 };

/// Until this runs, and after the spaces are destroyed, no geometry or body is made and the world reads as still.
void initPhysics();
/// Frees whatever the physics objects still hold, then the world.
void destroyPhysicsSpaces();
bool physicsReady();

/// Values out of reach (physics_limits.h) are ignored.
void setGravity(Vector3 gravity);
Vector3 gravity();
/// Contacts asked for per touching pair while stepping, held within 1 to 256.
void setMaxContacts(int count);
/// 0 selects the exact step; any other number the iterative one, with 20 to 1000 iterations. An exact step whose
/// contacts would make too large or too lopsided a system takes the iterative way.
void setSolverIterations(int iterations);

/// Drops the contacts of the last step; then, for a positive `seconds` up to the longest step, collides and moves the
/// bodies. A body that ends out of reach stops, and one that ends as no number goes back to its last sound pose.
void stepPhysics(float seconds);
/// Runs the collision callbacks of what touches, without moving anything.
void testCollisions(CollisionTest test);

} // namespace vek
