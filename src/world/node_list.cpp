/*
 * Keeps a scene's entries in a map ordered by a serial that only grows, so walking the map gives
 * the order of arrival. Two side indexes map an id or file id, paired with the serial, to the
 * node, and must change together with the entries. Removals are counted so that a walk under way
 * can tell whether its place is still good.
 */
#include "world/node_list.h"

namespace vek {

NodeList::Entry& NodeList::add(Placeholder& node) {
    const Serial serial = nextSerial_++;
    Entry& entry = entries_.try_emplace(entries_.end(), serial)->second;
    entry.node = &node;
    entry.serial = serial;
    // Asked before this entry joins the index; afterwards the node would find itself and count as
    // a repeat.
    entry.isRepeat = findById(node.id()) != nullptr;
    byId_.emplace(std::pair(node.id(), serial), &node);
    if (node.fileId() != 0) byFileId_.emplace(std::pair(node.fileId(), serial), &node);
    return entry;
}

void NodeList::remove(const Placeholder& node) {
    // Copied first, as erasing an entry may destroy the node that the argument refers to.
    const int id = node.id(), fileId = node.fileId();
    ++removals_;
    for (auto found = byId_.lower_bound({id, 0}); found != byId_.end() && found->first.first == id;) {
        const Serial serial = found->first.second;
        found = byId_.erase(found);
        byFileId_.erase({fileId, serial});
        entries_.erase(serial);
    }
}

void NodeList::clear() {
    ++removals_;
    byId_.clear();
    byFileId_.clear();
    entries_.clear();
}

Placeholder* NodeList::findById(int id) const {
    return find(byId_, id);
}

Placeholder* NodeList::findByFileId(int fileId) const {
    return find(byFileId_, fileId);
}

Placeholder* NodeList::find(const Index& index, int key) {
    // Serials start at 0, so this lands on the earliest entry with the key, which wins among
    // duplicates.
    const auto found = index.lower_bound({key, 0});
    return found != index.end() && found->first.first == key ? found->second : nullptr;
}

void NodeList::forEach(FunctionRef<void(Entry&)> visit) {
    const Watch<NodeList> self = this;
    // Entries added during the walk get this serial or a higher one, which ends the loop before
    // them.
    const Serial end = nextSerial_;
    for (auto place = entries_.begin(); place != entries_.end() && place->first < end;) {
        const Serial serial = place->first;
        const uint64_t removals = removals_;
        visit(place->second);
        if (!self) return;
        // Adding leaves map iterators valid, but a removal may have erased this place. The search
        // by serial then resumes behind it: if the visitor at 5 removes 5 out of 4, 5 and 6, the
        // walk goes on at 6.
        place = removals == removals_ ? std::next(place) : entries_.upper_bound(serial);
    }
}

} // namespace vek
