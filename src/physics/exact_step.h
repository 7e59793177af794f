// The exact step's solver fails on an island whose contacts tie in ways that it cannot order, as those of a column of
// boxes placed exactly touching do: it says so, and leaves the island's bodies flung about. Such a step is taken back.
#pragma once

#include <ode/ode.h>

#include <span>

namespace vek {

/// Steps `world` exactly. When the solver fails on any island, every one of `bodies`, which are all those of the
/// world, is put back as it was before, with the forces that were on it, and the result is false.
bool stepExactly(dWorldID world, double seconds, std::span<const dBodyID> bodies);

} // namespace vek
