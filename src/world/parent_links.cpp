#include "world/parent_links.h"

#include "world/finders.h"
#include "world/scene.h"

namespace vek {
namespace {

struct Adoption {
    Watch<Placeholder> child, parent;
};

/// By the file id that they wait for.
std::multimap<int, Watch<Placeholder>> pendingParentLinks;

/// Put off, so that a chain that is stored from its tip upwards is not updated once for every link.
std::vector<Adoption> adoptions;

void attachOrWait(Placeholder& node, int parentFileId, const Scene* home) {
    Placeholder* parent = home ? home->findNodeByFileId(parentFileId) : nullptr;
    if (!parent) parent = findPlaceholderByFileId(parentFileId);
    if (!parent) {
        pendingParentLinks.emplace(parentFileId, &node);
        return;
    }
    ParentLinks::settle();
    node.setParent(parent);
}

} // namespace

void ParentLinks::link(Placeholder& node, int parentFileId, const Scene* home) {
    if (parentFileId != 0) attachOrWait(node, parentFileId, home);
    const auto [first, last] = pendingParentLinks.equal_range(node.fileId());
    for (auto waiting = first; waiting != last; ++waiting) adoptions.push_back({waiting->second, &node});
    pendingParentLinks.erase(first, last);
}

void ParentLinks::settle() {
    std::vector<Placeholder*> children;
    for (const auto& [child, parent] : adoptions) {
        if (!child || !parent) continue;
        child->joinParent(parent.get());
        children.push_back(child.get());
    }
    adoptions.clear();
    Placeholder::updateWorlds(children);
}

void ParentLinks::prune() {
    std::erase_if(pendingParentLinks, [](const auto& link) { return !link.second; });
}

} // namespace vek
