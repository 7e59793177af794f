#pragma once

#include "world/placeholder.h"

#include <optional>

namespace vek {

class EventGroup;
class LightPlaceholder;
class Material;
class Mesh;

/// A node that places a mesh with a material. It is what cameras cull, sort and draw.
class MeshPlaceholder final : public Placeholder {
public:
    MeshPlaceholder();
    ~MeshPlaceholder() override;

    /// Null unless the node places a mesh.
    static MeshPlaceholder* from(Placeholder* node) {
        return node && node->kind() == NodeKind::Mesh ? static_cast<MeshPlaceholder*>(node) : nullptr;
    }

    /// Null once the mesh has gone with its document; the node then draws nothing.
    Mesh* mesh() const { return mesh_.get(); }
    Material* material() const { return material_.get(); }
    /// Null keeps what the node has.
    void setMeshAndMaterial(Mesh* mesh, Material* material);
    void copyFrom(const MeshPlaceholder& source);

    /// Whether the node writes depth when it is drawn among the blended ones.
    bool writesDepthWhenSorted() const { return sortedDepthWrite_; }
    /// The lights that its scene found for a static node when it built its trees.
    std::vector<Watch<LightPlaceholder>>& staticLights() { return staticLights_; }
    /// The "onvisible" callbacks, which fire each time the node is drawn. The group is made on first use.
    EventGroup& visibleGroup();

    /// Called for each node that a camera considers, before the camera looks at its bounds. False when the
    /// collection of that stamp has had the node already.
    bool enterCollection(uint64_t stamp);

    // A callback that runs inside these three may free anything, the node included.
    void draw();
    void drawWith(Material& material);
    void drawSubset(int subset, Material& material);
    /// Draws the node under a query. When no pixel passes, it is not drawn until a later test finds one.
    void testOcclusion(Material& material);

    /// Where the segment first hits the mesh, in lengths of its vector.
    std::optional<float> hitDistance(const Segment& segment) const;

    bool castsShadow() const { return castsShadow_; }
    void enableShadow();
    void disableShadow() { castsShadow_ = false; }
    /// Multiplies a light's shadow range.
    float shadowExtrusionScale() const { return shadowExtrusionScale_; }
    void setShadowExtrusionScale(float scale) { shadowExtrusionScale_ = scale; }
    void drawShadowVolume();

private:
    void worldChanged() override;
    void updateBounds();
    bool readDetails(ChunkFile& file) override;
    void writeDetails(ChunkFile& file) const override;
    /// Fires the callbacks if asked to, and sets the device up for this node. Null when there is nothing to draw.
    Mesh* beginDraw(bool announce);

    Watch<Mesh> mesh_;
    Ref<Material> material_;
    uint64_t collectionStamp_ = 0;
    std::vector<Watch<LightPlaceholder>> staticLights_;
    Watch<EventGroup> visibleGroup_;
    bool occluded_ = false;
    bool sortedDepthWrite_ = false;

    bool castsShadow_ = false;
    float shadowExtrusionScale_ = 1;
    Watch<Mesh> shadowMesh_;

    int physicsKind_ = 0;
    float mass_ = 0;
    int bodyShape_ = 0;
};

} // namespace vek
