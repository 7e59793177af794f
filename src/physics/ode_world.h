// The library's handles of the world, for the physics objects. Null before the world is made and after it is gone.
#pragma once

#include <ode/ode.h>

namespace vek {

class PhysicsGeom;

struct OdeWorld {
    dWorldID world = nullptr;
    dSpaceID staticSpace = nullptr;    ///< triangle meshes of static nodes, and of dynamic ones without a body yet
    dSpaceID dynamicSpace = nullptr;   ///< the geometries of bodies
    dSpaceID collisionSpace = nullptr; ///< geometries that are only tested, never simulated
    dJointGroupID contactGroup = nullptr;
};

const OdeWorld& odeWorld();

/// The objects that hold handles, so that they can let go of them before the world goes.
void enlistPhysicsObject(PhysicsGeom& object);
void dischargePhysicsObject(PhysicsGeom& object);

} // namespace vek
