#include "physics/contact_choice.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace vek {
namespace {

double distanceSquared(const dContactGeom& a, const dContactGeom& b) {
    double sum = 0;
    for (int axis = 0; axis < 3; ++axis) sum += (a.pos[axis] - b.pos[axis]) * (a.pos[axis] - b.pos[axis]);
    return sum;
}

/// The deepest point, then each time the one furthest from all that are chosen: the points spread over the face, as
/// the collider's own trimming means them to. Chosen points move to the front.
void chooseSpread(dContactGeom* contacts, int count, int most) {
    std::array<dContactGeom, MostBoxPoints> all;
    std::copy_n(contacts, count, all.begin());
    std::array<bool, MostBoxPoints> taken{};
    std::array<double, MostBoxPoints> nearest;
    nearest.fill(std::numeric_limits<double>::infinity());
    int next = int(std::max_element(all.begin(), all.begin() + count,
                                    [](const auto& a, const auto& b) { return a.depth < b.depth; }) -
                   all.begin());
    for (int chosen = 0; chosen < most; ++chosen) {
        taken[next] = true;
        contacts[chosen] = all[next];
        int furthest = -1;
        for (int i = 0; i < count; ++i) {
            if (taken[i]) continue;
            nearest[i] = std::min(nearest[i], distanceSquared(all[i], all[next]));
            if (furthest < 0 || nearest[i] > nearest[furthest]) furthest = i;
        }
        next = furthest;
    }
}

} // namespace

int collideBoxesAtMost(dGeomID first, dGeomID second, int most, dContactGeom* contacts, int stride) {
    std::array<dContactGeom, MostBoxPoints> found;
    const int count = dCollide(first, second, MostBoxPoints, found.data(), sizeof(dContactGeom));
    const int kept = std::min(count, most);
    if (count > most) chooseSpread(found.data(), count, most);
    for (int i = 0; i < kept; ++i)
        std::memcpy(reinterpret_cast<char*>(contacts) + ptrdiff_t(i) * stride, &found[i], sizeof(dContactGeom));
    return kept;
}

} // namespace vek
