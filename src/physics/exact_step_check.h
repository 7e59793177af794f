// The exact step solves each island of bodies that touch one another as one dense system. Its time grows with the
// cube of the island's contacts and its memory with their square, and the library ends the program when the system is
// so lopsided that a pivot comes out as exactly 0: a contact's softness out of all proportion to the bodies it joins.
// Checking the contacts of a step first lets such a step take the iterative way instead.
#pragma once

#include <ode/ode.h>

#include <unordered_map>
#include <vector>

namespace vek {

class ExactStepCheck {
public:
    /// Starts a step of `seconds`, in a world whose contacts without a softness of their own take `worldSoftness`.
    void start(double seconds, double worldSoftness);
    /// A step that takes the iterative way needs no check: its contacts pass unweighed until the next start.
    void skip() { weighing_ = false; }
    /// A contact joint as it is made, between its geometries' bodies (null for the static world).
    void add(const dContact& contact, dBodyID first, dBodyID second) {
        if (weighing_) weigh(contact, first, second);
    }
    /// Whether the exact step can take what was added.
    bool suits() const;

private:
    void weigh(const dContact& contact, dBodyID first, dBodyID second);
    int islandOf(dBodyID body);
    int root(int island);
    void join(dBodyID first, dBodyID second);

    double seconds_ = 0, worldSoftness_ = 0;
    bool weighing_ = false;
    bool lopsided_ = false;
    int largest_ = 0;
    std::unordered_map<dBodyID, int> islands_;
    std::vector<int> parent_;
    std::vector<int> contacts_;
};

} // namespace vek
