/*
 * Finds the object that an id or a name stands for and makes it current. Calls enter through
 * `selectById` and `selectByName`: a kind that means containers goes through the global lists of
 * texture sets and documents, and other kinds go to a `Lookup`, which searches the document, scene
 * or texture set current when the call began. A search that ends in `select` writes its result to
 * the record even when it is null, so a miss deselects. Where the container to search is itself
 * missing, the call is reported, or quietly answered with a fallback.
 */
#include "api/state_lookup.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "media/wave_bank.h"
#include "render/material.h"
#include "render/mesh.h"
#include "render/shader_set.h"
#include "render/texture_set.h"
#include "script/current_state.h"
#include "world/camera.h"
#include "world/finders.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/particle_emitter.h"
#include "world/particle_system.h"
#include "world/position_path.h"
#include "world/scene.h"

namespace vek::api {

namespace {

constexpr const char* ParticleCall = "state(cPARTICLE, ...)";
constexpr const char* EmitterCall = "state(cEMIT, ...)";

/// One call's search for an object. Its operations return the script's results.
class Lookup {
public:
    /// `fallback` is the result when nothing is searched.
    Lookup(Args args, Kind kind, int fallback) : args_(args), kind_(kind), fallback_(fallback) {}

    int byId(int id) const;
    int byName(std::string_view name) const;

private:
    int particlesById(int id) const;
    int particlesByName(std::string_view name) const;
    int nodeById(int id) const;

    // A miss is answered with false, which keeps it apart from the fallback number of a search
    // that never took place.
    int idOrFalse(const NumberedObject* object) const {
        return object ? args_.results(object->id()) : args_.results(false);
    }
    // Stores null as well, so after a miss nothing of this kind is current. The slot is used
    // without a test, so only kinds that have one in the record may come here.
    int select(NumberedObject* found) const {
        CurrentState::record().slot(kind_)->set(found);
        return idOrFalse(found);
    }
    int skip() const { return args_.results(fallback_); }
    int noDocument(const char* what) const {
        reportMissing("state", what, "a 3D container");
        return skip();
    }
    int noScene(const char* what) const {
        reportMissing("state", what, "a scene");
        return skip();
    }

    Args args_;
    Kind kind_;
    int fallback_;
    // Read once, when the lookup is built, and held as plain pointers: a `Lookup` must not outlive
    // the call that made it.
    const Document3D* document_ = CurrentState::document();
    const Scene* scene_ = CurrentState::scene();
    const TextureSet* textures_ = CurrentState::textureSet();
};

int Lookup::byId(int id) const {
    switch (kind_) {
    // A mesh id without a document is no error, unlike the three kinds below: it clears the
    // current mesh and returns false.
    case Kind::Mesh: return select(document_ ? document_->findMeshById(id) : nullptr);
    case Kind::Camera: return document_ ? select(document_->findCameraById(id)) : noDocument("camera");
    case Kind::Material: return document_ ? select(document_->findMaterialById(id)) : noDocument("material");
    case Kind::Scene: return document_ ? select(document_->findSceneById(id)) : noDocument("scene");
    // Without a document the current path stays and the script gets its own id back: asking for 7
    // returns 7.
    case Kind::Path: return document_ ? select(document_->findPathById(id)) : skip();
    case Kind::Texture:
        // The result does not tell whether the texture was found. With or without a match the
        // script gets back the id it passed, because `selectById` made that the fallback.
        if (textures_) CurrentState::setTexture(textures_->findTextureById(id));
        return skip();
    case Kind::ParticleSystem:
    case Kind::Emitter: return particlesById(id);
    case Kind::Placeholder: return scene_ ? nodeById(id) : noScene("placeholder");
    case Kind::MeshPlaceholder:
        if (!scene_) return noScene("mesh-placeholder");
        // The current scene is asked first. If it yields no mesh node for the id, the finder that
        // is not tied to this scene has the last word, and its result is selected even when null.
        if (MeshPlaceholder* node = MeshPlaceholder::from(scene_->findNodeById(id))) return select(node);
        return select(findMeshPlaceholderById(id));
    case Kind::LightPlaceholder:
        return scene_ ? select(LightPlaceholder::from(scene_->findNodeById(id))) : noScene("light-placeholder");
    default: return skip();
    }
}

// Needs a scene, which `byId` has checked. A scene node wins over a document camera with the same
// id. It goes through `selectNode` instead of `select`, so that the current mesh node or light
// follows the node.
int Lookup::nodeById(int id) const {
    Placeholder* node = scene_->findNodeById(id);
    if (!node && document_) node = document_->findCameraById(id);
    selectNode(node);
    return idOrFalse(node);
}

// A current scene settles the search: an id it lacks is not looked for in the document. With
// neither of them the call is reported and gives no result, not even the fallback.
int Lookup::particlesById(int id) const {
    constexpr const char* Needed = "a scene or a 3D container";
    if (kind_ == Kind::ParticleSystem) {
        if (scene_) return select(scene_->findParticleSystemById(id));
        if (document_) return select(document_->findParticleSystemById(id));
        reportMissing(ParticleCall, "particle-system", Needed);
    } else {
        if (scene_) return select(scene_->findEmitterById(id));
        if (document_) return select(document_->findEmitterById(id));
        reportMissing(EmitterCall, "particle-emitter", Needed);
    }
    return 0;
}

// The fallback is 0 here, so a texture or path name without its container returns 0. A texture
// goes through `select`, so unlike the search by id this one returns false for a miss.
int Lookup::byName(std::string_view name) const {
    switch (kind_) {
    case Kind::Mesh: return document_ ? select(document_->findMesh(name)) : noDocument("mesh by name");
    case Kind::ShaderSet: return select(ShaderSet::find(name));
    case Kind::Camera: return document_ ? select(document_->findCamera(name)) : noDocument("camera by name");
    case Kind::Material: return document_ ? select(document_->findMaterial(name)) : noDocument("material by name");
    case Kind::Scene: return document_ ? select(document_->findScene(name)) : noDocument("scene by name");
    case Kind::Texture: return textures_ ? select(textures_->findTexture(name)) : skip();
    case Kind::Path: return document_ ? select(document_->findPath(name)) : skip();
    case Kind::ParticleSystem:
    case Kind::Emitter: return particlesByName(name);
    default: return skip();
    }
}

// After a report the selection is untouched, and the result is the id of the object that is still
// current, or false.
int Lookup::particlesByName(std::string_view name) const {
    constexpr const char* Needed = "a scene or 3D container";
    if (kind_ == Kind::ParticleSystem) {
        if (scene_) return select(scene_->findParticleSystem(name));
        if (document_) return select(document_->findParticleSystem(name));
        reportMissing(ParticleCall, "particle-system by name", Needed);
        return idOrFalse(CurrentState::particleSystem());
    }
    // Emitters are searched by name in a scene only. A document does not help, so when there is
    // one the message asks for just a scene.
    if (scene_) return select(scene_->findEmitter(name));
    reportMissing(EmitterCall, "particle-emitter by name", document_ ? "a scene" : Needed);
    return idOrFalse(CurrentState::emitter());
}

bool meansContainers(Kind kind) {
    return kind == Kind::ResourceGroup || StateCode(kind) == StateCode::AllContainers;
}

/// Of several that match, the newest stays selected.
void selectContainers(const auto& matches) {
    for (const Ref<TextureSet>& set : TextureSet::all())
        if (matches(*set)) CurrentState::setTextureSet(set.get());
    for (const std::unique_ptr<Document3D>& document : Document3D::all())
        if (matches(*document)) CurrentState::setDocument(document.get());
}

} // namespace

// For containers the result is the id passed in, found or not, and without a match the current
// ones stay. Wave banks are reached by id only; the search by name leaves them out.
int selectById(Args args, Kind kind, int id) {
    if (!meansContainers(kind)) return Lookup(args, kind, id).byId(id);
    selectContainers([&](const NumberedObject& container) { return container.id() == id; });
    if (WaveBank* bank = WaveBankList::findById(id)) CurrentState::setWaveBank(bank);
    return args.results(id);
}

int selectByName(Args args, Kind kind, std::string_view name) {
    if (!meansContainers(kind)) return Lookup(args, kind, 0).byName(name);
    selectContainers([&](const NamedObject& container) { return container.isNamed(name); });
    return args.results(0);
}

// A node that is neither a mesh node nor a light changes the current node alone. Selecting a light
// likewise keeps the current mesh node, so the three slots may hold different nodes.
void selectNode(Placeholder* node) {
    CurrentState::setPlaceholder(node);
    if (MeshPlaceholder* meshNode = MeshPlaceholder::from(node)) CurrentState::setMeshPlaceholder(meshNode);
    if (LightPlaceholder* light = LightPlaceholder::from(node)) CurrentState::setLightPlaceholder(light);
}

// With "state", "camera" and "a 3D container" the text reads: invalid call to 'state' (trying to
// set camera without having a 3D container in the state).
void reportMissing(const char* call, const char* what, const char* needed) {
    invalidCall(
        format("invalid call to '%s' (trying to set %s without having %s in the state) - ", call, what, needed));
}

} // namespace vek::api
