/*
 * Sends the script's general object functions on to the functions that do the work. The first
 * argument selects the target, as a kind or as a code, and targets that take arguments get the
 * whole list, so their own parameters start at 2. For a selector without a case, making, copying,
 * freeing and reading answer `Declined`, `set3d` turns to the device states, and `add` reports an
 * invalid call.
 */
#include "api/world_api.h"

#include "api/camera_api.h"
#include "api/codes.h"
#include "api/device_api.h"
#include "api/document_api.h"
#include "api/effect_api.h"
#include "api/helpers.h"
#include "api/light_api.h"
#include "api/material_api.h"
#include "api/mesh_api.h"
#include "api/mesh_node_api.h"
#include "api/name_api.h"
#include "api/node_api.h"
#include "api/particle_api.h"
#include "api/path_api.h"
#include "api/scene_api.h"
#include "api/texture_api.h"
#include "script/script_host.h"

namespace vek::api {

int new3d(Args args) {
    switch (args.kind(1)) {
    case Kind::Document: return newDocument(args);
    case Kind::TextureSet: return newTextureSet(args);
    case Kind::RenderTexture: return newRenderTexture(args);
    case Kind::EnvironmentMap: return newEnvironmentMap(args);
    case Kind::Mesh: return newMesh(args);
    case Kind::Material: return newMaterial(args);
    case Kind::Camera: return newCamera(args);
    case Kind::Scene: return newScene(args);
    case Kind::Path: return newPathOrKey(args);
    case Kind::Placeholder: return newNode(args);
    case Kind::MeshPlaceholder: return newMeshNode(args);
    case Kind::Light:
    case Kind::LightPlaceholder: return newLight(args);
    case Kind::ParticleSystem: return newParticleSystem(args);
    // The names cross over here: `Emitter` leads to `newParticle`, and `EmitterObject` to
    // `newEmitter`.
    case Kind::Emitter: return newParticle(args);
    case Kind::EmitterObject: return newEmitter(args);
    default: return Declined;
    }
}

// Covers fewer kinds than `new3d`. Documents, meshes, texture sets and particle systems, among
// others, can be made but are declined here.
int copy3d(Args args) {
    switch (args.kind(1)) {
    case Kind::Material: return copyMaterial(args);
    case Kind::Camera: return copyCamera(args);
    case Kind::Scene: return copyScene(args);
    case Kind::Path: return copyPath(args);
    case Kind::Placeholder: return copyNode(args);
    case Kind::MeshPlaceholder: return copyMeshNode(args);
    case Kind::Light:
    case Kind::LightPlaceholder: return copyLight(args);
    case Kind::EmitterObject: return copyEmitter(args);
    default: return Declined;
    }
}

int free3d(Args args) {
    switch (args.kind(1)) {
    case Kind::Material: return freeMaterial();
    // Takes no arguments, because it frees whichever texture is current. The script has to select
    // it first.
    case Kind::Texture: return freeTexture();
    case Kind::ResourceGroup: return freeResourceGroup(args);
    case Kind::ParticleSystem: return freeParticles(args);
    default: return Declined;
    }
}

int get3d(Args args) {
    // Read as a `GetCode`, not as a `Kind` as in the functions above, so a new entry belongs in
    // that enum.
    switch (args.code<GetCode>(1)) {
    case GetCode::Name: return getName(args);
    case GetCode::Snapshot: return getSnapshot(args);
    case GetCode::Camera: return getCamera(args);
    case GetCode::Material: return getMaterial(args);
    case GetCode::Path: return getPath(args);
    case GetCode::Effect: return getEffectParameter(args);
    case GetCode::ShadowSupport: return getShadowSupport(args);
    case GetCode::Node: return getNode(args);
    case GetCode::SoundNode: return getSoundNode(args);
    case GetCode::MeshNode: return getMeshNode(args);
    case GetCode::Light:
    case GetCode::LightNode: return getLight(args);
    case GetCode::SceneTable:
    case GetCode::NodeTable:
    case GetCode::MeshTable:
    case GetCode::MeshNodeTable:
    case GetCode::LightTable:
    // Six codes share this target. It can still tell them apart, since argument 1 reaches it
    // unchanged.
    case GetCode::LightNodeTable: return getScriptTable(args);
    case GetCode::NodeSphere:
    case GetCode::MeshNodeSphere:
    case GetCode::LightSphere: return getBoundingSphere(args);
    default: return Declined;
    }
}

int set3d(Args args) {
    switch (args.code<SetCode>(1)) {
    case SetCode::Material: return setMaterial(args);
    case SetCode::Camera: return setCamera(args);
    case SetCode::Scene: return setScene(args);
    case SetCode::Texture: return setTexture(args);
    case SetCode::MeshData: return setMeshData(args);
    case SetCode::Effect: return setEffectParameter(args);
    case SetCode::Node:
    case SetCode::SoundNode:
    case SetCode::Mesh:
    // Plain nodes, sound nodes and meshes are set by the same function as mesh nodes, with the
    // code left in argument 1 to distinguish them.
    case SetCode::MeshNode: return setMeshNode(args);
    case SetCode::Shadow: return setShadow(args);
    case SetCode::CollisionOnly: return setCollisionOnly(args);
    case SetCode::LightNode: return setLight(args);
    case SetCode::Parent: return setParent(args);
    case SetCode::Snapshot: return setSnapshot(args);
    case SetCode::ParticleSystem: return setParticleSystem(args);
    case SetCode::Emitter: return setEmitter(args);
    // Not an error: whatever has no case above is taken for a device state. A new `SetCode`
    // therefore needs its own case, or it ends up there.
    default: return setDeviceState(args);
    }
}

int add(Args args) {
    // The same argument is read in two ways. The code for a target chain has to be tested first,
    // or it would go to `addToScene` as a kind. Chaining does nothing, and reports nothing, when
    // the current texture is no render texture.
    if (args.code<AddCode>(1) == AddCode::TargetChain) chainRenderTexture();
    else if (!addToScene(args.kind(1)))
        invalidCall("invalid call to 'add' (unknown first parameter) - " + ScriptHost::traceback() + " -> ");
    return 0;
}

} // namespace vek::api
