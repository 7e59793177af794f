// Making nodes whose kind is only known at run time.
#pragma once

#include "world/placeholder.h"

namespace vek {

/// A kind that is not known gives a plain node.
Ref<Placeholder> createPlaceholder(NodeKind kind);

/// A new node of the source's kind that holds a copy of it.
Ref<Placeholder> clonePlaceholder(const Placeholder& source);

/// Reads the next node record of a scene. Null when that fails.
Ref<Placeholder> readPlaceholder(ChunkFile& file, const Scene& home);

} // namespace vek
