#pragma once

#include "base/colour.h"
#include "render/trail.h"
#include "world/catalogue.h"
#include "world/node_list.h"
#include "world/octree.h"
#include "world/segment.h"

namespace vek {

class LightPlaceholder;
class MeshPlaceholder;
class ParticleEmitter;
class ParticleSystem;

/// How blended nodes are drawn.
struct DrawOptions {
    bool sortAll = false;       ///< opaque nodes are drawn back to front among the blended ones
    bool backFacesFirst = true; ///< each is drawn twice
};

/// What a camera renders: nodes, colours, particles, a sky, and perhaps another scene behind it.
///
/// `buildTrees` sorts the mesh and light nodes by their enabled flag. The others are static: they go into octrees, and
/// static meshes are matched with static lights once. Moving such a node or changing its flag counts from the next
/// build.
class Scene final : public NumberedObject, public NamedStreamObject {
public:
    using NodeVisitor = FunctionRef<void(Placeholder&)>;
    using MeshVisitor = FunctionRef<void(MeshPlaceholder&)>;
    using LightVisitor = FunctionRef<void(LightPlaceholder&)>;

    Scene();
    ~Scene() override;

    /// Red, green and blue count.
    void setBackground(Colour colour) { background_ = colour; }
    void setAmbient(Colour colour) { ambient_ = colour; }
    /// Makes the two the device's clear colour and ambient light.
    void applyAmbient() const;
    DrawOptions& drawOptions() { return drawOptions_; }
    ScriptTable& scriptTable() { return scriptTable_; }
    TrailList& trails() { return trails_; }

    /// A mesh or light that is added this way takes part once the trees are built again.
    void addNode(Placeholder& node) { nodes_.add(node); }
    /// These count as dynamic at once.
    void addMeshNode(MeshPlaceholder& node);
    void addLightNode(LightPlaceholder& node);
    /// For a node of any kind. It may be destroyed by this.
    void removeNode(const Placeholder& node);
    /// Removes all nodes.
    void clear();

    Placeholder* findNodeById(int id) const { return nodes_.findById(id); }
    Placeholder* findNodeByFileId(int fileId) const { return nodes_.findByFileId(fileId); }
    /// In the order in which they were added. The visitor may do anything, even destroy the scene: a node that it
    /// removes or adds is not visited, and the one that it is given lives until it returns.
    void forEachNode(NodeVisitor visit);
    /// The same for the static or the dynamic meshes and lights.
    void forEachNode(Mobility mobility, NodeVisitor visit);

    void setTreeLimits(OctreeLimits meshes, OctreeLimits lights) { meshLimits_ = meshes, lightLimits_ = lights; }
    void buildTrees();
    /// Has the trees built before they are next used, so that removing many nodes costs one build.
    void buildTreesSoon() { buildDue_ = nodes_.nextSerial(); }
    /// A scene that does without a mesh tree builds every time.
    void ensureTreesBuilt();

    // The visitors of these four must leave the scene as it is.
    /// The meshes of the linked scenes and then of this one that may be in view. Some that are not will be among them.
    void cullNodes(const Frustum& frustum, MeshVisitor visit);
    /// The meshes whose bounding sphere meets the box.
    void forEachMeshNear(const Box3& box, MeshVisitor visit);
    /// The lights that reach the node: the dynamic ones, then the static ones.
    void forEachLightOf(MeshPlaceholder& node, LightVisitor visit) const;
    /// The meshes that the segment hits, each with its distance.
    void pick(const Segment& segment, FunctionRef<void(MeshPlaceholder&, float)> visit);
    LightPlaceholder* firstDynamicLight() const;

    /// Its meshes are drawn with this scene's, under this scene's dynamic lights.
    void setLinkedScene(Scene* scene) { linkedScene_ = scene; }
    /// Links the scene that the record named.
    void resolveSky();
    void setSkyNode(MeshPlaceholder* node);
    /// Draws the sky node around the eye.
    void drawSky(Vector3 eye);

    void addParticleSystem(ParticleSystem& system);
    void addEmitter(ParticleEmitter& emitter);
    const Catalogue<ParticleSystem>& particleSystems() const { return particleSystems_; }
    const Catalogue<ParticleEmitter>& emitters() const { return emitters_; }
    ParticleSystem* findParticleSystem(std::string_view name) const;
    ParticleSystem* findParticleSystemById(int id) const;
    ParticleEmitter* findEmitter(std::string_view name) const;
    ParticleEmitter* findEmitterById(int id) const;

    /// For a new scene: takes over the colours, shares the particles and clones the nodes.
    void copyFrom(Scene& source);

    bool read(ChunkFile& file) override;
    bool write(ChunkFile& file) override;

private:
    /// Entries from `sortBefore` on keep their mobility.
    void build(NodeList::Serial sortBefore);
    void buildOwnTrees(NodeList::Serial sortBefore);
    void buildIfDue();
    void addDynamic(Placeholder& node);
    void deleteTrees();
    void enlist(const NodeList::Entry& entry);
    void assignLights();
    void forEachCandidate(FunctionRef<void(Octree::Visitor)> queryTree, MeshVisitor visit);
    /// The scenes behind this one, nearest first and each once. Good until the next call.
    std::span<Scene* const> linkedScenes();

    Colour background_, ambient_;
    DrawOptions drawOptions_;
    ScriptTable scriptTable_{"scene", id()};

    NodeList nodes_;
    std::vector<Watch<Placeholder>> staticMeshes_, staticLights_;
    std::vector<Watch<MeshPlaceholder>> dynamicMeshes_;
    std::vector<Watch<LightPlaceholder>> dynamicLights_;
    OctreeLimits meshLimits_, lightLimits_;
    Octree meshTree_, lightTree_;
    std::optional<NodeList::Serial> buildDue_; ///< where the node list ended when a build was asked for

    std::string linkedSceneName_;
    Watch<Scene> linkedScene_;
    std::vector<Scene*> chain_;
    bool inChain_ = false;
    Ref<MeshPlaceholder> skyNode_;
    Catalogue<ParticleSystem> particleSystems_;
    Catalogue<ParticleEmitter> emitters_;
    TrailList trails_;
};

} // namespace vek
