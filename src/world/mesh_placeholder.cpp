/*
 * Ties a mesh and a material to a scene node, draws them, and keeps an optional physics object in
 * step. Normally the node's transform places the physics object, but for a dynamic body the pose
 * can flow the other way, from body to node. Drawing first announces the node to scripts, which
 * may change or destroy it, and then checks its state again. Reading resolves names through the
 * finders and builds the physics last, since that needs the mesh.
 */
#include "world/mesh_placeholder.h"

#include "physics/physics_body.h"
#include "render/material.h"
#include "render/mesh.h"
#include "render/render_device.h"
#include "script/script_host.h"
#include "world/finders.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vek {
namespace {

/// What a node gets when its record names something that no document holds.
template <class T> T* firstOfAll(const Catalogue<T>& (Document3D::*list)() const) {
    // Looks in the oldest document only: if that one has no such object the result is null,
    // whatever later documents hold.
    if (Document3D::all().empty()) return nullptr;
    const Catalogue<T>& objects = (*Document3D::all().front().*list)();
    return objects.empty() ? nullptr : objects[0];
}

/// Measured in double precision, since a node may be scaled beyond what the square of a float can hold.
float scaleOf(Vector3 axis) {
    // An axis of length 1e20 has a square of 1e40, beyond the largest float of about 3.4e38 but
    // well within a double.
    const double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    return float(std::min(length, double(std::numeric_limits<float>::max())));
}

bool isFinite(const Transform& transform) {
    for (int row = 0; row < 4; ++row)
        if (!transform.matrix().row(row).isFinite()) return false;
    return true;
}

// A sphere has one radius, so unequal scales such as 1, 3 and 2 count as 3.
float largestScale(const Transform& transform) {
    if (!(transform.flags() & Transform::Scaled)) return 1;
    return std::max({scaleOf(transform.yAxis()), scaleOf(transform.xAxis()), scaleOf(transform.zAxis())});
}

} // namespace

MeshPlaceholder::MeshPlaceholder() : Placeholder(NodeKind::Mesh, "mesh") {}

MeshPlaceholder::~MeshPlaceholder() {
    // Watchers are told first, so that a Watch held further up the call stack, as in announce(),
    // turns false. The physics object was built with a reference to this node and goes while the
    // node is still whole.
    dropWatchers();
    physics_.reset();
    // The script host holds the group, and may itself be gone by the time the last nodes are
    // destroyed.
    if (visibleGroup_ && ScriptHost::hasMain()) ScriptHost::main().removeGroup(*visibleGroup_);
}

void MeshPlaceholder::setMeshAndMaterial(Mesh* mesh, Material* material) {
    // Null means to keep what the node has, so one of the two can be replaced alone.
    if (mesh) mesh_ = mesh;
    if (material) material_ = material;
    updateWorld();
}

void MeshPlaceholder::copyFrom(const MeshPlaceholder& source) {
    Placeholder::copyFrom(source);
    setVisible(source.isVisible());
    mesh_ = source.mesh_;
    material_ = source.material_;
    sortedDepthWrite_ = source.sortedDepthWrite_;
    castsShadow_ = source.castsShadow_;
    shadowExtrusionScale_ = source.shadowExtrusionScale_;
    shadowMesh_ = source.shadowMesh_;
    // Copied before the object is made, because kind 1 has to go with a PhysicsBody: body() casts
    // on the strength of it.
    physicsKind_ = source.physicsKind_;
    // The copy gets an empty object of the same sort: it takes part in no collision until it is made anew.
    if (!source.physics_) physics_.reset();
    else if (physicsKind_ == 1) physics_ = std::make_unique<PhysicsBody>(*this);
    else physics_ = std::make_unique<PhysicsGeom>(*this);
}

void MeshPlaceholder::worldChanged() {
    // A place that is no number, as under a parent scaled by one, cannot carry a body: the node keeps the body's.
    if (isFinite(worldTransform()) || !adoptBodyPose()) placePhysics();
    updateBounds();
}

void MeshPlaceholder::worldRefreshed() {
    // The opposite order to worldChanged(): here the body's pose wins, and the node places its
    // physics object only if there is no pose to take.
    if (!adoptBodyPose()) placePhysics();
    updateBounds();
}

void MeshPlaceholder::placePhysics() {
    if (physics_) physics_->setTransform(worldTransform());
}

void MeshPlaceholder::updateBounds() {
    // Without a mesh the bounds stay as they were.
    if (!mesh_) return;
    const Transform& world = worldTransform();
    setBounds(mesh_->box().transformed(world),
              {world.transformPoint(mesh_->centre()), mesh_->radius() * largestScale(localTransform())});
}

EventGroup& MeshPlaceholder::visibleGroup() {
    // Made on first use, which needs a main script host. Node 7 gets the group "MPH7VisibleCB".
    if (!visibleGroup_) visibleGroup_ = &ScriptHost::main().createGroup(format("MPH%dVisibleCB", id()));
    return *visibleGroup_;
}

bool MeshPlaceholder::enterCollection() {
    // True once for each new value of collection_: with 4 remembered and 5 current, the first call
    // stores 5 and gives true, the second gives false.
    return std::exchange(lastCollection_, collection_) != collection_;
}

void MeshPlaceholder::draw() {
    if (material_) drawWith(*material_);
}

void MeshPlaceholder::drawWith(Material& material) {
    // A script run by announce() could drop the last other reference to the material, or the node
    // that holds it.
    const Ref<Material> kept = &material;
    // The order matters: after a false announce() this node no longer exists, and the short
    // circuit keeps its members untouched. beginDraw() comes second because the script may also
    // have taken the mesh away.
    if (announce() && beginDraw()) mesh_->render(material);
}

void MeshPlaceholder::drawSubset(int subset, Material& material) {
    const Ref<Material> kept = &material;
    // Only subset 0 announces, so a node drawn subset by subset fires its event once and not for
    // each part.
    if ((subset != 0 || announce()) && beginDraw()) mesh_->drawSubset(subset, material);
}

bool MeshPlaceholder::announce() {
    if (!visibleGroup_ || occluded_) return true;
    // Turns false if a handler destroys the node during fire(); after that only this local may be
    // used.
    const Watch<MeshPlaceholder> self = this;
    visibleGroup_->fire();
    return bool(self);
}

bool MeshPlaceholder::beginDraw() {
    RenderDevice* device = RenderDevice::current();
    if (!device || !mesh_ || occluded_) return false;
    // The node's own material, even when another one draws it, as in the lighting pass.
    semanticMaterial = material_.get();
    device->device().setTransform(gpu::TransformKind::World, worldTransform().matrix());
    return true;
}

void MeshPlaceholder::testOcclusion(Material& material) {
    // Has to be reset first, since beginDraw() refuses an occluded node and the test could then
    // never clear the flag. Without a query the node therefore counts as visible.
    occluded_ = false;
    gpu::OcclusionQuery* query = RenderDevice::current()->occlusionQuery();
    if (!query || !beginDraw()) return;
    query->begin();
    mesh_->render(material);
    // The node is hidden when not one pixel of this drawing passed.
    occluded_ = query->end() == 0;
}

void MeshPlaceholder::makeStatic() {
    replacePhysics(std::make_unique<PhysicsGeom>(*this), 2);
}

void MeshPlaceholder::makeDynamic() {
    replacePhysics(std::make_unique<PhysicsBody>(*this), 1);
}

void MeshPlaceholder::replacePhysics(std::unique_ptr<PhysicsGeom> physics, int kind) {
    // The group must be taken over before the next line destroys the old object.
    if (physics_) physics->adoptCollisionGroup(*physics_);
    physics_ = std::move(physics);
    physicsKind_ = kind;
    physics_->makeTriMesh();
    // The new object has no place yet; updating the world transform puts it where the node is.
    updateWorld();
}

// Keeps an existing object and moves it. Even a former dynamic body becomes kind 2, so body()
// gives null from here on and the pose no longer flows back.
void MeshPlaceholder::makeCollisionOnly() {
    if (!physics_) {
        physics_ = std::make_unique<PhysicsGeom>(*this);
        physics_->makeTriMesh();
    }
    physics_->moveToCollisionSpace();
    physicsKind_ = 2;
    updateWorld();
}

void MeshPlaceholder::setBodyShape(int shape, float mass) {
    // Remembered even if no body can be made now, so that the record keeps the shape.
    bodyShape_ = shape;
    PhysicsBody* dynamic = body();
    if (!isEnabled() || !dynamic) return;
    // Any shape other than BoxBody becomes a sphere.
    dynamic->makeBody(shape == BoxBody ? PhysicsBody::Shape::Box : PhysicsBody::Shape::Sphere, mass);
    updateWorld();
}

float MeshPlaceholder::mass() const {
    const PhysicsBody* dynamic = body();
    return dynamic ? dynamic->mass() : 0;
}

void MeshPlaceholder::removePhysics() {
    if (!physics_) return;
    // The object itself stays allocated, out of all spaces; kind 0 makes body() give null.
    physics_->removeFromAllSpaces();
    physics_->release();
    physicsKind_ = 0;
}

PhysicsBody* MeshPlaceholder::body() const {
    // The kind serves as the type tag for this cast. The result can still be null, so callers have
    // to test it.
    return physicsKind_ == 1 ? static_cast<PhysicsBody*>(physics_.get()) : nullptr;
}

void MeshPlaceholder::takeBodyPose() {
    if (!adoptBodyPose()) return;
    updateBounds();
    // Children are placed relative to this node and must follow it; settle() does the same without
    // them.
    refreshChildren();
}

void MeshPlaceholder::settle() {
    if (adoptBodyPose()) updateBounds();
}

/// The node keeps its scale, or the one of its own transform where the world's is no number. Its own transform follows
/// the body too, so that computing its world anew from it later leaves the body where it is; under a parent that is
/// flattened or no number, no transform of its own can do that, and it keeps the one it has.
bool MeshPlaceholder::adoptBodyPose() {
    const PhysicsBody* dynamic = body();
    if (!dynamic) return false;
    Transform& world = worldTransform();
    float scales[3];
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 own = localTransform().matrix().row(axis), placed = world.matrix().row(axis);
        // Measured before getTransform() overwrites the world matrix. The choice falls on the
        // world's scale, then the node's own, then 1.
        scales[axis] = placed.isFinite() ? scaleOf(placed) : own.isFinite() ? scaleOf(own) : 1;
    }
    if (!dynamic->getTransform(world)) return false;
    // Puts the scale back onto the axes of the body's pose: a scale of 3 turns (0, 1, 0) into (0,
    // 3, 0).
    for (int axis = 0; axis < 3; ++axis) world.setAxis(axis, world.matrix().row(axis) * scales[axis]);
    // World is local times parent, so local is world times the inverse of the parent. With a
    // parent moved to x = 10 and the body at x = 12, the node's own x becomes 2.
    const Placeholder* above = parent();
    if (!above) localTransform().setMatrix(world.matrix());
    else if (const Transform& placing = above->worldTransform(); isFinite(placing) && placing.matrix().hasInverse())
        localTransform().setMatrix(world.matrix() * placing.matrix().inverse());
    return true;
}

Box3 MeshPlaceholder::physicsBox() const {
    return mesh_ ? mesh_->box() : Box3{};
}

std::shared_ptr<const CollisionTriangles> MeshPlaceholder::physicsTriangles() {
    return mesh_ ? mesh_->collisionTriangles() : nullptr;
}

void MeshPlaceholder::enableShadow() {
    castsShadow_ = true;
    // A shadow mesh chosen earlier is kept; otherwise the node's own mesh casts the shadow.
    if (!shadowMesh_) shadowMesh_ = mesh_;
    if (shadowMesh_) shadowMesh_->buildShadowVolume();
}

void MeshPlaceholder::drawShadowVolume() {
    if (isVisible() && shadowMesh_) shadowMesh_->drawShadowVolume();
}

bool MeshPlaceholder::readDetails(ChunkFile& file) {
    file.beginChunk();
    // A name that is not found gives null for now. The whole chunk is read before that is judged,
    // so the file stands at its end even if the node fails.
    Mesh* mesh = findMeshAnywhere(file.readString());
    Material* material = findMaterialAnywhere(file.readString());
    const bool castsShadow = file.readFlag();
    physicsKind_ = file.read<int32_t>();
    const std::string shadowMeshName = file.readString();
    shadowExtrusionScale_ = file.read<float>();
    OwnedString::set(file.readString());
    const float mass = file.read<float>();
    bodyShape_ = file.read<int32_t>();
    sortedDepthWrite_ = file.readFlag();
    file.endChunk();

    if (!mesh) mesh = firstOfAll(&Document3D::meshes);
    if (!material) material = firstOfAll(&Document3D::materials);
    // Reached with null only if the oldest document has no mesh or no material to stand in.
    if (!mesh || !material) return false;
    setMeshAndMaterial(mesh, material);
    if (!mesh->hasColours()) mesh->colourFromMaterial(*material);
    // A name that no document holds exactly gives null, which enableShadow() replaces by the
    // node's own mesh.
    shadowMesh_ = shadowMeshName.empty() ? mesh : findMeshAnywhereExact(shadowMeshName);
    if (castsShadow) enableShadow();
    // Comes after setMeshAndMaterial(), because the collision triangles are taken from the mesh.
    readPhysics(mass);
    return true;
}

/// A dynamic node of another shape keeps its kind without an object, which every physics operation allows.
void MeshPlaceholder::readPhysics(float mass) {
    if (physicsKind_ == 2) return makeStatic();
    if (physicsKind_ != 1) return;
    // setBodyShape() makes no body for a disabled node, so this has to come first.
    setEnabled(true);
    if (bodyShape_ != BallBody && bodyShape_ != BoxBody) return;
    // Creates the object that setBodyShape() then gives its shape and mass; the other way round
    // there would be no body to shape.
    makeDynamic();
    setBodyShape(bodyShape_, mass);
}

void MeshPlaceholder::writeDetails(ChunkFile& file) const {
    // The fields must keep the order in which readDetails() takes them.
    file.beginWriteChunk();
    writeReference(file, mesh());
    writeReference(file, material());
    file.write(castsShadow_);
    file.write<int32_t>(physicsKind_);
    // Without a shadow mesh the node's own is named, which matches what reading does with an empty
    // name.
    writeReference(file, shadowMesh_ ? shadowMesh_.get() : mesh());
    file.write(shadowExtrusionScale_);
    file.writeString(text());
    // Written as 0 for a node without a dynamic body.
    file.write(mass());
    file.write<int32_t>(bodyShape_);
    file.write(sortedDepthWrite_);
    file.endWriteChunk();
}

} // namespace vek
