// The exact step solves each island of bodies that touch one another as one dense system, whose time grows with the
// cube of its contacts and whose memory with their square. Counting them first lets a step that would take the program
// down take the iterative way instead.
#pragma once

#include <unordered_map>
#include <vector>

struct dxBody;

namespace vek {

class ContactIslands {
public:
    /// A contact joint between two bodies, or between a body and the static world (null).
    void join(dxBody* first, dxBody* second);
    /// The most contacts that any one island holds.
    int largest();
    void clear();

private:
    int islandOf(dxBody* body);
    int root(int island);

    std::unordered_map<dxBody*, int> islands_;
    std::vector<int> parent_;
    std::vector<int> contacts_;
};

} // namespace vek
