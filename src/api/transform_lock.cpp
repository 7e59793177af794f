#include "api/transform_lock.h"

#include "render/material.h"
#include "world/placeholder.h"

#include <utility>

namespace vek {

void TransformLock::take(EnableFlag& object, Transform* transform, int textureSlot) {
    lockedObject_ = &object;
    currentTransform_ = transform;
    lockedTextureSlot_ = textureSlot;
    lockedNode_ = nullptr;
    transformChanged_ = false;
    holder_ = std::this_thread::get_id();
}

void TransformLock::lockLocal(Placeholder& node) {
    take(node, &node.localTransform());
    lockedNode_ = &node;
    node.enable();
}

void TransformLock::lockWorld(Placeholder& node) {
    take(node, &node.worldTransform());
}

void TransformLock::lockMaterial(Material& material) {
    take(material, nullptr);
    material.enable();
}

void TransformLock::lockTextureTransform(Material& material, int slot) {
    take(material, &material.stageTransform(material.stageOfSlot(slot)), slot);
}

void TransformLock::unlock() {
    EnableFlag* object = lockedObject_.get();
    if (!object) return;
    lockedObject_ = nullptr;
    if (lockedTextureSlot_ != NoSlot)
        static_cast<Material*>(object)->setTextureTransform(lockedTextureSlot_, *currentTransform_);
    else if (!currentTransform_ || transformChanged_) object->disable();
}

Transform* TransformLock::edit() {
    if (!isHeld()) return nullptr;
    // A body's node is where its body was last drawn: the first change starts from where the bodies are now.
    if (!std::exchange(transformChanged_, true) && lockedNode_) lockedNode_->settleSubtree();
    return currentTransform_;
}

} // namespace vek
