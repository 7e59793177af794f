/*
 * Turns the entries of a project in the open archive into live objects. `load` has the project
 * walk its sections and hand each entry to `consume`, and `loadItem` picks the reader that fits
 * the section. Textures, 3D data and waves go into containers that are made on first use, while
 * the section hooks settle what can only be settled once a whole section is in. Progress is
 * reported before the first item and after each one, and a request to quit is noticed at the same
 * points.
 */
#include "world/project_loader.h"

#include "base/data_archive.h"
#include "base/fatal.h"
#include "media/wave_bank.h"
#include "render/image_registry.h"
#include "render/shader_set.h"
#include "render/texture_set.h"
#include "script/script_host.h"
#include "script/xml_table.h"
#include "world/document.h"
#include "world/scene.h"

namespace vek {

namespace {

void expectLoaded(bool loaded, const char* what, const std::string& item) {
    if (!loaded) fatalMessage("error while loading %s: %s", what, item.c_str());
}

// "items.xml" becomes the global `items`. `lua_setglobal` pops its value, so `readXmlTable` has to
// leave the new table on top of the stack. The `min` keeps a name of fewer than four characters
// from being cut beyond its start.
void loadXmlTable(std::string_view item) {
    constexpr size_t ExtensionLength = 4;
    item.remove_suffix(std::min(ExtensionLength, item.size()));
    lua_State* state = ScriptHost::main().luaState();
    lua_newtable(state);
    readXmlTable(state, DataArchive::readEntry());
    lua_setglobal(state, std::string(fileNamePart(item)).c_str());
}

void loadShaderSet(const std::string& item) {
    ShaderSet& set = ShaderSet::create();
    set.setName(item);
    if (!set.readFromArchive())
        fatalMessage("could not load light-solver: %s - creating empty light-solver", item.c_str());
}

void runScript(const std::string& item) {
    if (ScriptHost::main().runBuffer(DataArchive::readEntry()) == RunResult::DidNotLoad)
        fatalMessage("Unable to run %s", item.c_str());
}

} // namespace

// The first report may run a script, so whether to quit is asked after it and before anything is
// loaded.
bool ProjectLoader::load() {
    reportLoadProgress();
    return !quitRequested() && project_.walk(*this);
}

// Any section but Effects is looked up among the shader sets, so this must not be asked about
// other kinds.
bool ProjectLoader::isLoaded(ProjectSection section, const std::string& item) const {
    return section == ProjectSection::Effects ? Effect::find(item) != nullptr : ShaderSet::find(item) != nullptr;
}

bool ProjectLoader::consume(ProjectSection section, const std::string& item) {
    loadItem(section, item);
    ++done_;
    reportLoadProgress();
    return !quitRequested();
}

void ProjectLoader::beginSection(ProjectSection section) {
    // Even a project without 3D data gets a document, for its scripts to fill.
    if (section == ProjectSection::Data3D) document();
}

void ProjectLoader::endSection(ProjectSection section) {
    if (section == ProjectSection::Materials) {
        document().chainMaterials();
        document().resolveMaterialLinks();
    }
    // A scene may name one that comes later in the section, so the names are looked up only after
    // the last scene is loaded.
    if (section == ProjectSection::Scenes) document().resolveSkies();
}

void ProjectLoader::loadItem(ProjectSection section, const std::string& item) {
    using enum ProjectSection;
    switch (section) {
    case Xml: loadXmlTable(item); break;
    case Data2D: loadTexture(item); break;
    case Images: ImageRegistry::add(item, DataArchive::readEntry()); break;
    case Effects: Effect::create().compile(item, DataArchive::readEntry()); break;
    case Data3D:
        // By the contract of `consume`, a document uses up two entries, its own and its
        // companion's, so `loadFile` has to take both.
        if (ProjectFile::isDocument(item)) expectLoaded(document().loadFile(), "qz3D", item);
        else expectLoaded(document().loadXMesh(item), "X", item);
        break;
    case Materials: expectLoaded(document().loadMaterialFile(item), "material", item); break;
    case ParticleSystems: expectLoaded(document().loadParticleSystemFile(item), "particle system", item); break;
    case ParticleEmitters: expectLoaded(document().loadEmitterFile(item), "particle emitter", item); break;
    case LightSolvers: loadShaderSet(item); break;
    case Scenes: loadScene(item); break;
    case Sounds: waveBank().addWave(item, DataArchive::readEntry()); break;
    case Scripts: runScript(item); break;
    }
}

void ProjectLoader::loadTexture(const std::string& item) {
    // Selected for every texture, so that the set is current whether `textureSet()` found it or
    // has just made it.
    CurrentState::setTextureSet(&textureSet());
    const Ref<Texture> texture = makeRef<Texture>();
    if (texture->loadFromMemory(item, DataArchive::readEntry())) return;
    fatalMessage("creation of texture %s failed", item.c_str());
    reportProblem("%s: %s", item.c_str(), texture->refusal().c_str());
}

// A scene that cannot be loaded leaves an empty one under its name, so the document still has a
// scene to find there.
void ProjectLoader::loadScene(const std::string& item) {
    if (document().loadSceneFile(item)) return;
    auto empty = std::make_unique<Scene>();
    empty->setName(item);
    document().addScene(std::move(empty));
}

void ProjectLoader::reportLoadProgress() {
    if (progress_.empty()) return;
    // A copy, because the callback may change the record itself.
    const StateRecord before = CurrentState::record();
    // With 10 of 40 items done the script gets 0.25. The first call passes a plain 0, which also
    // avoids 0/0 in an empty project. Items without an entry count in the total but not in
    // `done_`, so the last value can stay below 1.
    ScriptHost::main().callGlobal(progress_, done_ == 0 ? 0.f : float(done_) / float(project_.itemCount()));
    // A loading screen selects its own resources; the project's scripts and our caller count on the project's.
    StateRecord& after = CurrentState::record();
    // A watch is null before first use and after a script has freed the object. The script's own
    // choice then stands, and no stale pointer is put back.
    if (textureSet_) after.textureSet = before.textureSet;
    if (document_) after.document = before.document;
    if (waveBank_) after.waveBank = before.waveBank;
}

TextureSet& ProjectLoader::textureSet() {
    if (!textureSet_) textureSet_ = &TextureSet::create(name_, group_);
    return *textureSet_;
}

Document3D& ProjectLoader::document() {
    if (!document_) document_ = &Document3D::create(group_, name_);
    return *document_;
}

WaveBank& ProjectLoader::waveBank() {
    if (!waveBank_) {
        waveBank_ = &WaveBankList::create(group_);
        // The bank is selected only when it is made. Between items it stays current because
        // `reportLoadProgress` puts it back.
        CurrentState::setWaveBank(waveBank_.get());
    }
    return *waveBank_;
}

} // namespace vek
