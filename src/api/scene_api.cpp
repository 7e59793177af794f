/*
 * Creates, copies and configures scenes for scripts and puts current objects into them. The
 * document owns a scene; CurrentState merely points to the one that later calls work on.
 */
#include "api/scene_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "script/current_state.h"
#include "world/finders.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/particle_system.h"
#include "world/scene.h"

namespace vek::api {

namespace {

int createScene(Args args, const Watch<Scene>& source) {
    const std::string_view name = nameArgument(args, 2);
    Document3D* document = CurrentState::document();
    if (!document) return Declined;
    auto scene = std::make_unique<Scene>();
    if (source) scene->copyFrom(*source);
    scene->setName(name);
    // The move leaves `scene` empty, so from here on the reference from the document is used.
    Scene& added = document->addScene(std::move(scene));
    CurrentState::setScene(&added);
    return args.results(added.id());
}

void link(Scene& scene, Args args) {
    // A number is looked up as an id, anything else as a name. If nothing is found, the old link
    // stays.
    Scene* other = args.isNumber(3) ? findSceneByIdAnywhere(args.integer(3)) : findSceneAnywhere(args.text(3));
    if (other) scene.setLinkedScene(other);
}

void setSorting(DrawOptions& options, Args args) {
    options.sortAll = args.flag(3);
    // With any count but four, the order of back faces stays as it was.
    if (args.count() == 4) options.backFacesFirst = args.flag(4);
}

void buildTrees(Scene& scene, Args args) {
    // Scripts give objects before depth, twice. Arguments 3 to 6 of 10, 4, 20, 6 set depth 4 with
    // 10 objects, then depth 6 with 20. With another count the trees are built with the limits
    // already set.
    if (args.count() == 6)
        scene.setTreeLimits({.depth = args.integer(4), .objects = args.integer(3)},
                            {.depth = args.integer(6), .objects = args.integer(5)});
    scene.buildTrees();
}

// T is deduced from both parameters and must agree, so the type of the slot's pointer has to be
// exactly the one that the Scene method takes.
template <class T> void addIfCurrent(T* object, void (Scene::*add)(T&)) {
    if (Scene* scene = CurrentState::scene(); scene && object) (scene->*add)(*object);
}

} // namespace

int newScene(Args args) {
    return createScene(args, nullptr);
}

int copyScene(Args args) {
    Scene* source = CurrentState::scene();
    return source ? createScene(args, source) : Declined;
}

int setScene(Args args) {
    Scene* scene = CurrentState::scene();
    if (!scene) return 0;
    switch (args.code<SceneCode>(2)) {
    case SceneCode::Ambient: scene->setAmbient(args.rgb(3)); return 0;
    case SceneCode::Background: scene->setBackground(args.rgb(3)); return 0;
    case SceneCode::Sky:
        if (MeshPlaceholder* node = CurrentState::meshPlaceholder()) scene->setSkyNode(node);
        return 0;
    case SceneCode::Link: link(*scene, args); return 0;
    case SceneCode::Sorting: setSorting(scene->drawOptions(), args); return 0;
    case SceneCode::Trees: buildTrees(*scene, args); return 0;
    default: return Declined;
    }
}

// True means that the kind is handled, even if there was no scene or object and nothing was added.
bool addToScene(Kind kind) {
    switch (kind) {
    case Kind::Placeholder: addIfCurrent(CurrentState::placeholder(), &Scene::addNode); return true;
    case Kind::MeshPlaceholder: addIfCurrent(CurrentState::meshPlaceholder(), &Scene::addMeshNode); return true;
    case Kind::Light:
    case Kind::LightPlaceholder: addIfCurrent(CurrentState::lightPlaceholder(), &Scene::addLightNode); return true;
    case Kind::ParticleSystem: addIfCurrent(CurrentState::particleSystem(), &Scene::addParticleSystem); return true;
    default: return false;
    }
}

} // namespace vek::api
