// What the colliders hand back is checked before it becomes a joint: a contact that is not finite would carry its
// fault into the bodies, where the library ends the program at the next step.
#pragma once

#include <ode/ode.h>

namespace vek {

/// Mends the contacts that can be mended and drops the rest, keeping the order of those that stay, which come first.
/// Returns how many stay. `stride` is the distance between contacts in bytes.
int repairContacts(dContactGeom* contacts, int count, int stride);

} // namespace vek
