/*
 * Decides which mesh nodes a camera render draws and in which order, and then draws them.
 * `collect` empties the lists, lets the scene offer its nodes and hands the visible ones to
 * `queue`, which files them as opaque subsets or as one sorted item. Items hold indices into
 * `nodes_` and `materials_`, whose watches are tested before a visit because a visitor may free
 * what is still listed. `drawLit` and `drawSorted` rely on what the last `collect` left.
 */
#include "world/visible_set.h"

#include "render/light_slots.h"
#include "render/material.h"
#include "render/mesh.h"
#include "render/render_device.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"

#include <algorithm>

namespace vek {
namespace {

/// Sorting needs an order, and what is not a number has none.
float sortKey(float depth) {
    return std::isnan(depth) ? 0 : depth;
}

void setCulling(gpu::Cull winding) {
    RenderDevice::current()->setRenderState(gpu::RenderState::CullMode, winding);
}

} // namespace

void VisibleSet::collect(Scene& scene, const Matrix4& view, const Matrix4& projection, DrawOptions options) {
    options_ = options;
    nodes_.clear();
    materials_.clear();
    opaque_.clear();
    sorted_.clear();

    const Frustum frustum(view * projection);
    MeshPlaceholder::beginCollection();
    scene.cullNodes(frustum, [&](MeshPlaceholder& node) {
        if (!node.enterCollection()) return;
        node.takeBodyPose();
        if (node.isVisible() && frustum.intersectsSphere(node.sphere())) queue(node, view);
    });
    std::sort(opaque_.begin(), opaque_.end());
    std::sort(sorted_.begin(), sorted_.end());
}

void VisibleSet::queue(MeshPlaceholder& node, const Matrix4& view) {
    const Mesh* mesh = node.mesh();
    Material* material = node.material();
    if (!mesh || !material) return;
    const int index = int(nodes_.size());
    nodes_.emplace_back(&node);

    const float depth = view.transformPoint(node.sphere().centre).z;
    // The negated depth puts the farthest first: depths 3 and 8 give the keys -3 and -8, and -8
    // sorts ahead.
    if (options_.sortAll || material->effective().isBlended()) return sorted_.push_back({0, sortKey(-depth), index, 0});
    for (int subset = 0; subset < mesh->subsetCount() && material; ++subset, material = material->nextMaterial())
        opaque_.push_back({indexOf(*material), sortKey(depth + mesh->radius()), index, subset});
}

int VisibleSet::indexOf(Material& material) {
    // What the material remembers may stem from another collection, so it counts only if it leads back to it.
    size_t& index = material.drawListIndex();
    // An index left by another collection fails here, as it lies past the end or leads to a
    // different material.
    if (index >= materials_.size() || materials_[index] != &material) {
        index = materials_.size();
        materials_.emplace_back(&material);
    }
    return int(index);
}

void VisibleSet::forEachOpaqueItem(ItemVisitor visit) const {
    for (const Item& item : opaque_)
        if (nodes_[item.node] && materials_[item.material])
            visit(*nodes_[item.node], item.subset, *materials_[item.material]);
}

void VisibleSet::forEachOpaqueNode(Scene::MeshVisitor visit) const {
    forEachOpaqueItem([&](MeshPlaceholder& node, int subset, Material&) {
        // An opaque node has one item per subset, so it is visited at its subset 0 alone.
        if (subset == 0) visit(node);
    });
}

void VisibleSet::forEachSorted(Scene::MeshVisitor visit) const {
    for (const Item& item : sorted_)
        if (nodes_[item.node]) visit(*nodes_[item.node]);
}

void VisibleSet::drawLit(const Scene& scene, const Transform& viewer) const {
    LightSlots::reset();
    if (hasOpaque()) setCulling(gpu::Cull::CounterClockwise);
    // Drawing may free the scene, so it is watched and asked for lights only while it still
    // exists.
    const Watch<const Scene> lightSource = &scene;
    forEachOpaqueItem([&](MeshPlaceholder& node, int subset, Material& material) {
        LightSlots::beginNode();
        if (lightSource) scene.forEachLightOf(node, [&](LightPlaceholder& light) { light.apply(viewer); });
        LightSlots::endNode();
        node.drawSubset(subset, material);
    });
}

void VisibleSet::drawSorted() const {
    RenderDevice& device = *RenderDevice::current();
    if (!sorted_.empty()) {
        if (options_.backFacesFirst) {
            // Back faces go first without writing depth, so they cannot hide the front faces drawn
            // over them.
            device.setZWriteEnable(false);
            setCulling(gpu::Cull::Clockwise);
            forEachSorted([](MeshPlaceholder& node) { node.draw(); });
        }
        setCulling(gpu::Cull::CounterClockwise);
        forEachSorted([&](MeshPlaceholder& node) {
            device.setZWriteEnable(node.writesDepthWhenSorted());
            node.draw();
        });
    }
    // Runs even when nothing was sorted, so depth writing is on for whatever draws next.
    device.setZWriteEnable(true);
    LightSlots::beginNode();
    LightSlots::endNode();
}

} // namespace vek
