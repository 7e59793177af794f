#include "platform/model/model.h"

#include "support/process.h"

#include <algorithm>

namespace vek::test {
namespace {

const std::string Header = "xof 0303txt 0032\n";
const std::string Triangle = "3; 0;0;0;, 0;1;0;, 1;0;2;; 1; 3;0,1,2;;";

TEST(XModel, KeepsTheFilesOwnValuesAndAppliesItsFrames) {
    const auto model = decodeXModel(asBytes(Header + R"(
        Frame outer {
            FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 10,20,30,1;; }
            Frame inner {
                FrameTransformMatrix { 0,0,-2,0, 0,2,0,0, 2,0,0,0, 0,0,0,1;; }
                Mesh { )" + Triangle + R"(
                    MeshNormals { 1; 0;0;-1;; 1; 3;0,0,0;; }
                    MeshTextureCoords { 3; 0;1;, 0;0.25;, 1;1;; }
                    MeshVertexColors { 3; 0;1;0;0;1;;, 1;0;1;0;0;;, 2;0;0;1;1;;; }
                }
            }
        })"));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->indices.size(), 3u);
    const struct {
        Vector3 position;
        Vector2 uv;
        Argb colour;
    } corners[] = {
        {{10, 20, 30}, {0, 1}, 0xFFFF0000}, {{10, 22, 30}, {0, 0.25f}, 0x0000FF00}, {{14, 20, 28}, {1, 1}, 0xFF0000FF}};
    for (int corner = 0; corner < 3; ++corner) {
        const uint32_t index = model->indices.at(corner);
        EXPECT_EQ(model->positions.at(index), corners[corner].position) << corner;
        EXPECT_EQ(model->uvs.at(index), corners[corner].uv) << corner;
        EXPECT_EQ(model->colours.at(index), corners[corner].colour) << corner;
        EXPECT_EQ(model->normals.at(index), (Vector3{-1, 0, 0})) << corner;
    }
}

TEST(XModel, MergesMeshesAndNumbersTheirMaterials) {
    const std::string material = "Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }";
    const auto model = decodeXModel(
        asBytes(Header + "Mesh { 5; 0;0;0;, 0;1;0;, 1;1;0;, 1;0;0;, 2;0;0;; 2; 4;0,1,2,3;, 3;3,2,4;;" +
                "MeshMaterialList { 2; 2; 0, 1;; " + material + material + "} }" + "Mesh { " + Triangle + " }"));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->attributes, (std::vector<uint32_t>{0, 0, 1, 0}));
    EXPECT_EQ(model->positions.size(), 4u + 3 + 3);
    EXPECT_EQ(model->positions.at(model->indices.back()), (Vector3{1, 0, 2}));
    EXPECT_TRUE(model->normals.empty() && model->uvs.empty() && model->colours.empty());
}

TEST(XModel, VerticesThatDifferOnlyInColourStayApart) {
    const auto model = decodeXModel(asBytes(Header + R"(
        Mesh { 4; 0;0;0;, 0;1;0;, 1;0;0;, 0;0;0;; 2; 3;0,1,2;, 3;3,2,1;;
            MeshVertexColors { 4; 0;1;0;0;1;;, 1;0;0;0;1;;, 2;0;0;0;1;;, 3;0;0;1;1;;; } })"));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->colours, (std::vector<Argb>{0xFFFF0000, 0xFF000000, 0xFF000000, 0xFF0000FF}));
}

TEST(XModel, ReadsTextBinaryAndCompressedFiles) {
    for (const std::string kind : {"text", "binary", "compressed"}) {
        const auto cube = decodeXModel(asBytes(contentsOf("/usr/share/assimp/models/X/test_cube_" + kind + ".x")));
        ASSERT_TRUE(cube) << kind;
        EXPECT_EQ(cube->attributes.size(), 12u) << kind;
        EXPECT_EQ(cube->positions.size(), 24u) << kind;
    }
}

TEST(XModel, RefusesDamagedFiles) {
    std::string nested;
    for (int depth = 0; depth < 200'000; ++depth) nested += "Frame{";
    const std::string files[] = {
        "",
        "v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n",
        Header,
        Header + "Mesh { 3; 0;0;0;, 0;1",
        Header + "Mesh { 4000000000; 0;0;0;; }",
        Header + "Mesh { 3; 0;0;0;, 0;1;0;, 1;0;0;; 1; 3;0,1,2000000000;; }",
        Header + "Mesh { 3; 0;0;0;, 0;1;0;, 1;0;1e99;; 1; 3;0,1,2;; }",
        Header + "Mesh { " + Triangle + " MeshNormals { 1; 0;0;1;; 1; 3;0,0,2000000000;; } }",
        Header + nested,
    };
    for (const std::string& file : files) EXPECT_FALSE(decodeXModel(asBytes(file))) << file.substr(0, 200);
}

} // namespace
} // namespace vek::test
