/*
 * Holds the nodes, colours and particles of a scene, and reads and writes its record. The node
 * list keeps the nodes in the order they were added, while the dynamic lists only watch them, so a
 * removed node leaves null links there. `read` restores the record, then the nodes that follow it,
 * and builds the trees last. The linked scene stays a mere name until `resolveSky` finds it,
 * because it may be loaded later than this one.
 */
#include "world/scene.h"

#include "render/render_device.h"
#include "world/finders.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/node_factory.h"
#include "world/parent_links.h"
#include "world/particle_emitter.h"
#include "world/particle_system.h"

namespace vek {
namespace {

constexpr std::string_view RecordTag = "vekscene";

Colour readRgb(ChunkFile& file) {
    const auto rgb = file.read<Vector3>();
    return {rgb.x, rgb.y, rgb.z};
}

void writeRgb(ChunkFile& file, Colour colour) {
    file.write(Vector3{colour.r, colour.g, colour.b});
}

Argb packRgb(int alpha, Colour colour) {
    return packArgb(alpha, colourByte(colour.r), colourByte(colour.g), colourByte(colour.b));
}

/// Names that no document holds are skipped, and so are those of objects that the list holds already: each would be
/// run and drawn once more in every frame.
template <class T> bool readNames(ChunkFile& file, T* (*find)(std::string_view), Catalogue<T>& objects) {
    const auto count = file.readCount(1);
    // A missing count gives no rounds, and the false returned below makes `read` give up.
    for (size_t index = 0; index < count.value_or(0); ++index)
        if (T* object = find(file.readString()); object && !objects.findById(object->id())) objects.add(object);
    return count.has_value();
}

template <class T> void writeNames(ChunkFile& file, const Catalogue<T>& objects) {
    file.write(int32_t(objects.size()));
    for (const auto& object : objects) file.writeString(object->name());
}

} // namespace

Scene::Scene() = default;

Scene::~Scene() {
    dropWatchers();
    clear();
}

// Needs a current device, since the pointer is used unchecked.
void Scene::applyAmbient() const {
    RenderDevice& device = *RenderDevice::current();
    device.setClearColour(packRgb(0, background_));
    device.setRenderState(gpu::RenderState::Ambient, packRgb(255, ambient_));
}

void Scene::addMeshNode(MeshPlaceholder& node) {
    addDynamic(node);
}

void Scene::addLightNode(LightPlaceholder& node) {
    addDynamic(node);
}

// Enlisting at once spares the caller a build. A build that was asked for earlier leaves the node
// dynamic, since its serial is not below the one noted then. The next full build sorts it by its
// enabled flag.
void Scene::addDynamic(Placeholder& node) {
    NodeList::Entry& entry = nodes_.add(node);
    entry.mobility = Mobility::Dynamic;
    enlist(entry);
}

void Scene::removeNode(const Placeholder& node) {
    nodes_.remove(node);
    // Its links now read as null. They are swept once they outnumber the nodes.
    if (dynamicMeshes_.size() + dynamicLights_.size() <= 2 * nodes_.size()) return;
    // With 10 nodes left, 20 links are let be and 21 are swept, so removing many nodes does not
    // scan the lists each time. Until then, whoever walks these lists must skip null links.
    std::erase(dynamicMeshes_, nullptr);
    std::erase(dynamicLights_, nullptr);
}

void Scene::clear() {
    // The trees go first, so that none is left holding nodes that are destroyed. This also cancels
    // a build that is due.
    deleteTrees();
    nodes_.clear();
}

void Scene::forEachNode(NodeVisitor visit) {
    // The `Ref` keeps the node alive during the call, even when the visitor removes it from the
    // list.
    nodes_.forEach([&](const NodeList::Entry& entry) { visit(*Ref(entry.node)); });
}

void Scene::forEachNode(Mobility mobility, NodeVisitor visit) {
    // The mobility of a node is settled by a build, so one that is due has to run before entries
    // are compared.
    buildIfDue();
    nodes_.forEach([&](const NodeList::Entry& entry) {
        if (entry.mobility == mobility) visit(*Ref(entry.node));
    });
}

void Scene::resolveSky() {
    if (linkedSceneName_.empty()) return;
    // When no scene has the name, an earlier link stays.
    if (Scene* scene = findSceneAnywhere(linkedSceneName_)) linkedScene_ = scene;
}

void Scene::setSkyNode(MeshPlaceholder* node) {
    skyNode_ = node;
}

void Scene::drawSky(Vector3 eye) {
    if (!skyNode_) return;
    // Only the position is replaced, so the sky follows the eye and keeps its offset: an eye at
    // (10, 0, 5) and a local position of (0, 2, 0) give (10, 2, 5).
    skyNode_->worldTransform().setPosition(eye + skyNode_->localTransform().position());
    skyNode_->draw();
}

void Scene::addParticleSystem(ParticleSystem& system) {
    particleSystems_.add(&system);
}

void Scene::addEmitter(ParticleEmitter& emitter) {
    emitters_.add(&emitter);
}

ParticleSystem* Scene::findParticleSystem(std::string_view name) const {
    return particleSystems_.findByName(name);
}

ParticleSystem* Scene::findParticleSystemById(int id) const {
    return particleSystems_.findById(id);
}

ParticleEmitter* Scene::findEmitter(std::string_view name) const {
    return emitters_.findByName(name);
}

ParticleEmitter* Scene::findEmitterById(int id) const {
    return emitters_.findById(id);
}

// The tree limits, the linked scene and the sky node are not taken over. `addNode` enlists
// nothing, so without the build at the end the cloned lights would light nothing.
void Scene::copyFrom(Scene& source) {
    background_ = source.background_;
    ambient_ = source.ambient_;
    particleSystems_ = source.particleSystems_;
    emitters_ = source.emitters_;
    source.forEachNode([&](const Placeholder& node) { addNode(*clonePlaceholder(node)); });
    buildTrees();
}

// A wrong tag leaves the scene's contents untouched. A later failure does not: colours and limits
// are replaced and the nodes are gone by then, so the caller should drop the scene.
bool Scene::read(ChunkFile& file) {
    file.beginChunk();
    if (file.readString() != RecordTag) return false;
    background_ = readRgb(file);
    ambient_ = readRgb(file);
    meshLimits_ = file.read<OctreeLimits>();
    lightLimits_ = file.read<OctreeLimits>();
    clear();
    const auto nodeCount = file.readRecordCount();
    linkedSceneName_ = file.readString();
    if (!nodeCount || !readNames(file, findParticleSystemAnywhere, particleSystems_) ||
        !readNames(file, findEmitterAnywhere, emitters_))
        return false;
    file.endChunk();

    // The nodes lie behind the chunk, not in it. One that yields no placeholder is skipped and the
    // rest are still read.
    for (size_t index = 0; index < *nodeCount; ++index)
        if (const Ref<Placeholder> node = readPlaceholder(file, *this)) addNode(*node);
    // Nodes are written in list order, so a child can come before its parent. The links wait until
    // all nodes exist, and precede the build, which refreshes the world transforms.
    ParentLinks::settle();
    buildTrees();
    return true;
}

// The order of the fields must match `read`. The node count stands inside the chunk, and exactly
// that many nodes must follow it.
bool Scene::write(ChunkFile& file) {
    file.beginWriteChunk();
    file.writeString(RecordTag);
    writeRgb(file, background_);
    writeRgb(file, ambient_);
    file.write(meshLimits_);
    file.write(lightLimits_);
    file.write(int32_t(nodes_.size()));
    writeReference(file, linkedScene_.get());
    writeNames(file, particleSystems_);
    writeNames(file, emitters_);
    file.endWriteChunk();
    forEachNode([&](Placeholder& node) { node.write(file); });
    return true;
}

} // namespace vek
