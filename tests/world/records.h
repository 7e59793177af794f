// The file formats of the 3D world, laid out byte by byte and independent of the engine's own writers.
#pragma once

#include "base/colour.h"
#include "base/matrix.h"

#include <string>
#include <vector>

namespace vek::test {

inline std::string field(const std::string& bytes) {
    return bytes;
}

template <class T> std::string field(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

template <class T> std::string field(const std::vector<T>& values) {
    std::string bytes;
    for (const T& value : values) bytes += field(value);
    return bytes;
}

/// Values as they lie in memory, one after the other; a `bool` takes one byte.
std::string fields(const auto&... values) {
    return (std::string() + ... + field(values));
}

inline std::string text(std::string_view characters) {
    return std::string(characters) + '\0';
}

std::string chunk(const auto&... values) {
    const std::string contents = fields(values...);
    return fields(int(contents.size()), contents);
}

template <class T> std::string counted(const std::vector<T>& items) {
    return fields(int(items.size()), items);
}

struct NodeRecord {
    Vector3 position;
    int id = 0, parent = 0;
    bool enabled = false, tableMade = false;

    std::string bytes(int kind = 4) const {
        return chunk(kind, id, enabled, true, false, Matrix4::translation(position), parent, tableMade);
    }
};

inline std::string meshNodeRecord(NodeRecord node, std::string_view mesh, std::string_view material) {
    return node.bytes(1) + chunk(text(mesh), text(material), false, 0, text(""), 1.f, text("note"), 0.f, 0, false);
}

inline std::string lightRecord(NodeRecord node, float range, Colour diffuse, int type = 1) {
    return node.bytes(2) + chunk(text("lamp"), text(""), false, 10.f, type, range, Colour{}, diffuse, Colour{}, 0,
                                 Vector3{1, 0, 0}, 0.f, 0.f);
}

struct SceneRecord {
    std::vector<std::string> nodes;
    Vector3 ambient;
    std::string linkedScene;

    std::string bytes() const {
        return chunk(text("vekscene"), Vector3{}, ambient, 5, 10, 5, 10, int(nodes.size()), text(linkedScene), 0, 0) +
               fields(nodes);
    }
};

/// Cut short after the colours, so all else is zero.
inline std::string materialRecord(Colour colour) {
    return chunk(text("vekmaterial"), colour, colour, Colour{}, Colour{}, 1.f);
}

/// Squares of side 2 in a row along x, facing -z, each a subset of its own. The first is centred on the origin.
inline std::string squaresRecord(std::string_view name, int count = 1) {
    std::vector<Vector3> positions;
    std::vector<int> indices, subsets;
    for (int square = 0; square < count; ++square) {
        for (Vector2 corner : {Vector2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
            positions.push_back({corner.x + 2.f * float(square), corner.y, 0});
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * square + corner);
        subsets.insert(subsets.end(), 2, square);
    }
    return chunk(text("vekmesh"), text(name), counted(positions), std::vector(positions.size(), Vector3{0, 0, -1}),
                 2 * count, indices, subsets, 1.f, 0, false);
}

/// Materials and scenes have their name in front.
struct DocumentRecord {
    std::vector<std::string> materials, meshes, scenes, cameras;

    std::string bytes() const {
        return fields(text("VekQz3d"), 0, counted(materials), counted(meshes), counted(scenes), counted(cameras), 0, 0,
                      0);
    }
};

} // namespace vek::test
