#pragma once

#include "physics/physics_owner.h"
#include "world/placeholder.h"

namespace vek {

class EventGroup;
class LightPlaceholder;
class Material;
class Mesh;
class PhysicsBody;
class PhysicsGeom;

/// A node that places a mesh with a material. It is what cameras cull, sort and draw.
class MeshPlaceholder final : public Placeholder, public PhysicsOwner {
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

    /// Starts a collection of nodes, for drawing or for shadows.
    static void beginCollection() { ++collection_; }
    /// Called for each node that is considered. False when this collection has had the node already.
    bool enterCollection();

    // A callback that runs inside these three may free anything, the node included.
    void draw();
    void drawWith(Material& material);
    void drawSubset(int subset, Material& material);
    /// Draws the node under a query. When no pixel passes, it is not drawn until a later test finds one.
    void testOcclusion(Material& material);

    bool castsShadow() const { return castsShadow_; }
    void enableShadow();
    void disableShadow() { castsShadow_ = false; }
    /// Multiplies a light's shadow range.
    float shadowExtrusionScale() const { return shadowExtrusionScale_; }
    void setShadowExtrusionScale(float scale) { shadowExtrusionScale_ = scale; }
    void drawShadowVolume();

    /// The body codes of the body shape.
    enum BodyShape { SphereBody = 1, BallBody = 2, BoxBody = 3 };

    /// A static triangle mesh of the node's mesh. The collision group of what the node had is kept.
    void makeStatic();
    /// The same as a body to be, which collides as a triangle mesh until `setBodyShape` makes it.
    void makeDynamic();
    /// A triangle mesh that is only tested for touches, unless the node has a geometry already, which moves there.
    void makeCollisionOnly();
    /// Remembers the shape; a dynamic node that is enabled gets its body, at its pose.
    void setBodyShape(int shape, float mass);
    /// The mass of the body; 0 without one.
    float mass() const;
    /// Takes the node out of all collisions and lets its body and collision group go; the emptied object stays.
    void removePhysics();
    /// Null until physics is first asked of the node.
    PhysicsGeom* physics() const { return physics_.get(); }
    /// Null unless the node is dynamic.
    PhysicsBody* body() const;
    int physicsKind() const override { return physicsKind_; }
    /// A node whose body has moved takes its position and rotation, as a camera is about to consider it.
    void takeBodyPose();

private:
    Watchable& physicsNode() override { return *this; }
    float physicsRadius() const override { return sphere().radius; }
    Box3 physicsBox() const override;
    std::shared_ptr<const CollisionTriangles> physicsTriangles() override;
    void replacePhysics(std::unique_ptr<PhysicsGeom> physics, int kind);
    void readPhysics(float mass);

    /// The world and the own transform follow the body, with the node's scale. False until the body is placed.
    bool adoptBodyPose();

    void worldChanged() override;
    /// A body is where the step left it, which its node takes.
    void worldRefreshed() override;
    /// Puts the geometry, and a body with it, where the node is.
    void placePhysics();
    void settle() override;
    void updateBounds();
    bool readDetails(ChunkFile& file) override;
    void writeDetails(ChunkFile& file) const override;
    /// Fires the callbacks. False when there is nothing to draw, as after one of them has freed the node.
    bool announce();
    /// Sets the device and the effect semantics up for this node. False when there is nothing to draw.
    bool beginDraw();

    static inline uint64_t collection_ = 0;

    Watch<Mesh> mesh_;
    Ref<Material> material_;
    uint64_t lastCollection_ = 0;
    std::vector<Watch<LightPlaceholder>> staticLights_;
    Watch<EventGroup> visibleGroup_;
    bool occluded_ = false;
    bool sortedDepthWrite_ = false;

    bool castsShadow_ = false;
    float shadowExtrusionScale_ = 1;
    Watch<Mesh> shadowMesh_;

    std::unique_ptr<PhysicsGeom> physics_;
    int physicsKind_ = 0;
    int bodyShape_ = 0;
};

} // namespace vek
