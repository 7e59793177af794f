// Physics scenes for tests: meshes, mesh nodes with physics, and a project whose level holds a static floor.
#pragma once

#include "support/game.h"
#include "world/records.h"

namespace vek::test {

inline std::string meshRecord(std::string_view name, const std::vector<Vector3>& positions,
                              const std::vector<int>& indices) {
    const int faces = int(indices.size() / 3);
    return chunk(text("vekmesh"), text(name), counted(positions), std::vector(positions.size(), Vector3{0, 1, 0}),
                 faces, indices, std::vector(size_t(faces), 0), 1.f, 0, false);
}

/// A square of side 20 at y = 0, facing up.
inline std::string floorRecord() {
    return meshRecord("floor", {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
}

inline std::string meshNodeWithPhysics(NodeRecord node, std::string_view mesh, int kind, float mass, int shape) {
    return node.bytes(1) + chunk(text(mesh), text("grey"), false, kind, text(""), 1.f, text(mesh), mass, shape, false);
}

/// Packs "yard.dat" into the game's folder: the project "g", whose scene "yard" holds one static node of the floor
/// at the origin. A script opens it with `stream("yard.dat") load("g") state(262, "yard")`.
inline void packYard(Game& game) {
    game.write("g.qzproject", "SCENES\n{\nyard\n}\nDATA3D\n{\nground.qz3D\n}\n");
    game.write("ground.qz3D", DocumentRecord{.materials = {text("grey") + materialRecord({0.5f, 0.5f, 0.5f, 1})},
                                             .meshes = {floorRecord()}}
                                  .bytes());
    game.write("ground.qz3Dmat", fields(text("qz3dmat"), 0));
    game.write("yard",
               SceneRecord{.nodes = {meshNodeWithPhysics({.id = 1, .enabled = true}, "floor", 2, 0, 0)}}.bytes());
    EXPECT_TRUE(game.pack("yard.dat", {"g.qzproject"}).succeeded());
}

} // namespace vek::test
