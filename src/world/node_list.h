#pragma once

#include "base/function_ref.h"
#include "world/placeholder.h"

#include <map>

namespace vek {

/// How a scene treats a mesh or light node: indexed where it stood at the last build, or looked at in every frame.
enum class Mobility { Unsorted, Static, Dynamic };

/// The nodes of a scene in the order in which they came. One that was added twice is there twice.
class NodeList : public Watchable {
public:
    /// Counts the entries as they come.
    using Serial = uint64_t;

    /// One node's stay in the list. Links made with `watch` end with it, even if the node lives on elsewhere.
    struct Entry : Watchable {
        Ref<Placeholder> node;
        Serial serial = 0;
        bool isRepeat = false; ///< the node has an earlier entry
        Mobility mobility = Mobility::Unsorted;

        template <class Node> Watch<Node> watch() const { return {static_cast<Node*>(node.get()), *this}; }
    };

    size_t size() const { return entries_.size(); }
    Serial nextSerial() const { return nextSerial_; }
    Entry& add(Placeholder& node);
    /// Takes out every entry of the node, which may destroy it.
    void remove(const Placeholder& node);
    void clear();

    Placeholder* findById(int id) const;
    Placeholder* findByFileId(int fileId) const;

    /// The visitor may add and remove nodes and destroy the list. Nodes that it adds are not visited.
    void forEach(FunctionRef<void(Entry&)> visit);

private:
    /// An id or a file id, and the serial of an entry that has it.
    using Index = std::map<std::pair<int, Serial>, Placeholder*>;

    static Placeholder* find(const Index& index, int key);

    std::map<Serial, Entry> entries_;
    Index byId_, byFileId_;
    Serial nextSerial_ = 0;
    uint64_t removals_ = 0;
};

} // namespace vek
