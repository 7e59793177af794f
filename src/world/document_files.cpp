// The half of `Document3D` that reads files.
#include "base/data_archive.h"
#include "base/fatal.h"
#include "render/material.h"
#include "render/mesh.h"
#include "world/camera.h"
#include "world/document.h"
#include "world/particle_emitter.h"
#include "world/particle_system.h"
#include "world/position_path.h"
#include "world/scene.h"

#include <map>

namespace vek {
namespace {

constexpr std::string_view DocumentMagic = "vekqz3d";
constexpr std::string_view CompanionMagic = "qz3dmat";

/// The timer periods that particle systems start with, until their record gives them their own.
constexpr float EmbeddedSystemPeriod = 0;
constexpr float SystemFilePeriod = 120;

// Returns the holder again, so that naming can be nested inside the call that goes on to read or
// add the object.
template <class Holder> Holder named(Holder object, std::string_view name) {
    object->setName(name);
    return object;
}

/// A count and that many items. Only an impossible count, here or within an item, ends the reading.
bool readSection(ChunkFile& file, FunctionRef<void()> readItem) {
    // A count that could not be read becomes 0, so no item is tried; whether that was an error is
    // left to hasBadCount().
    const size_t count = file.readRecordCount().value_or(0);
    for (size_t index = 0; index < count && !file.hasBadCount(); ++index) readItem();
    return !file.hasBadCount();
}

/// An item stays as far as it could be read.
template <class Holder> Holder filled(Holder object, ChunkFile& file) {
    // The result of read() is dropped on purpose: a partly read object still joins the document,
    // and reading goes on.
    object->read(file);
    return object;
}

template <class T, class Holder> bool addFromArchive(Catalogue<T, Holder>& objects, Holder object) {
    // On failure the catalogue has not been touched, and the holder passed in goes away with this
    // call.
    if (!object->readFromArchive()) return false;
    objects.add(std::move(object));
    return true;
}

} // namespace

// The sections have no tags, so their order here is the format. Materials and meshes come before
// scenes because a mesh node looks up both by name while it is read. What was added before a
// failure stays in the document.
bool Document3D::read(ChunkFile& file) {
    if (!equalsIgnoreCase(file.readString(), DocumentMagic)) {
        fatalMessage("Invalid qz3D file: %s", name().c_str());
        return false;
    }
    file.read<int32_t>(); // flags without a meaning
    // The name is read as an argument of named(), which finishes before filled() reads the rest of
    // the record. The chain of && skips all later sections once one has met a bad count.
    return readSection(file, [&] { addMaterial(filled(named(makeRef<Material>(), file.readString()), file)); }) &&
           readSection(file, [&] { addMesh(filled(makeRef<Mesh>(), file)); }) &&
           readSection(file, [&] { addScene(filled(named(std::make_unique<Scene>(), file.readString()), file)); }) &&
           readSection(file, [&] { addCamera(filled(makeRef<Camera>(), file)); }) &&
           readSection(file, [&] { addPath(filled(makeRef<PositionPath>(), file)).prepare(); }) &&
           readSection(file,
                       [&] {
                           addParticleSystem(
                               filled(makeRef<ParticleSystem>(file.readString(), EmbeddedSystemPeriod), file));
                       }) &&
           readSection(file, [&] { addEmitter(filled(makeRef<ParticleEmitter>(file.readString(), nullptr), file)); });
}

bool Document3D::loadFile() {
    ChunkFile file(DataArchive::readEntry());
    const bool sound = read(file);
    // The companion stands left of the &&, so its replacements also reach a document that was read
    // in part. Swapped, a bad count in the document would skip them.
    return loadCompanionMaterials() && sound;
}

bool Document3D::loadCompanionMaterials() {
    ChunkFile file(DataArchive::readEntry());
    // Another first string means that there is no companion to apply, which counts as success.
    if (!equalsIgnoreCase(file.readString(), CompanionMagic)) return true;
    // Of several replacements for one name the last is the one that stays, so each material takes only that one.
    std::map<std::string, Ref<Material>> replacements;
    const bool sound = readSection(file, [&] {
        // Lower case on both sides makes the match ignore case: replacements named "Stone" and
        // "STONE" share one key.
        std::string name = lowerCase(file.readString());
        const auto replacement = makeRef<Material>();
        // A replacement that fails to read is dropped, and an earlier one of the same name stays
        // in force.
        if (replacement->read(file)) replacements[std::move(name)] = replacement;
    });
    // The values are copied into the existing material, so whoever already refers to that material
    // sees the change. This also runs after a bad count, with the replacements read until then.
    for (const auto& material : materials_)
        if (const auto found = replacements.find(lowerCase(material->name())); found != replacements.end())
            material->copyFrom(*found->second);
    return sound;
}

bool Document3D::loadXMesh(std::string_view name) {
    const auto mesh = named(makeRef<Mesh>(), name);
    if (!mesh->loadX(DataArchive::readEntry())) return false;
    addMesh(mesh);
    return true;
}

bool Document3D::loadMaterialFile(std::string_view name) {
    return addFromArchive(materials_, named(makeRef<Material>(), name));
}

bool Document3D::loadParticleSystemFile(std::string_view name) {
    return addFromArchive(particleSystems_, makeRef<ParticleSystem>(name, SystemFilePeriod));
}

bool Document3D::loadEmitterFile(std::string_view name) {
    // Unlike the other loaders, this one adds the emitter first and reads it afterwards, so it
    // stays in the document when reading fails.
    return addEmitter(makeRef<ParticleEmitter>(name, nullptr)).readFromArchive();
}

bool Document3D::loadSceneFile(std::string_view name) {
    return addFromArchive(scenes_, named(std::make_unique<Scene>(), name));
}

} // namespace vek
