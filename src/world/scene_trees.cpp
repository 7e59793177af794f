// The half of `Scene` that indexes its nodes and answers questions about space.
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/scene.h"

namespace vek {

// The next serial lies beyond all entries, so every mesh and light is sorted anew by its flag.
void Scene::buildTrees() {
    build(nodes_.nextSerial());
}

void Scene::ensureTreesBuilt() {
    buildIfDue();
    if (!meshTree_.isBuilt()) buildTrees();
}

// If the build was asked for at serial 5, entries 0 to 4 are sorted by their flag, while 5 and
// later keep the mobility they have. The serial is passed by value because `deleteTrees` resets
// `buildDue_` on the way.
void Scene::buildIfDue() {
    if (buildDue_) build(*buildDue_);
}

// Goes from the nearest linked scene backwards and stops at the first that has a tree, since
// building that one covered the scenes behind it.
void Scene::build(NodeList::Serial sortBefore) {
    buildOwnTrees(sortBefore);
    for (Scene* scene : linkedScenes()) {
        if (scene->meshTree_.isBuilt()) break;
        scene->buildOwnTrees(scene->nodes_.nextSerial());
    }
}

// The order matters. The old lists are emptied before `enlist` refills them, and world transforms
// are refreshed before the trees and the light matching use the nodes' places. The static vector
// keeps its storage between builds, so this must not be entered again while it runs.
void Scene::buildOwnTrees(NodeList::Serial sortBefore) {
    static std::vector<Placeholder*> allNodes;
    allNodes.clear();
    deleteTrees();
    nodes_.forEach([&](NodeList::Entry& entry) {
        allNodes.push_back(entry.node.get());
        if (entry.node->kind() == NodeKind::Plain) return;
        if (entry.serial < sortBefore) entry.mobility = entry.node->isEnabled() ? Mobility::Dynamic : Mobility::Static;
        enlist(entry);
    });
    Placeholder::refreshWorlds(allNodes);

    // A depth of 0 means no tree. Queries then walk the node list instead.
    if (meshLimits_.depth != 0) meshTree_.build(staticMeshes_, meshLimits_);
    if (lightLimits_.depth != 0) lightTree_.build(staticLights_, lightLimits_);
    assignLights();
}

void Scene::deleteTrees() {
    // Whoever deletes the trees either builds new ones or has no nodes left, so the request is
    // settled either way.
    buildDue_.reset();
    meshTree_.clear();
    lightTree_.clear();
    staticMeshes_.clear();
    staticLights_.clear();
    dynamicMeshes_.clear();
    dynamicLights_.clear();
}

void Scene::enlist(const NodeList::Entry& entry) {
    const bool isMesh = entry.node->kind() == NodeKind::Mesh;
    // Entries marked as repeats stay out of the static lists but not out of the dynamic ones, so a
    // dynamic node can be visited more than once.
    if (entry.mobility == Mobility::Dynamic) {
        if (isMesh) dynamicMeshes_.push_back(entry.watch<MeshPlaceholder>());
        else dynamicLights_.push_back(entry.watch<LightPlaceholder>());
    } else if (entry.mobility == Mobility::Static && !entry.isRepeat) {
        (isMesh ? staticMeshes_ : staticLights_).push_back(entry.watch<Placeholder>());
    }
}

void Scene::assignLights() {
    // A mesh that has become dynamic finds the static lights anew in each frame, and must not have them twice.
    for (const auto& mesh : dynamicMeshes_) mesh->staticLights().clear();
    if (!meshTree_.isBuilt()) return;
    // Emptied first, or each build would append the same lights again.
    for (const auto& node : staticMeshes_) MeshPlaceholder::from(node.get())->staticLights().clear();
    for (const auto& light : staticLights_)
        meshTree_.queryBox(light->sphere().box(), [&](Placeholder& node) {
            // The box around a light's sphere reaches beyond it at the corners, so the spheres
            // decide.
            if (node.sphere().overlaps(light->sphere()))
                MeshPlaceholder::from(&node)->staticLights().push_back(light.as<LightPlaceholder>());
        });
}

// The marks end a ring of links: if A links to B, B to C and C back to B, the chain of A is B, C.
// They are taken off again before returning, so that other scenes can build their own chains.
std::span<Scene* const> Scene::linkedScenes() {
    chain_.clear();
    for (Scene* scene = linkedScene_.get(); scene && scene != this && !std::exchange(scene->inChain_, true);
         scene = scene->linkedScene_.get())
        chain_.push_back(scene);
    for (Scene* scene : chain_) scene->inChain_ = false;
    return chain_;
}

void Scene::forEachCandidate(FunctionRef<void(Octree::Visitor)> queryTree, MeshVisitor visit) {
    buildIfDue();
    const auto visitIfMesh = [&](Placeholder& node) {
        if (MeshPlaceholder* mesh = MeshPlaceholder::from(&node)) visit(*mesh);
    };
    // The node list holds the dynamic meshes too, so this path returns before they would be
    // visited a second time.
    if (!meshTree_.isBuilt()) return forEachNode(visitIfMesh);
    queryTree(visitIfMesh);
    for (const auto& mesh : dynamicMeshes_)
        if (mesh) visit(*mesh);
}

void Scene::cullNodes(const Frustum& frustum, MeshVisitor visit) {
    const auto cull = [&](Scene* scene) {
        scene->forEachCandidate([&](Octree::Visitor found) { scene->meshTree_.walkFrustum(frustum, found); }, visit);
    };
    // If A links to B and B to C, the order is C, B, A. This scene must come last for another
    // reason as well: a build that is due refills `chain_`, into which `linked` points.
    const auto linked = linkedScenes();
    std::for_each(linked.rbegin(), linked.rend(), cull);
    cull(this);
}

void Scene::forEachMeshNear(const Box3& box, MeshVisitor visit) {
    // The tree is asked with a wider box than the one given. The exact test below sorts out the
    // surplus, and also covers dynamic meshes, which come without any test of place.
    forEachCandidate([&](Octree::Visitor found) { meshTree_.queryBox(Sphere::around(box).box(), found); },
                     [&](MeshPlaceholder& mesh) {
                         if (mesh.sphere().overlapsBox(box)) visit(mesh);
                     });
}

void Scene::pick(const Segment& segment, FunctionRef<void(MeshPlaceholder&, float)> visit) {
    // The tree is passed by, so that a static node which has moved is found where it is now.
    const auto allStatic = [&](Octree::Visitor found) {
        for (const auto& node : staticMeshes_)
            if (node) found(*node);
    };
    forEachCandidate(allStatic, [&](MeshPlaceholder& mesh) {
        // The sphere test spares most meshes the matrix inverse and the walk through their faces.
        if (!segmentMeetsSphere(segment, mesh.sphere())) return;
        if (const auto distance = segmentHitsMesh(segment, mesh)) visit(mesh, *distance);
    });
}

// Being const, this runs no due build and uses the lists as they are.
void Scene::forEachLightOf(MeshPlaceholder& node, LightVisitor visit) const {
    const auto visitIfNear = [&](Placeholder& light) {
        if (light.sphere().overlaps(node.sphere())) visit(*LightPlaceholder::from(&light));
    };
    for (const auto& light : dynamicLights_)
        if (light) visitIfNear(*light);
    // An enabled mesh searches the light tree on each call, a disabled one relies on the list
    // matched at the last build. That build empties the lists of dynamic meshes, so the two
    // sources do not overlap for them.
    if (node.isEnabled()) lightTree_.queryBox(node.sphere().box(), visitIfNear);
    for (const auto& light : node.staticLights())
        if (light) visit(*light);
}

LightPlaceholder* Scene::firstDynamicLight() const {
    for (const auto& light : dynamicLights_)
        if (light) return light.get();
    return nullptr;
}

} // namespace vek
