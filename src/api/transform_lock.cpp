/*
 * Keeps the one edit that a script has open. The lock methods record in `edit_` what is locked and
 * how, `edit` hands out the transform and notes the change, and `unlock` reads those notes to
 * choose the way to commit. `setAside` and `takeUp` bracket the time in which another thread may
 * use the lock.
 */
#include "api/transform_lock.h"

#include "render/material.h"
#include "world/placeholder.h"

#include <utility>

namespace vek {

// Overwrites `edit_` without a commit, so an open edit has to be unlocked first. Fields not named
// here fall back to their defaults, which is why `lockLocal` sets `lockedNode` only afterwards.
void TransformLock::take(EnableFlag& object, Transform* transform, bool enables, int textureSlot) {
    edit_ = {.lockedObject = &object,
             .currentTransform = transform,
             .lockedTextureSlot = textureSlot,
             .enabled = enables,
             .holder = std::this_thread::get_id()};
    if (enables) object.enable();
}

void TransformLock::lockLocal(Placeholder& node) {
    take(node, &node.localTransform(), true);
    edit_.lockedNode = &node;
}

void TransformLock::lockWorld(Placeholder& node) {
    take(node, &node.worldTransform(), false);
}

void TransformLock::lockMaterial(Material& material) {
    take(material, nullptr, true);
}

void TransformLock::lockTextureTransform(Material& material, int slot) {
    take(material, &material.stageTransform(material.stageOfSlot(slot)), false, slot);
}

void TransformLock::unlock() {
    EnableFlag* object = edit_.lockedObject.get();
    if (!object) return;
    edit_.lockedObject = nullptr;
    // Only `lockTextureTransform` sets a slot, and it locks a `Material`, so the cast holds.
    if (edit_.lockedTextureSlot != NoSlot)
        static_cast<Material*>(object)->setTextureTransform(edit_.lockedTextureSlot, *edit_.currentTransform);
    else if (!edit_.currentTransform || edit_.transformChanged) object->disable();
}

Transform* TransformLock::edit() {
    if (!isHeld()) return nullptr;
    // A body's node is where its body was last drawn: the first change starts from where the bodies are now.
    if (!std::exchange(edit_.transformChanged, true) && edit_.lockedNode) edit_.lockedNode->settleSubtree();
    return edit_.currentTransform;
}

void TransformLock::setAside() {
    if (isHeld() && !isHeldByAnotherThread()) aside_ = std::exchange(edit_, {});
}

void TransformLock::takeUp() {
    if (!aside_) return;
    // Must come before the next line, which would overwrite the other thread's edit uncommitted.
    unlock();
    edit_ = *std::exchange(aside_, std::nullopt);
    // The other edit may have been of the same object, and ended it.
    if (EnableFlag* object = edit_.lockedObject.get(); object && edit_.enabled) object->enable();
}

} // namespace vek
