#include "world/mesh_placeholder.h"

#include "render/material.h"
#include "render/mesh.h"
#include "render/render_device.h"
#include "script/script_host.h"
#include "world/finders.h"

#include <algorithm>

namespace vek {
namespace {

/// What a node gets when its record names something that no document holds.
template <class T> T* firstOfAll(const Catalogue<T>& (Document3D::*list)() const) {
    if (Document3D::all().empty()) return nullptr;
    const Catalogue<T>& objects = (*Document3D::all().front().*list)();
    return objects.empty() ? nullptr : objects[0];
}

std::string_view nameOf(const NamedObject* object) {
    return object ? std::string_view(object->name()) : "";
}

float largestScale(const Transform& transform) {
    if (!(transform.flags() & Transform::Scaled)) return 1;
    return std::max({transform.yAxis().length(), transform.xAxis().length(), transform.zAxis().length()});
}

} // namespace

MeshPlaceholder::MeshPlaceholder() : Placeholder(NodeKind::Mesh, "mesh") {}

MeshPlaceholder::~MeshPlaceholder() {
    dropWatchers();
    if (visibleGroup_ && ScriptHost::hasMain()) ScriptHost::main().removeGroup(*visibleGroup_);
}

void MeshPlaceholder::setMeshAndMaterial(Mesh* mesh, Material* material) {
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
    physicsKind_ = source.physicsKind_;
}

void MeshPlaceholder::worldChanged() {
    updateBounds();
}

void MeshPlaceholder::updateBounds() {
    if (!mesh_) return;
    const Transform& world = worldTransform();
    setBounds(mesh_->box().transformed(world),
              {world.transformPoint(mesh_->centre()), mesh_->radius() * largestScale(localTransform())});
}

EventGroup& MeshPlaceholder::visibleGroup() {
    if (!visibleGroup_) visibleGroup_ = &ScriptHost::main().createGroup(format("MPH%dVisibleCB", id()));
    return *visibleGroup_;
}

bool MeshPlaceholder::enterCollection() {
    return std::exchange(lastCollection_, collection_) != collection_;
}

void MeshPlaceholder::draw() {
    if (material_) drawWith(*material_);
}

void MeshPlaceholder::drawWith(Material& material) {
    const Ref<Material> kept = &material;
    if (announce() && beginDraw()) mesh_->render(material);
}

void MeshPlaceholder::drawSubset(int subset, Material& material) {
    const Ref<Material> kept = &material;
    if ((subset != 0 || announce()) && beginDraw()) mesh_->drawSubset(subset, material);
}

bool MeshPlaceholder::announce() {
    if (!visibleGroup_ || occluded_) return true;
    const Watch<MeshPlaceholder> self = this;
    visibleGroup_->fire();
    return bool(self);
}

bool MeshPlaceholder::beginDraw() {
    RenderDevice* device = RenderDevice::current();
    if (!device || !mesh_ || occluded_) return false;
    semanticMaterial = material_.get();
    device->device().setTransform(gpu::TransformKind::World, worldTransform().matrix());
    return true;
}

void MeshPlaceholder::testOcclusion(Material& material) {
    occluded_ = false;
    gpu::OcclusionQuery* query = RenderDevice::current()->occlusionQuery();
    if (!query || !beginDraw()) return;
    query->begin();
    mesh_->render(material);
    occluded_ = query->end() == 0;
}

void MeshPlaceholder::enableShadow() {
    castsShadow_ = true;
    if (!shadowMesh_) shadowMesh_ = mesh_;
    if (shadowMesh_) shadowMesh_->buildShadowVolume();
}

void MeshPlaceholder::drawShadowVolume() {
    if (isVisible() && shadowMesh_) shadowMesh_->drawShadowVolume();
}

bool MeshPlaceholder::readDetails(ChunkFile& file) {
    file.beginChunk();
    Mesh* mesh = findMeshAnywhere(file.readString());
    Material* material = findMaterialAnywhere(file.readString());
    const bool castsShadow = file.readFlag();
    physicsKind_ = file.read<int32_t>();
    const std::string shadowMeshName = file.readString();
    shadowExtrusionScale_ = file.read<float>();
    OwnedString::set(file.readString());
    mass_ = file.read<float>();
    bodyShape_ = file.read<int32_t>();
    sortedDepthWrite_ = file.readFlag();
    file.endChunk();

    if (!mesh) mesh = firstOfAll(&Document3D::meshes);
    if (!material) material = firstOfAll(&Document3D::materials);
    if (!mesh || !material) return false;
    setMeshAndMaterial(mesh, material);
    if (!mesh->hasColours()) mesh->colourFromMaterial(*material);
    shadowMesh_ = shadowMeshName.empty() ? mesh : findMeshAnywhereExact(shadowMeshName);
    if (castsShadow) enableShadow();
    return true;
}

void MeshPlaceholder::writeDetails(ChunkFile& file) const {
    file.beginWriteChunk();
    file.writeString(nameOf(mesh()));
    file.writeString(nameOf(material()));
    file.write(castsShadow_);
    file.write<int32_t>(physicsKind_);
    file.writeString(nameOf(shadowMesh_ ? shadowMesh_.get() : mesh()));
    file.write(shadowExtrusionScale_);
    file.writeString(text());
    file.write(mass_);
    file.write<int32_t>(bodyShape_);
    file.write(sortedDepthWrite_);
    file.endWriteChunk();
}

} // namespace vek
