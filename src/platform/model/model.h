#pragma once

#include "base/bytes.h"
#include "base/colour.h"
#include "base/vector.h"

#include <optional>

namespace vek {

/// All the triangles of a model file as one mesh, each where its frame puts it. Coordinates, winding and texture
/// coordinates are the file's own.
struct Model {
    std::vector<Vector3> positions;
    // One for each position, or empty when the file has none.
    std::vector<Vector3> normals;
    std::vector<Argb> colours;
    std::vector<Vector2> uvs;

    std::vector<uint32_t> indices;    ///< three for each face, all within the positions
    std::vector<uint32_t> attributes; ///< for each face, the number of its material
};

/// Reads a ".x" file: text, binary or compressed. Nothing when it is damaged or has no faces. Needs no lock.
std::optional<Model> decodeXModel(ByteView file);

} // namespace vek
