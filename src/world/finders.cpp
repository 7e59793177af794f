/*
 * Looks things up across all open documents by asking each in turn until one gives a result. One
 * template holds that walk, and the public functions supply the member function or lambda to ask
 * with. Node lookups go through the scenes of each document and take two steps, first the scene
 * and then the node in it. The results are plain pointers to objects that the documents hold.
 */
#include "world/finders.h"

#include "world/mesh_placeholder.h"
#include "world/scene.h"

#include <functional>

namespace vek {
namespace {

/// The first result that is not null.
template <class Finder, class Key> auto inAnyDocument(Finder find, Key key) {
    // The finder must return a pointer. Starting from null covers the case of no documents.
    std::invoke_result_t<Finder, Document3D&, Key> found = nullptr;
    for (const auto& document : Document3D::all())
        if ((found = std::invoke(find, *document, key))) break;
    return found;
}

Scene* sceneThatHolds(Placeholder* (Scene::*find)(int) const, int key) {
    // The key is captured; the unnamed int is there to fit the way inAnyDocument() calls its
    // finder.
    const auto search = [&](const Document3D& document, int) -> Scene* {
        for (const auto& scene : document.scenes())
            if (std::invoke(find, *scene, key)) return scene.get();
        return nullptr;
    };
    return inAnyDocument(search, key);
}

} // namespace

Material* findMaterialAnywhere(std::string_view name) {
    // Each kind of match gets its own pass over all documents. An exact match in the third
    // document thus beats a file name match in the first, which one combined pass would return
    // instead.
    for (const auto find :
         {&Document3D::findMaterialExact, &Document3D::findMaterialByFileName, &Document3D::findMaterial})
        if (Material* material = inAnyDocument(find, name)) return material;
    return nullptr;
}

Document3D* documentOfMaterial(int id) {
    // The lambda turns a found material into the document around it, so that the shared walk can
    // stop there.
    return inAnyDocument(
        [](Document3D& document, int id) { return document.findMaterialById(id) ? &document : nullptr; }, id);
}

Mesh* findMeshAnywhere(std::string_view name) {
    Mesh* mesh = findMeshAnywhereExact(name);
    return mesh ? mesh : inAnyDocument(&Document3D::findMeshFuzzy, name);
}

Mesh* findMeshAnywhereExact(std::string_view name) {
    return inAnyDocument(&Document3D::findMesh, name);
}

Scene* findSceneAnywhere(std::string_view name) {
    return inAnyDocument(&Document3D::findScene, name);
}

Scene* findSceneByIdAnywhere(int id) {
    return inAnyDocument(&Document3D::findSceneById, id);
}

ParticleSystem* findParticleSystemAnywhere(std::string_view name) {
    return inAnyDocument(&Document3D::findParticleSystem, name);
}

ParticleEmitter* findEmitterAnywhere(std::string_view name) {
    return inAnyDocument(&Document3D::findEmitter, name);
}

Scene* sceneOfNode(int id) {
    return sceneThatHolds(&Scene::findNodeById, id);
}

Placeholder* findNodeByIdAnywhere(int id) {
    const Scene* scene = sceneOfNode(id);
    return scene ? scene->findNodeById(id) : nullptr;
}

MeshPlaceholder* findMeshPlaceholderById(int id) {
    return MeshPlaceholder::from(findNodeByIdAnywhere(id));
}

Placeholder* findPlaceholderByFileId(int fileId) {
    // Ids from the file are searched separately from the node ids used above, with the same two
    // steps.
    const Scene* scene = sceneThatHolds(&Scene::findNodeByFileId, fileId);
    return scene ? scene->findNodeByFileId(fileId) : nullptr;
}

} // namespace vek
