#pragma once

#include "base/object.h"
#include "base/transform.h"

#include <thread>

namespace vek {

class Material;
class Placeholder;

/// The edit that a script has open between `lock` and `unlock`. It ends by itself when its object is freed.
class TransformLock {
public:
    bool isHeld() const { return bool(lockedObject_); }
    bool isHeldByAnotherThread() const { return isHeld() && holder_ != std::this_thread::get_id(); }

    void lockLocal(Placeholder& node);
    /// For reading: a commit computes the world transform anew from the local one.
    void lockWorld(Placeholder& node);
    void lockMaterial(Material& material);
    void lockTextureTransform(Material& material, int slot);
    /// Commits the edit, if there is one.
    void unlock();

    /// Null unless a transform is locked.
    const Transform* currentTransform() const { return isHeld() ? currentTransform_ : nullptr; }
    /// The same, for a change.
    Transform* edit();

private:
    static constexpr int NoSlot = 255;

    void take(EnableFlag& object, Transform* transform, int textureSlot = NoSlot);

    Watch<EnableFlag> lockedObject_;
    Placeholder* lockedNode_ = nullptr;     ///< the locked object, when its own transform is locked
    Transform* currentTransform_ = nullptr; ///< a part of the locked object
    int lockedTextureSlot_ = NoSlot;
    bool transformChanged_ = false;
    std::thread::id holder_;
};

inline TransformLock transformLock;

} // namespace vek
