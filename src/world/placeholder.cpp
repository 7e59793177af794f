/*
 * Keeps a hierarchy of nodes in step: links parents and children, derives world transforms from
 * local ones, and saves nodes as snapshots or chunks. Children hang in a doubly linked list from
 * their parent, and `nextWithin` walks a subtree along these links without a stack. Changing a
 * local transform or a parent does not touch the world transforms; an update must follow. Updates
 * go parents first and call a hook on each node, through which derived classes respond.
 */
#include "world/placeholder.h"

#include "script/game_object.h"
#include "world/parent_links.h"

namespace vek {
namespace {

/// A snapshot's transform has four unused bytes in front of its flags, and three behind them.
using TransformLead = std::array<uint8_t, 4>;
using FlagsPadding = std::array<uint8_t, 3>;

} // namespace

Placeholder::Placeholder(NodeKind kind, const char* scriptTablePrefix)
    : kind_(kind), scriptTable_(scriptTablePrefix, id()) {}

Placeholder::~Placeholder() {
    dropWatchers();
    // Both directions are unlinked, so no relative keeps a pointer to this node. Each child that
    // leaves moves `firstChild_` on, which ends the loop.
    leaveParent();
    while (firstChild_) firstChild_->leaveParent();
}

void Placeholder::updateWorld() {
    updateSubtree(&Placeholder::worldChanged);
}

void Placeholder::updateSubtree(WorldHook hook) {
    for (Placeholder* node = this; node; node = node->nextWithin(this)) {
        // Parents come first in the walk, so a parent's world transform is already new here. For
        // the starting node the parent's stored one is used as it stands, so ancestors must be up
        // to date.
        node->world_ = node->parent_ ? node->parent_->world_.product(node->local_) : node->local_;
        (node->*hook)();
    }
}

void Placeholder::updateWorlds(std::span<Placeholder* const> nodes) {
    updateWorlds(nodes, &Placeholder::worldChanged);
}

void Placeholder::refreshWorlds(std::span<Placeholder* const> nodes) {
    updateWorlds(nodes, &Placeholder::worldRefreshed);
}

void Placeholder::updateWorlds(std::span<Placeholder* const> nodes, WorldHook hook) {
    // A new number for each call makes old marks invalid without clearing them.
    static uint64_t round = 0;
    ++round;
    for (Placeholder* root : nodes) {
        if (root->coveredIn_ == round) continue;
        // Marks the nodes below the root, but not the root itself. A node already marked in this
        // round had its subtree marked by an earlier walk, so the walk does not descend there
        // again. Given a node and its child in either order, the child ends up marked and only the
        // parent starts an update.
        for (Placeholder* node = root->firstChild_; node;)
            node = node->nextWithin(root, std::exchange(node->coveredIn_, round) != round);
    }
    for (Placeholder* node : nodes)
        if (node->coveredIn_ != round) node->updateSubtree(hook);
}

void Placeholder::refreshChildren() {
    // This node's own world transform is taken as given and not computed.
    for (Placeholder* child = firstChild_; child; child = child->nextSibling_)
        child->updateSubtree(&Placeholder::worldRefreshed);
}

void Placeholder::settleSubtree() {
    for (Placeholder* node = this; node; node = node->nextWithin(this)) node->settle();
}

void Placeholder::disable() {
    EnableFlag::disable();
    updateWorld();
}

void Placeholder::setParent(Placeholder* parent) {
    if (isOrHolds(parent)) return;
    // Turns the local transform into a world one; the last step makes it relative to the new
    // parent. With pure shifts, local 2 under a parent at 10 becomes 12, and under a new parent at
    // 5 becomes 7. Both steps use stored world transforms, so pending edits of either parent have
    // to be updated first.
    if (parent_) local_.multiply(parent_->world_);
    joinParent(parent);
    if (parent_) local_.setMatrix(local_.matrix() * parent_->world_.matrix().inverse());
}

void Placeholder::joinParent(Placeholder* parent) {
    if (isOrHolds(parent)) return;
    leaveParent();
    if (!parent) return;
    parent_ = parent;
    // The newcomer goes to the front, so children are walked in the reverse of the order in which
    // they joined.
    nextSibling_ = std::exchange(parent->firstChild_, this);
    if (nextSibling_) nextSibling_->previousSibling_ = this;
}

// Takes the node out in constant time. A first child has no previous sibling, so the parent's own
// pointer moves on instead.
void Placeholder::leaveParent() {
    if (!parent_) return;
    (previousSibling_ ? previousSibling_->nextSibling_ : parent_->firstChild_) = nextSibling_;
    if (nextSibling_) nextSibling_->previousSibling_ = previousSibling_;
    parent_ = previousSibling_ = nextSibling_ = nullptr;
}

bool Placeholder::isOrHolds(const Placeholder* node) const {
    // A descendant is fewer steps away than this subtree has nodes, so a long chain need not be climbed to its top.
    for (const Placeholder* counter = this; node && counter; node = node->parent_, counter = counter->nextWithin(this))
        if (node == this) return true;
    // Null ends up here as well, which lets `setParent` and `joinParent` use it to detach.
    return false;
}

// Climbs from a node without children until an ancestor has a next sibling, and stops at `root` so
// that its siblings stay out. The node must lie within `root`. With `descend` false the node's
// children are skipped.
Placeholder* Placeholder::nextWithin(const Placeholder* root, bool descend) const {
    if (descend && firstChild_) return firstChild_;
    for (const Placeholder* node = this; node != root; node = node->parent_)
        if (node->nextSibling_) return node->nextSibling_;
    return nullptr;
}

void Placeholder::setOwner(GameObject* owner) {
    owner_ = owner;
}

void Placeholder::copyFrom(const Placeholder& source) {
    local_.setMatrix(source.local_.matrix());
    world_.setMatrix(source.world_.matrix());
    enabled_ = source.enabled_;
    setBounds(source.box_, source.sphere_);
    // The local matrix is already the source's, so the parent is joined without adjusting it.
    joinParent(source.parent_);
}

// The fields and their order must match `loadSnapshot` and add up to `SnapshotSize`: 24 for the
// box, 16 for the sphere, 4 for the kind, 1 + 1 for visibility and filler, 4 + 1 + 3 around the
// flags and 64 for the matrix make 118.
Bytes Placeholder::saveSnapshot() const {
    ChunkFile snapshot;
    snapshot.write(box_);
    snapshot.write(sphere_);
    snapshot.write(kind_);
    snapshot.write(visible_);
    snapshot.write<uint8_t>(0);
    snapshot.write(TransformLead{});
    snapshot.write(local_.flags());
    snapshot.write(FlagsPadding{});
    snapshot.write(local_.matrix());
    return snapshot.bytes();
}

bool Placeholder::loadSnapshot(ByteView bytes) {
    // Checked before anything is assigned. Bytes beyond the size are ignored.
    if (bytes.size() < SnapshotSize) return false;
    ChunkFile snapshot(Bytes(bytes.begin(), bytes.begin() + SnapshotSize));
    box_ = snapshot.read<Box3>();
    sphere_ = snapshot.read<Sphere>();
    // The stored kind is skipped; a node keeps the one it was constructed with.
    snapshot.read<NodeKind>();
    visible_ = snapshot.readFlag();
    snapshot.read<uint8_t>();
    snapshot.read<TransformLead>();
    local_.setFlags(snapshot.read<uint8_t>());
    snapshot.read<FlagsPadding>();
    local_.setMatrix(snapshot.read<Matrix4>());
    disable();
    return true;
}

bool Placeholder::read(ChunkFile& file) {
    file.beginChunk();
    file.read<NodeKind>();
    const bool sound = readAfterKind(file, nullptr);
    ParentLinks::settle();
    return sound;
}

bool Placeholder::readAfterKind(ChunkFile& file, const Scene* home) {
    fileId_ = file.read<int32_t>();
    enabled_ = file.readFlag();
    visible_ = file.readFlag();
    file.read<uint8_t>();
    local_.setMatrix(file.read<Matrix4>());
    ParentLinks::link(*this, file.read<int32_t>(), home);
    scriptTable_.setMade(file.readFlag());
    file.endChunk();
    // Runs the `worldChanged` hook before `readDetails`, so an override must cope with details
    // that are not read yet.
    updateWorld();
    return readDetails(file);
}

bool Placeholder::write(ChunkFile& file) {
    file.beginWriteChunk();
    file.write(kind_);
    // The sequence mirrors `read` and `readAfterKind`. The id written here is what children name
    // as their parent, and 0 stands for no parent.
    file.write<int32_t>(id());
    file.write(enabled_);
    file.write(visible_);
    file.write<uint8_t>(0);
    file.write(local_.matrix());
    file.write<int32_t>(parent_ ? parent_->id() : 0);
    file.write(false); // a script table does not last beyond the run
    file.endWriteChunk();
    writeDetails(file);
    return true;
}

} // namespace vek
