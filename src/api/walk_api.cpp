/*
 * Walks over the objects that a script's code asks for, makes them current one after another and
 * calls the script's function by name. `forevery` builds a `Walk`, whose `run` goes through a
 * global list of containers or through the scene and document that were current at the start. The
 * `over` methods filter, and `visit` and `visitNode` select the object before the callback, which
 * finds it in the record. Since callbacks may free things, the walk holds its containers by
 * `Watch` and copies lists into watches before the first visit.
 */
#include "api/walk_api.h"

#include "api/codes.h"
#include "api/state_lookup.h"
#include "base/scoped.h"
#include "media/wave_bank.h"
#include "render/material.h"
#include "render/mesh.h"
#include "render/texture_set.h"
#include "script/current_state.h"
#include "world/document.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/particle_emitter.h"
#include "world/particle_system.h"
#include "world/position_path.h"
#include "world/scene.h"

namespace vek::api {

namespace {

constexpr auto Any = [](const auto&) { return true; };

/// Visits the wanted objects that the list holds now, as far as they still live when their turn comes.
template <class List> void forEachSurvivor(const List& list, const auto& wanted, const auto& visit) {
    using Object = std::remove_reference_t<decltype(**list.begin())>;
    // Nested walks stack their objects here, so that no walk allocates once the first has.
    thread_local std::vector<Watch<Object>> waiting;
    // Marks where this walk's part of the stack begins. If an outer walk holds entries 0 to 2, a
    // nested walk that shares the vector starts at 3 and cuts it back to 3 when it ends.
    const size_t first = waiting.size();
    const ScopeExit unstack([first] { waiting.resize(first); });
    for (const auto& object : list)
        if (wanted(*object)) waiting.emplace_back(object.get());
    // Goes by index up to a fixed end, because a nested walk may grow the vector, which would
    // invalidate iterators. The watch is read only when its turn comes, so an object freed by an
    // earlier callback is passed over.
    for (size_t i = first, end = waiting.size(); i < end; ++i)
        if (Object* object = waiting[i].get()) visit(*object);
}

// True for modes 256 to 511: the division drops the low eight bits, so 300 gives 1 and 512 gives
// 2.
bool isMarkedForWalks(const PositionPath& path) {
    return int(path.mode()) / 256 == 1;
}

/// One call of `forevery`. Its callback may create and free anything.
class Walk {
public:
    explicit Walk(Args args) : args_(args), callback_(args.text(2)) {}

    /// Returns whether there was something to visit.
    bool run();

private:
    void overScene(Scene& scene);
    void overDocument(const Document3D& document);
    void overSortedNodes(Mobility mobility);
    void overTouchingNodes(Scene& scene);
    void overInstances();

    // Sets only the current mesh node. The current node stays as it was, unlike in `visitNode`,
    // which goes through `selectNode`.
    void overMeshNodes(Scene& scene, const auto& wanted) {
        scene.forEachNode([&](Placeholder& node) {
            const MeshPlaceholder* meshNode = MeshPlaceholder::from(&node);
            if (meshNode && wanted(*meshNode)) visit(Kind::MeshPlaceholder, node);
        });
    }
    void over(Kind kind, const auto& list, const auto& wanted) {
        forEachSurvivor(list, wanted, [&](Watchable& object) { visit(kind, object); });
    }
    void overGroup(Kind kind, const auto& list) {
        // A missing or nil third argument means every group. The number 0 does not: it visits only
        // objects whose group is 0.
        const bool anyGroup = args_.type(3) == LUA_TNONE || args_.type(3) == LUA_TNIL;
        over(kind, list, [&](const ResourceGroupTag& tag) { return anyGroup || tag.group() == args_.integer(3); });
    }

    void visit(Kind kind, Watchable& object) {
        CurrentState::record().slot(kind)->set(&object);
        callBack();
    }
    void visitNode(Placeholder& node) {
        selectNode(&node);
        callBack();
    }
    void callBack() {
        // Set even without a callback, so an empty name turns the walk into a test for existence
        // that leaves the last object selected.
        found_ = true;
        if (!callback_.empty()) callGlobal(args_.state(), callback_);
    }
    WalkCode code() const { return args_.code<WalkCode>(1); }

    Args args_;
    std::string_view callback_;
    // Fixed at the start: a callback that selects another scene or document does not redirect the
    // walk, and one that frees them leaves null here.
    Watch<Scene> scene_ = CurrentState::scene();
    Watch<Document3D> document_ = CurrentState::document();
    bool found_ = false;
};

bool Walk::run() {
    switch (code()) {
    case WalkCode::Documents: overGroup(Kind::Document, Document3D::all()); break;
    case WalkCode::TextureSets: overGroup(Kind::TextureSet, TextureSet::all()); break;
    case WalkCode::WaveBanks: overGroup(Kind::WaveBank, WaveBankList::banks()); break;
    case WalkCode::Instances: overInstances(); break;
    default:
        // Both are tried, and each ignores the codes it does not list. The document is tested
        // after the scene's callbacks have run, as they may have freed it.
        if (scene_) overScene(*scene_);
        if (document_) overDocument(*document_);
    }
    return found_;
}

void Walk::overScene(Scene& scene) {
    switch (code()) {
    case WalkCode::Nodes: return scene.forEachNode([&](Placeholder& node) { visitNode(node); });
    case WalkCode::MeshNodes: return overMeshNodes(scene, Any);
    case WalkCode::Lights:
    case WalkCode::LightNodes:
        return scene.forEachNode([&](Placeholder& node) {
            if (node.kind() == NodeKind::Light) visit(Kind::LightPlaceholder, node);
        });
    case WalkCode::StaticNodes: return overSortedNodes(Mobility::Static);
    case WalkCode::DynamicNodes: return overSortedNodes(Mobility::Dynamic);
    case WalkCode::TouchingNodes: return overTouchingNodes(scene);
    case WalkCode::ParticleSystems: return over(Kind::ParticleSystem, scene.particleSystems(), Any);
    case WalkCode::Emitters: return over(Kind::Emitter, scene.emitters(), Any);
    default: return;
    }
}

void Walk::overDocument(const Document3D& document) {
    switch (code()) {
    case WalkCode::Materials: return over(Kind::Material, document.materials(), Any);
    case WalkCode::Scenes: return over(Kind::Scene, document.scenes(), Any);
    case WalkCode::Meshes: return over(Kind::Mesh, document.meshes(), Any);
    case WalkCode::Paths: return over(Kind::Path, document.paths(), isMarkedForWalks);
    default: return;
    }
}

void Walk::overSortedNodes(Mobility mobility) {
    const auto overKind = [&](NodeKind kind) {
        // Looks at `scene_` again for each pass, because a callback of the mesh pass may have
        // freed the scene before the lights' turn.
        if (!scene_) return;
        scene_->forEachNode(mobility, [&](Placeholder& node) {
            if (node.kind() == kind) visitNode(node);
        });
    };
    overKind(NodeKind::Mesh);
    // Puts `found_` back at the end of the method, so lights are visited but do not count: a scene
    // with two matching lights and no mesh node makes two calls and still returns false.
    const ScopedValue onlyMeshesCount(found_, found_);
    overKind(NodeKind::Light);
}

// Visits nothing without a current mesh node. Its box is copied at the start, so callbacks that
// move or reselect nodes do not change what is compared. The current node itself is not left out.
void Walk::overTouchingNodes(Scene& scene) {
    if (const MeshPlaceholder* current = CurrentState::meshPlaceholder())
        overMeshNodes(scene, [box = current->box()](const MeshPlaceholder& node) { return node.box().overlaps(box); });
}

void Walk::overInstances() {
    const Watch<Mesh> mesh = CurrentState::mesh();
    const auto inScene = [&](Scene& scene) {
        // The first test matters once a callback has freed the mesh: a null watch could otherwise
        // match nodes that have no mesh.
        overMeshNodes(scene, [&](const MeshPlaceholder& node) { return mesh && mesh == node.mesh(); });
    };
    if (scene_) inScene(*scene_);
    // The document's other scenes are searched only if the current scene had no instance and the
    // third argument asks for it.
    if (!found_ && args_.flag(3) && document_) forEachSurvivor(document_->scenes(), Any, inScene);
    // This walk alone reports calls, not selections.
    if (callback_.empty()) found_ = false;
}

} // namespace

int forevery(Args args) {
    return args.results(Walk(args).run());
}

} // namespace vek::api
