#include "physics/exact_step_check.h"

#include <algorithm>

namespace vek {
namespace {

constexpr int MostContacts = 128; // in one island
// The softness that a contact adds to its row of the system, against what its bodies put there; within these bounds
// the solver's pivots stay clear of 0.
constexpr double SoftestShare = 1e4, HardestShare = 1e-12;

/// What a body puts on the row of a contact at `point`: its inverse mass, and its inverse inertia, which is 1, times
/// the square of the lever.
double rowShare(dBodyID body, const dReal* point) {
    if (!body) return 0;
    dMass mass;
    dBodyGetMass(body, &mass);
    const dReal* centre = dBodyGetPosition(body);
    double lever = 0;
    for (int axis = 0; axis < 3; ++axis) lever += (point[axis] - centre[axis]) * (point[axis] - centre[axis]);
    return 1 / mass.mass + lever;
}

} // namespace

void ExactStepCheck::start(double seconds, double worldSoftness) {
    seconds_ = seconds;
    worldSoftness_ = worldSoftness;
    weighing_ = true;
    lopsided_ = false;
    largest_ = 0;
    islands_.clear();
    parent_.clear();
    contacts_.clear();
}

void ExactStepCheck::weigh(const dContact& contact, dBodyID first, dBodyID second) {
    join(first, second);
    // The solver divides a contact's softness by the step.
    const bool soft = contact.surface.mode & dContactSoftCFM;
    const double softness = (soft ? contact.surface.soft_cfm : worldSoftness_) / seconds_;
    const double bodies = rowShare(first, contact.geom.pos) + rowShare(second, contact.geom.pos);
    const double share = softness / bodies;
    if (!(share >= HardestShare && share <= SoftestShare)) lopsided_ = true;
}

bool ExactStepCheck::suits() const {
    return !lopsided_ && largest_ <= MostContacts;
}

void ExactStepCheck::join(dBodyID first, dBodyID second) {
    // The static world joins no islands: each body that rests on it is solved on its own.
    const int a = first ? root(islandOf(first)) : -1;
    const int b = second ? root(islandOf(second)) : -1;
    const int island = a >= 0 ? a : b;
    if (island < 0) return;
    if (a >= 0 && b >= 0 && a != b) {
        parent_[b] = a;
        contacts_[a] += contacts_[b];
    }
    largest_ = std::max(largest_, ++contacts_[island]);
}

int ExactStepCheck::islandOf(dBodyID body) {
    const auto [at, added] = islands_.try_emplace(body, int(parent_.size()));
    if (added) {
        parent_.push_back(at->second);
        contacts_.push_back(0);
    }
    return at->second;
}

int ExactStepCheck::root(int island) {
    while (parent_[island] != island) island = parent_[island] = parent_[parent_[island]];
    return island;
}

} // namespace vek
