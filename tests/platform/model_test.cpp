/*
 * Builds .x model files as strings, in text, binary and compressed form, and checks what
 * decodeXModel() makes of them: exact values, merged meshes, or a refusal. The helpers at the top
 * compose: a grid or polygon gives a body, which either follows Header or goes through
 * compressed(), where it is cut into blocks. For limits on memory the importer also runs as a
 * process of its own, so that its peak can be told from that of the tests.
 */
#include "platform/model/model.h"

#include "support/game.h"
#include "support/process.h"

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <numbers>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace vek::test {
namespace {

const std::string Header = "xof 0303txt 0032\n";
// Three vertices and one face, without the braces of a Mesh. The z of 2 makes the last corner easy
// to tell in the results.
const std::string Triangle = "3; 0;0;0;, 0;1;0;, 1;0;2;; 1; 3;0,1,2;;";
// LargestBlock is also the window of deflate, so a block can refer back to the whole of the block
// before it.
constexpr size_t Megabyte = 1 << 20, LargestBlock = 32'768;

// Gives the lowest `bytes` bytes, lowest first, and drops the rest: 0x1234 in two bytes is 0x34,
// 0x12.
std::string littleEndian(uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += char(value >> i * 8);
    return text;
}

/// One block of a compressed file, deflated with the block before it as its history.
std::string block(std::string_view text, std::string_view history) {
    z_stream stream{};
    // Negative window bits give a raw deflate stream, with no zlib header or checksum around it.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The history has to be set before the first deflate(). For the first block it is empty.
    deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(history.data()), uInt(history.size()));
    // deflateBound() covers the worst case, so that the single deflate() with Z_FINISH has room to
    // end the stream.
    std::string deflated(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = uInt(deflated.size());
    deflate(&stream, Z_FINISH);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    // The inflated length comes first, then the deflated length, which counts the two bytes of
    // "CK" as well.
    return littleEndian(text.size(), 2) + littleEndian(deflated.size() + 2, 2) + "CK" + deflated;
}

/// `body` is what follows the header of an uncompressed file of that kind ("tzip" or "bzip").
std::string compressed(std::string_view kind, std::string_view body) {
    // The size counts the 16 bytes of text in front of it but not its own four, so the first block
    // starts at byte 20.
    std::string file = "xof 0303" + std::string(kind) + "0032" + littleEndian(body.size() + 16, 4);
    // A block of the body and the whole block before it go together: at 65'536 the history is the
    // bytes from 32'768 to 65'535.
    for (size_t at = 0; at < body.size(); at += LargestBlock)
        file += block(body.substr(at, LargestBlock),
                      body.substr(at < LargestBlock ? 0 : at - LargestBlock, at ? LargestBlock : 0));
    return file;
}

/// A square of n by n vertices and two faces for each cell, as the body of a text file.
std::string gridText(uint32_t n) {
    std::string text = "Mesh { " + std::to_string(n * n) + ";\n";
    for (uint32_t vertex = 0; vertex < n * n; ++vertex)
        text += std::to_string(vertex / n) + ";" + std::to_string(vertex % n) + ";0;" +
                (vertex + 1 < n * n ? ",\n" : ";\n");
    text += std::to_string(2 * (n - 1) * (n - 1)) + ";\n";
    // Leaves out the last row, and the next line the last column, as no cell starts there. For n =
    // 3 the cells start at 0, 1, 3 and 4, which makes 8 faces.
    for (uint32_t v = 0; v + n < n * n; ++v) {
        if (v % n == n - 1) continue;
        const auto face = [](uint32_t a, uint32_t b, uint32_t c) {
            return "3;" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + ";";
        };
        // Both faces share the diagonal from v to v + n + 1. The last cell starts at n * n - n -
        // 2, where v + n + 2 equals n * n and the list closes with a semicolon.
        text += face(v, v + 1, v + n + 1) + ",\n" + face(v + n + 1, v + n, v) + (v + n + 2 < n * n ? ",\n" : ";\n");
    }
    return text + "}\n";
}

/// The same square as the body of a binary file: a name, braces, and lists of integers and of floats.
std::string gridBinary(uint32_t n) {
    const auto token = [](uint16_t kind) { return littleEndian(kind, 2); };
    // A list is its token, the number of values in four bytes, then the values of four bytes each.
    const auto list = [&](uint16_t kind, const std::vector<uint32_t>& values) {
        std::string text = token(kind) + littleEndian(values.size(), 4);
        for (const uint32_t value : values) text += littleEndian(value, 4);
        return text;
    };
    // Floats are kept as their bits, so that one kind of list serves for both. The face list
    // begins with the number of faces.
    std::vector<uint32_t> positions, faces = {2 * (n - 1) * (n - 1)};
    for (uint32_t vertex = 0; vertex < n * n; ++vertex)
        for (const float coordinate : {float(vertex / n), float(vertex % n), 0.f})
            positions.push_back(std::bit_cast<uint32_t>(coordinate));
    for (uint32_t v = 0; v + n < n * n; ++v)
        if (v % n != n - 1) faces.insert(faces.end(), {3, v, v + 1, v + n + 1, 3, v + n + 1, v + n, v});
    const uint16_t Name = 1, OpenBrace = 10, CloseBrace = 11, Integers = 6, Floats = 7;
    // The vertex count needs an integer list of its own, since the positions after it are floats.
    return token(Name) + littleEndian(4, 4) + "Mesh" + token(OpenBrace) + list(Integers, {n * n}) +
           list(Floats, positions) + list(Integers, faces) + token(CloseBrace);
}

/// A mesh of one polygon whose corners lie on a circle.
std::string polygon(uint32_t corners) {
    std::string vertices, indices;
    for (uint32_t corner = 0; corner < corners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / corners;
        vertices += std::to_string(std::cos(angle)) + ";" + std::to_string(std::sin(angle)) + ";0;,";
        indices += std::to_string(corner) + ",";
    }
    // The comma after the last item becomes the semicolon that closes the list.
    vertices.back() = ';';
    indices.back() = ';';
    return "Mesh { " + std::to_string(corners) + "; " + vertices + " 1; " + std::to_string(corners) + "; " + indices +
           "; }";
}

// What one run of the importer cost, and whether it ended with exit code 0. If it can't be
// started, the defaults stand: no memory and no answer.
struct Effort {
    double peakMegabytes = 0;
    bool answered = false;
};

/// Runs the importer alone on the file, so that its own peak is known.
Effort importerEffort(const std::string& file) {
    // The folder has to live until the child has ended, because the child opens the file itself as
    // its standard input.
    const TemporaryFolder folder;
    const std::string input = folder.write("model.x", file);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = builtProgram("vek-import-x");
    char* const arguments[] = {program.data(), nullptr};
    pid_t child = 0;
    // posix_spawn() returns its error rather than setting errno.
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) return {};
    int status = 0;
    rusage usage{};
    // wait4() reports the usage of this child alone, where getrusage() would give the largest of
    // all children so far. A signal can interrupt the wait, which is then taken up again.
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // Linux gives ru_maxrss in kilobytes. A child killed by a signal has not answered.
    return {usage.ru_maxrss / 1024.0, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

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
    // The inner frame applies first, with the vertex as a row: (x, y, z) becomes (2z, 2y, -2x),
    // and the outer frame adds (10, 20, 30). So (1, 0, 2) goes to (4, 0, -2) and then to (14, 20,
    // 28). The normal (0, 0, -1) turns into (-2, 0, 0) and is brought back to length 1. Colours
    // are red, green, blue, alpha in the file, after the number of their vertex.
    const struct {
        Vector3 position;
        Vector2 uv;
        Argb colour;
    } corners[] = {
        {{10, 20, 30}, {0, 1}, 0xFFFF0000}, {{10, 22, 30}, {0, 0.25f}, 0x0000FF00}, {{14, 20, 28}, {1, 1}, 0xFF0000FF}};
    for (int corner = 0; corner < 3; ++corner) {
        // Corners are looked up through the indices, so the test leaves the order of the vertices
        // open but not that of the corners.
        const uint32_t index = model->indices.at(corner);
        EXPECT_EQ(model->positions.at(index), corners[corner].position) << corner;
        EXPECT_EQ(model->uvs.at(index), corners[corner].uv) << corner;
        EXPECT_EQ(model->colours.at(index), corners[corner].colour) << corner;
        EXPECT_EQ(model->normals.at(index), (Vector3{-1, 0, 0})) << corner;
    }
}

TEST(XModel, MergesMeshesAndNumbersTheirMaterials) {
    // The two materials are alike and still keep separate numbers.
    const std::string material = "Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }";
    const auto model = decodeXModel(
        asBytes(Header + "Mesh { 5; 0;0;0;, 0;1;0;, 1;1;0;, 1;0;0;, 2;0;0;; 2; 4;0,1,2,3;, 3;3,2,4;;" +
                "MeshMaterialList { 2; 2; 0, 1;; " + material + material + "} }" + "Mesh { " + Triangle + " }"));
    ASSERT_TRUE(model);
    // The square gives two triangles of material 0, the next face one of material 1, and the mesh
    // without a list gets 0.
    EXPECT_EQ(model->attributes, (std::vector<uint32_t>{0, 0, 1, 0}));
    // The second face shares corners 3 and 2 with the square but has another material, so it gets
    // three vertices of its own.
    EXPECT_EQ(model->positions.size(), 4u + 3 + 3);
    // The last index leads to the last corner of Triangle, so the indices of the second mesh count
    // on from the first.
    EXPECT_EQ(model->positions.at(model->indices.back()), (Vector3{1, 0, 2}));
    EXPECT_TRUE(model->normals.empty() && model->uvs.empty() && model->colours.empty());
}

TEST(XModel, VerticesThatDifferOnlyInColourStayApart) {
    const auto model = decodeXModel(asBytes(Header + R"(
        Mesh { 4; 0;0;0;, 0;1;0;, 1;0;0;, 0;0;0;; 2; 3;0,1,2;, 3;3,2,1;;
            MeshVertexColors { 4; 0;1;0;0;1;;, 1;0;0;0;1;;, 2;0;0;0;1;;, 3;0;0;1;1;;; } })"));
    ASSERT_TRUE(model);
    // Vertices 0 and 3 lie at the same point, one red and one blue.
    EXPECT_EQ(model->colours, (std::vector<Argb>{0xFFFF0000, 0xFF000000, 0xFF000000, 0xFF0000FF}));
}

TEST(XModel, ReadsTextBinaryAndCompressedFiles) {
    for (const std::string kind : {"text", "binary", "compressed"}) {
        const auto cube = decodeXModel(asBytes(contentsOf("/usr/share/assimp/models/X/test_cube_" + kind + ".x")));
        ASSERT_TRUE(cube) << kind;
        // Two triangles for each of six sides, and four vertices a side rather than eight shared
        // corners.
        EXPECT_EQ(cube->attributes.size(), 12u) << kind;
        EXPECT_EQ(cube->positions.size(), 24u) << kind;
    }
}

// Of under 1 MB each, large but sound models load, and a compressed file that would inflate to hundreds of
// megabytes, counts that the file does not hold and a polygon too large to cut into triangles in good time are
// refused; none costs the importer much.
TEST(XModel, TakesBoundedMemoryForFilesOfUnderAMegabyte) {
    // 19'600 vertices and 38'642 faces. The text file is the longest of the three, and a larger n
    // could take it past the megabyte asserted below.
    const uint32_t n = 140, faces = 2 * (n - 1) * (n - 1);
    // Whole blocks of one line, so that one deflated block repeated is a valid file.
    std::string line = "Mesh { " + Triangle + " }";
    // Pads the line to 64 bytes with its newline, so 512 lines fill a block of 32'768 exactly and
    // no mesh is split between blocks.
    line.resize(63, ' ');
    line += '\n';
    std::string bombBlock;
    while (bombBlock.size() < LargestBlock) bombBlock += line;
    std::string bomb = compressed("tzip", bombBlock);
    // Skips the 20 bytes before the first block. That block was deflated without history, so it
    // inflates alike wherever it stands. The loop stops before the file reaches a megabyte.
    for (const std::string repeated = bomb.substr(20); bomb.size() + repeated.size() < Megabyte;) bomb += repeated;
    const struct {
        std::string name, file;
        size_t faces;
    } cases[] = {
        {"text", Header + gridText(n), faces},
        {"compressed text", compressed("tzip", gridText(n)), faces},
        {"compressed binary", compressed("bzip", gridBinary(n)), faces},
        {"compressed repetition", bomb, 0},
        {"many vertices", Header + "Mesh { 30000000; 0;0;0;, 0;1;0;, 1;0;0;; 1; 3;0,1,2;; }", 0},
        {"many faces", Header + "Mesh { 3; 0;0;0;, 0;1;0;, 1;0;0;; 20000000; 3;0,1,2;; }", 0},
        {"a polygon of many corners", Header + polygon(10'000), 0},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.file.size(), Megabyte) << c.name;
        const auto model = decodeXModel(asBytes(c.file));
        // A refusal counts as no faces, the value that the table gives for such files.
        EXPECT_EQ(model ? model->attributes.size() : 0, c.faces) << c.name;
        if (model) {
            // Faces that meet in a grid point share its vertex, so there are no more vertices than
            // points.
            EXPECT_EQ(model->positions.size(), n * n) << c.name;
        }
        const Effort effort = importerEffort(c.file);
        EXPECT_EQ(effort.answered, c.faces > 0) << c.name;
        EXPECT_LT(effort.peakMegabytes, 250) << c.name;
    }
}

TEST(XModel, RefusesDamagedFiles) {
    // A reader that called itself for each frame, without a limit, would run out of stack on this.
    std::string nested;
    for (int depth = 0; depth < 200'000; ++depth) nested += "Frame{";
    // The offsets into compressed files: the inflated length is at byte 20, the deflated length at
    // 22, "CK" at 24, and the deflated data from 26 on.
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
        compressed("tzip", Triangle).substr(0, 30),
        compressed("tzip", Triangle).replace(24, 2, "KC"),
        compressed("tzip", Triangle).replace(20, 1, "\x7F"),
        "xof 0303tzip0032" + std::string(4, '\0'),
    };
    for (const std::string& file : files) EXPECT_FALSE(decodeXModel(asBytes(file))) << file.substr(0, 200);
}

} // namespace
} // namespace vek::test
