/*
 * Turns a node kind that is only known at run time into a concrete class, whether the node is made
 * empty, copied or read from a record.
 */
#include "world/node_factory.h"

#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"

namespace vek {
namespace {

template <class Node> Ref<Placeholder> cloneAs(const Placeholder& source) {
    const auto copy = makeRef<Node>();
    // The cast is unchecked, so the caller has to pick Node by the source's kind.
    copy->copyFrom(static_cast<const Node&>(source));
    return copy;
}

} // namespace

Ref<Placeholder> createPlaceholder(NodeKind kind) {
    switch (kind) {
    case NodeKind::Mesh: return makeRef<MeshPlaceholder>();
    case NodeKind::Light: return makeRef<LightPlaceholder>();
    default: return makeRef<Placeholder>();
    }
}

Ref<Placeholder> clonePlaceholder(const Placeholder& source) {
    switch (source.kind()) {
    case NodeKind::Mesh: return cloneAs<MeshPlaceholder>(source);
    case NodeKind::Light: return cloneAs<LightPlaceholder>(source);
    default: return cloneAs<Placeholder>(source);
    }
}

Ref<Placeholder> readPlaceholder(ChunkFile& file, const Scene& home) {
    file.beginChunk();
    // The kind comes first in the chunk because it decides which class reads the rest.
    const Ref<Placeholder> node = createPlaceholder(file.read<NodeKind>());
    return node->readAfterKind(file, &home) ? node : nullptr;
}

} // namespace vek
