/*
 * Takes a copy of every body's motion, runs the library's exact step with a message handler of its
 * own, and puts the copies back if that handler heard of a solver failure. The handler is a plain
 * function, so it shares its findings with the step through the two variables below.
 */
#include "physics/exact_step.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace vek {
namespace {

struct Motion {
    dReal position[3], quaternion[4], linear[3], angular[3], force[3], torque[3];
};

bool solverFailed = false;
dMessageFunction* passOn = nullptr;

/// The solver tells of its failure only by a message.
void noteMessage(int number, const char* message, va_list arguments) {
    // Only noted here, not printed: the step runs on to its end, and the caller learns of the
    // failure from the result.
    if (number == d_ERR_LCP) {
        solverFailed = true;
        return;
    }
    if (passOn) return passOn(number, message, arguments);
    std::fprintf(stderr, "ODE Message %d: ", number);
    std::vfprintf(stderr, message, arguments);
    std::fputc('\n', stderr);
}

Motion motionOf(dBodyID body) {
    // The library's getters return pointers to the body's own values, which the step overwrites,
    // hence the copies.
    Motion motion;
    std::copy_n(dBodyGetPosition(body), 3, motion.position);
    std::copy_n(dBodyGetQuaternion(body), 4, motion.quaternion);
    std::copy_n(dBodyGetLinearVel(body), 3, motion.linear);
    std::copy_n(dBodyGetAngularVel(body), 3, motion.angular);
    std::copy_n(dBodyGetForce(body), 3, motion.force);
    std::copy_n(dBodyGetTorque(body), 3, motion.torque);
    return motion;
}

void restore(dBodyID body, const Motion& motion) {
    dBodySetPosition(body, motion.position[0], motion.position[1], motion.position[2]);
    dBodySetQuaternion(body, motion.quaternion);
    dBodySetLinearVel(body, motion.linear[0], motion.linear[1], motion.linear[2]);
    dBodySetAngularVel(body, motion.angular[0], motion.angular[1], motion.angular[2]);
    // A step clears the forces it has used up, so a repeated step would lack them without this.
    dBodySetForce(body, motion.force[0], motion.force[1], motion.force[2]);
    dBodySetTorque(body, motion.torque[0], motion.torque[1], motion.torque[2]);
}

} // namespace

bool stepExactly(dWorldID world, double seconds, std::span<const dBodyID> bodies) {
    // Static so that its storage is reused from step to step.
    static std::vector<Motion> before;
    before.clear();
    for (dBodyID body : bodies) before.push_back(motionOf(body));

    solverFailed = false;
    passOn = dGetMessageHandler();
    dSetMessageHandler(noteMessage);
    dWorldStep(world, seconds);
    // The handler is global to the library, so the former one returns whether or not the step
    // succeeded.
    dSetMessageHandler(passOn);
    if (!solverFailed) return true;

    for (size_t i = 0; i < bodies.size(); ++i) restore(bodies[i], before[i]);
    return false;
}

} // namespace vek
