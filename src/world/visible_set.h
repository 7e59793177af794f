#pragma once

#include "world/scene.h"

namespace vek {

class Material;

/// The mesh nodes that one camera render draws, in the order in which it draws them.
///
/// Opaque nodes are kept subset by subset, grouped by material and front to back within each group. Blended nodes are
/// kept whole, back to front. A visitor may free anything: what has gone is passed over.
class VisibleSet {
public:
    using ItemVisitor = FunctionRef<void(MeshPlaceholder&, int subset, Material&)>;

    /// Replaces the contents and reuses their memory.
    void collect(Scene& scene, const Matrix4& view, const Matrix4& projection, DrawOptions options);

    bool hasOpaque() const { return !opaque_.empty(); }
    void forEachOpaqueItem(ItemVisitor visit) const;
    void forEachOpaqueNode(Scene::MeshVisitor visit) const;

    /// Draws the opaque nodes under their lights.
    void drawLit(const Scene& scene, const Transform& viewer) const;
    /// Draws the blended nodes under whichever lights are on, and then switches those off.
    void drawSorted() const;

private:
    struct Item {
        int material; ///< an index into `materials_`, which are in the order in which they were met
        float key;
        int node;
        int subset;

        auto operator<=>(const Item&) const = default;
    };

    void queue(MeshPlaceholder& node, const Matrix4& view);
    int indexOf(Material& material);
    void forEachSorted(Scene::MeshVisitor visit) const;

    DrawOptions options_;
    std::vector<Watch<MeshPlaceholder>> nodes_;
    std::vector<Watch<Material>> materials_;
    std::vector<Item> opaque_, sorted_;
};

} // namespace vek
