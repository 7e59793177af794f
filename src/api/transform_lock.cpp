#include "api/transform_lock.h"

#include "render/material.h"
#include "world/placeholder.h"

namespace vek {

void TransformLock::take(EnableFlag& object, Transform* transform, int textureSlot) {
    lockedObject_ = &object;
    currentTransform_ = transform;
    lockedTextureSlot_ = textureSlot;
    transformChanged_ = false;
    holder_ = std::this_thread::get_id();
}

void TransformLock::lockLocal(Placeholder& node) {
    take(node, &node.localTransform());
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
    transformChanged_ = true;
    return isHeld() ? currentTransform_ : nullptr;
}

} // namespace vek
