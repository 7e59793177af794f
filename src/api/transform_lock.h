#pragma once

#include "base/object.h"
#include "base/transform.h"

#include <optional>
#include <thread>

namespace vek {

class Material;
class Placeholder;

/// The edit that a script has open between `lock` and `unlock`. It ends by itself when its object is freed.
class TransformLock {
public:
    bool isHeld() const { return bool(edit_.lockedObject); }
    bool isHeldByAnotherThread() const { return isHeld() && edit_.holder != std::this_thread::get_id(); }

    void lockLocal(Placeholder& node);
    /// For reading: a commit computes the world transform anew from the local one.
    void lockWorld(Placeholder& node);
    void lockMaterial(Material& material);
    void lockTextureTransform(Material& material, int slot);
    /// Commits the edit, if there is one.
    void unlock();

    /// Null unless a transform is locked.
    const Transform* currentTransform() const { return isHeld() ? edit_.currentTransform : nullptr; }
    /// The same, for a change.
    Transform* edit();

    /// Puts this thread's open edit aside, so that another thread may lock while this one waits in the middle of it.
    void setAside();
    /// Brings back what `setAside` put aside, if anything, after committing whatever edit the other thread left open.
    /// An edit whose object has been freed meanwhile comes back as none.
    void takeUp();

private:
    static constexpr int NoSlot = 255;

    struct Edit {
        Watch<EnableFlag> lockedObject;
        Placeholder* lockedNode = nullptr;     ///< the locked object, when its own transform is locked
        Transform* currentTransform = nullptr; ///< a part of the locked object
        int lockedTextureSlot = NoSlot;
        bool transformChanged = false;
        bool enabled = false; ///< the lock called the object's `enable`
        std::thread::id holder;
    };

    void take(EnableFlag& object, Transform* transform, bool enables, int textureSlot = NoSlot);

    Edit edit_;
    std::optional<Edit> aside_;
};

inline TransformLock transformLock;

} // namespace vek
