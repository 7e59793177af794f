/*
 * Counts contacts per island with a union-find over indices given to bodies at their first
 * contact. Joining two islands hangs one root under the other, and only a root's count stays
 * current. Counts grow until `clear`.
 */
#include "physics/contact_islands.h"

#include <algorithm>

namespace vek {

void ContactIslands::join(dxBody* first, dxBody* second) {
    // The static world joins no islands: each body that rests on it is solved on its own.
    const int a = first ? root(islandOf(first)) : -1;
    const int b = second ? root(islandOf(second)) : -1;
    const int island = a >= 0 ? a : b;
    if (island < 0) return;
    if (a >= 0 && b >= 0 && a != b) {
        // Islands of 3 and 2 contacts become one of 5, and the joining contact below makes it 6.
        parent_[b] = a;
        contacts_[a] += contacts_[b];
    }
    ++contacts_[island];
}

int ContactIslands::largest() {
    int most = 0;
    for (size_t island = 0; island < parent_.size(); ++island)
        if (parent_[island] == int(island)) most = std::max(most, contacts_[island]);
    return most;
}

void ContactIslands::clear() {
    islands_.clear();
    parent_.clear();
    contacts_.clear();
}

int ContactIslands::islandOf(dxBody* body) {
    // The index is the size before the push, so a new island starts as its own root.
    const auto [at, added] = islands_.try_emplace(body, int(parent_.size()));
    if (added) {
        parent_.push_back(at->second);
        contacts_.push_back(0);
    }
    return at->second;
}

// Each pass points an index at its grandparent, which shortens later walks.
int ContactIslands::root(int island) {
    while (parent_[island] != island) island = parent_[island] = parent_[parent_[island]];
    return island;
}

} // namespace vek
