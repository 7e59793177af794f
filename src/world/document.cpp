/*
 * Keeps the list that owns all documents, and in each document the catalogues of what it holds.
 * Objects enter through the add methods and are found by id or name; materials and meshes also
 * have approximate searches for names that do not match exactly. The chain and resolve methods
 * connect objects by what is present when they are called, so they belong after loading. Deleting
 * a document releases its hold on everything in its catalogues.
 */
#include "world/document.h"

#include "render/material.h"
#include "render/mesh.h"
#include "script/current_state.h"
#include "world/camera.h"
#include "world/finders.h"
#include "world/parent_links.h"
#include "world/particle_emitter.h"
#include "world/particle_system.h"
#include "world/position_path.h"
#include "world/scene.h"

namespace vek {
namespace {

/// Shorter names take no part in the approximate searches.
constexpr size_t ShortestFuzzyName = 2;

std::vector<std::unique_ptr<Document3D>> documents;

// The links are pruned after the documents are gone, since only then is it settled which nodes
// went with them.
void deleteDocuments(FunctionRef<bool(const Document3D&)> isDoomed) {
    std::erase_if(documents, [&](const auto& document) { return isDoomed(*document); });
    ParentLinks::prune();
}

// "Wheel 01" becomes "Wheel". For a name of digits alone nothing is found, and npos + 1 wraps to
// 0, which gives an empty name.
std::string_view withoutFinalDigits(std::string_view name) {
    return name.substr(0, name.find_last_not_of("0123456789 ") + 1);
}

/// Also takes off a dot that is followed by only the last letters of the extension, or by nothing.
std::string_view withoutMaterialExtension(std::string_view name) {
    // "rock.qzmat", "rock.mat" and "rock." all become "rock", while "rock.png" stays whole. Case
    // counts here, so "rock.QZMAT" stays whole too.
    const size_t dot = name.rfind('.');
    return dot != name.npos && std::string_view("qzmat").ends_with(name.substr(dot + 1)) ? name.substr(0, dot) : name;
}

} // namespace

// Defined here, as is the destructor, because the catalogues' pointers need the full types, which
// the header only declares.
Document3D::Document3D() = default;

Document3D::~Document3D() {
    // The members are destroyed after this body, so the watchers let go while the catalogues are
    // still whole.
    dropWatchers();
}

Document3D& Document3D::create(int group, std::string_view name) {
    // The list holds pointers, so the returned reference stays good when the list grows.
    Document3D& document = *documents.emplace_back(std::unique_ptr<Document3D>(new Document3D));
    document.setGroup(group);
    document.setName(name);
    CurrentState::setDocument(&document);
    return document;
}

const std::vector<std::unique_ptr<Document3D>>& Document3D::all() {
    return documents;
}

void Document3D::deleteGroup(int group) {
    deleteDocuments([&](const Document3D& document) { return document.group() == group; });
    CurrentState::setDocument(nullptr);
}

void Document3D::deleteAll() {
    deleteDocuments([](const Document3D&) { return true; });
}

void Document3D::onDeviceResetAll() {
    for (const auto& document : documents)
        for (const auto& material : document->materials_) material->restoreTrail();
}

// The catalogue takes over the reference it is given. If another object already has the same id, a
// search by id goes on finding the earlier one.
Material& Document3D::addMaterial(Ref<Material> material) {
    return materials_.add(std::move(material));
}

Mesh& Document3D::addMesh(Ref<Mesh> mesh) {
    return meshes_.add(std::move(mesh));
}

Scene& Document3D::addScene(std::unique_ptr<Scene> scene) {
    return scenes_.add(std::move(scene));
}

Camera& Document3D::addCamera(Ref<Camera> camera) {
    return cameras_.add(std::move(camera));
}

PositionPath& Document3D::addPath(Ref<PositionPath> path) {
    return paths_.add(std::move(path));
}

ParticleSystem& Document3D::addParticleSystem(Ref<ParticleSystem> system) {
    return particleSystems_.add(std::move(system));
}

ParticleEmitter& Document3D::addEmitter(Ref<ParticleEmitter> emitter) {
    return emitters_.add(std::move(emitter));
}

// The last material moves into the gap: A, B, C, D without B becomes A, D, C. Links made by
// `chainMaterials` are not renewed here.
bool Document3D::removeMaterial(const Material& material) {
    return materials_.remove(material);
}

Material* Document3D::findMaterial(std::string_view name) const {
    if (Material* material = findMaterialExact(name)) return material;
    if (Material* material = findMaterialByFileName(name)) return material;
    Material* best = nullptr;
    size_t bestLength = 0;
    for (const auto& material : materials_) {
        // The extensions come off first, or any two names with ".qzmat" would already share an
        // ending of six characters.
        const size_t length = commonEnding(withoutMaterialExtension(material->name()), withoutMaterialExtension(name));
        // A tie keeps the earlier material, and a length of 0 never wins. One common last letter
        // is therefore enough for a match, and a caller who needs the very name should use
        // `findMaterialExact`.
        if (length > bestLength) best = material.get(), bestLength = length;
    }
    return best;
}

// The catalogue copies a name into its index at the first search by name after the object was
// added. A later change of name goes unnoticed until a removal clears the index.
Material* Document3D::findMaterialExact(std::string_view name) const {
    return materials_.findByName(name);
}

Material* Document3D::findMaterialByFileName(std::string_view name) const {
    if (name.size() < ShortestFuzzyName) return nullptr;
    for (const auto& material : materials_) {
        if (material->name().size() < ShortestFuzzyName) break;
        if (equalsIgnoreCase(fileNamePart(material->name()), fileNamePart(name))) return material.get();
    }
    return nullptr;
}

Material* Document3D::findMaterialById(int id) const {
    return materials_.findById(id);
}

Mesh* Document3D::findMesh(std::string_view name) const {
    return meshes_.findByName(name);
}

Mesh* Document3D::findMeshFuzzy(std::string_view name) const {
    // "Wheel01" finds "wheel 2", as both come down to the same stem. The length is checked on the
    // stem, so "A1" finds nothing.
    const std::string_view stem = withoutFinalDigits(name);
    if (stem.size() < ShortestFuzzyName) return nullptr;
    for (const auto& mesh : meshes_)
        if (equalsIgnoreCase(withoutFinalDigits(mesh->name()), stem)) return mesh.get();
    return nullptr;
}

Mesh* Document3D::findMeshById(int id) const {
    return meshes_.findById(id);
}

Scene* Document3D::findScene(std::string_view name) const {
    return scenes_.findByName(name);
}

Scene* Document3D::findSceneById(int id) const {
    return scenes_.findById(id);
}

Camera* Document3D::findCamera(std::string_view name) const {
    return cameras_.findByName(name);
}

Camera* Document3D::findCameraById(int id) const {
    return cameras_.findById(id);
}

PositionPath* Document3D::findPath(std::string_view name) const {
    return paths_.findByName(name);
}

PositionPath* Document3D::findPathById(int id) const {
    return paths_.findById(id);
}

ParticleSystem* Document3D::findParticleSystem(std::string_view name) const {
    return particleSystems_.findByName(name);
}

ParticleEmitter* Document3D::findEmitter(std::string_view name) const {
    return emitters_.findByName(name);
}

// The scenes are asked first, so their system wins over one in the document's own catalogue with
// the same id. The search by name looks in that catalogue alone.
ParticleSystem* Document3D::findParticleSystemById(int id) const {
    for (const auto& scene : scenes_)
        if (ParticleSystem* system = scene->findParticleSystemById(id)) return system;
    return particleSystems_.findById(id);
}

ParticleEmitter* Document3D::findEmitterById(int id) const {
    for (const auto& scene : scenes_)
        if (ParticleEmitter* emitter = scene->findEmitterById(id)) return emitter;
    return emitters_.findById(id);
}

void Document3D::chainMaterials() {
    // Starting at 1 makes this do nothing for an empty catalogue or a single material. Of A, B, C,
    // A gets B and B gets C; the link of C is not touched.
    for (size_t index = 1; index < materials_.size(); ++index)
        materials_[index - 1]->setNextMaterial(materials_[index]);
}

void Document3D::resolveMaterialLinks() {
    // The search goes beyond this document, so a link can lead to a material of another one,
    // provided that it has been loaded by now.
    for (const auto& material : materials_)
        material->resolveLink([](std::string_view name) { return findMaterialAnywhere(name); });
}

void Document3D::resolveSkies() {
    for (const auto& scene : scenes_) scene->resolveSky();
}

} // namespace vek
