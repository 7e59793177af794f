/*
 * Maps the code in a script's first argument to a hold: a pause of the GUI, a pause of the frames,
 * or the edit of one current object through the shared transformLock. lock takes the object from
 * CurrentState and hands it to a helper that starts the edit and gives the script the object's id.
 * The script then makes its changes and calls unlock to end the hold.
 */
#include "api/lock_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "api/transform_lock.h"
#include "gui/gui_thread.h"
#include "render/material.h"
#include "script/current_state.h"
#include "script/hand_offs.h"
#include "world/camera.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"

namespace vek::api {

namespace {

/// A thread that holds or releases another one may find that one in the middle of an edit, and must leave it be.
bool editIsOthers(Args args) {
    const auto code = args.code<LockCode>(1);
    return (code == LockCode::Dialogs || code == LockCode::Frames) && transformLock.isHeldByAnotherThread();
}

int lockLocal(Args args, Placeholder* node) {
    if (node) transformLock.lockLocal(*node);
    return args.results(node ? node->id() : 0);
}

// Without a node the script gets no value at all, whereas lockLocal gives it the id 0.
int lockWorld(Args args, Placeholder* node) {
    if (node) transformLock.lockWorld(*node);
    return node ? args.results(node->id()) : 0;
}

int lockMaterial(Args args) {
    Material* material = CurrentState::material();
    if (material) transformLock.lockMaterial(*material);
    return args.results(material ? material->id() : 0);
}

int lockTextureTransform(Args args) {
    // lock sends every code here that has no case of its own, so one that is also missing from
    // LockTextureCodes is reported as invalid.
    const std::optional<int> slot = indexOfCode(args, 1, LockTextureCodes);
    if (!slot) invalidCall("invalid call to 'lock' (invalid parameter) -> ");
    else if (Material* material = CurrentState::material()) transformLock.lockTextureTransform(*material, *slot);
    return args.results(0);
}

} // namespace

int lock(Args args) {
    // An edit held by the calling thread rules out a further lock, pauses included. Another
    // thread's edit still lets Dialogs and Frames through.
    if (transformLock.isHeld() && !editIsOthers(args))
        invalidCall("invalid call to 'lock' (something already is locked) -> ");
    switch (args.code<LockCode>(1)) {
    case LockCode::Dialogs: pauseGui(); return args.results(0);
    case LockCode::Frames: FramePause::request(); return args.results(0);
    case LockCode::Material: return lockMaterial(args);
    case LockCode::Node: return lockLocal(args, CurrentState::placeholder());
    case LockCode::MeshNode: return lockLocal(args, CurrentState::meshPlaceholder());
    case LockCode::LightNode: return lockLocal(args, CurrentState::lightPlaceholder());
    case LockCode::Camera: return lockLocal(args, CurrentState::camera());
    case LockCode::SoundNode: return lockLocal(args, CurrentState::soundPlaceholder());
    case LockCode::NodeWorld: return lockWorld(args, CurrentState::placeholder());
    case LockCode::MeshWorld:
    case LockCode::MeshNodeWorld: return lockWorld(args, CurrentState::meshPlaceholder());
    case LockCode::LightWorld:
    case LockCode::LightNodeWorld: return lockWorld(args, CurrentState::lightPlaceholder());
    case LockCode::CameraWorld: return lockWorld(args, CurrentState::camera());
    case LockCode::SoundNodeWorld: return lockWorld(args, CurrentState::soundPlaceholder());
    default: return lockTextureTransform(args);
    }
}

int unlock(Args args) {
    if (args.count() == 1) {
        if (args.code<LockCode>(1) == LockCode::Dialogs) resumeGui();
        else FramePause::release();
    }
    // Another thread's edit stays locked when this call only ends a pause; unlocking it here would
    // cut that edit short.
    if (!editIsOthers(args)) transformLock.unlock();
    return 0;
}

} // namespace vek::api
