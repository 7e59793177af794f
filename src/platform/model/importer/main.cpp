#include "platform/model/importer/compressed_file.h"
#include "platform/model/model_transfer.h"

#include <assimp/BaseImporter.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <sys/resource.h>

namespace vek {

namespace {

constexpr size_t Megabyte = 1 << 20;
// Sound compressed files inflate to 4 to 10 times their size.
constexpr size_t MostInflation = 32, LeastInflatedLimit = Megabyte;
constexpr unsigned MostCorners = 1024;
constexpr Argb White = 0xFFFFFFFF;

Bytes readInput() {
    Bytes file;
    uint8_t block[65'536];
    while (const size_t length = std::fread(block, 1, sizeof block, stdin))
        file.insert(file.end(), block, block + length);
    return file;
}

/// Assimp would take the two numbers "1,0" for one with a decimal comma.
Bytes withBlanksAfterCommas(ByteView text) {
    Bytes spaced;
    for (const uint8_t character : text) {
        spaced.push_back(character);
        if (character == ',') spaced.push_back(' ');
    }
    return spaced;
}

void limit(int resource, rlim_t most) {
    const rlimit both = {most, most};
    setrlimit(resource, &both);
}

/// The program and Assimp take some 30 MB of address space before they read a thing. Then a sound file takes up to
/// 30 bytes for each of its bytes, or 50 when it is compressed, and a file of nothing but empty frames 180. The limit
/// lets all of these through, and keeps a file of under 1 MB below 250 MB whatever it holds.
void limitEffort(size_t fileSize) {
    limit(RLIMIT_CPU, 3 + fileSize * 4 / Megabyte);
    limit(RLIMIT_AS, 80 * Megabyte + fileSize * 160);
    limit(RLIMIT_CORE, 0);
}

/// The file as Assimp should see it: inflated, and with its decimal commas out of the way.
std::optional<Bytes> prepared(Bytes file) {
    if (isCompressedX(file)) {
        std::optional<Bytes> inflated =
            inflateCompressedX(file, std::max(file.size() * MostInflation, LeastInflatedLimit));
        if (!inflated) return std::nullopt;
        file = std::move(*inflated);
    }
    if (asText(file).substr(0, 12).ends_with("txt ")) return withBlanksAfterCommas(file);
    return file;
}

/// Cutting a polygon into triangles takes time that grows with the square of its corners.
bool hasOnlyModestPolygons(std::span<aiMesh*> meshes) {
    return std::ranges::all_of(meshes, [](const aiMesh* mesh) {
        return std::ranges::all_of(std::span(mesh->mFaces, mesh->mNumFaces),
                                   [](const aiFace& face) { return face.mNumIndices <= MostCorners; });
    });
}

void keepOnlyXImporter(Assimp::Importer& importer) {
    const Assimp::BaseImporter* const wanted = importer.GetImporter("x");
    for (size_t i = importer.GetImporterCount(); i-- > 0;)
        if (importer.GetImporter(i) != wanted) importer.UnregisterLoader(importer.GetImporter(i));
}

Vector3 toVector(const aiVector3D& v) {
    return {v.x, v.y, v.z};
}

Argb toArgb(const aiColor4D& colour) {
    const auto byte = [](float component) { return truncateToInt(std::clamp(component, 0.f, 1.f) * 255 + 0.5f); };
    return packArgb(byte(colour.a), byte(colour.r), byte(colour.g), byte(colour.b));
}

struct Vertex {
    Vector3 position, normal;
    Argb colour = White;
    Vector2 uv;

    bool operator<(const Vertex& other) const { return std::memcmp(this, &other, sizeof other) < 0; }
};

Vertex vertexOf(const aiMesh& mesh, unsigned index, const aiMatrix4x4& placement, const aiMatrix3x3& turn) {
    Vertex vertex = {toVector(placement * mesh.mVertices[index])};
    if (mesh.HasNormals()) vertex.normal = toVector(turn * mesh.mNormals[index]).normalized();
    if (mesh.HasVertexColors(0)) vertex.colour = toArgb(mesh.mColors[0][index]);
    if (mesh.HasTextureCoords(0)) vertex.uv = {mesh.mTextureCoords[0][index].x, mesh.mTextureCoords[0][index].y};
    return vertex;
}

void appendVertex(Model& model, const Vertex& vertex) {
    model.positions.push_back(vertex.position);
    model.normals.push_back(vertex.normal);
    model.colours.push_back(vertex.colour);
    model.uvs.push_back(vertex.uv);
}

/// The importer gives each face vertices of its own. They are shared again here, since Assimp's own step for that
/// also joins vertices of different colours.
void appendMesh(Model& model, const aiMesh& mesh, const aiMatrix4x4& placement) {
    const aiMatrix3x3 turn = aiMatrix3x3(placement).Inverse().Transpose();
    std::map<Vertex, uint32_t> known;
    for (const aiFace& face : std::span(mesh.mFaces, mesh.mNumFaces)) {
        if (face.mNumIndices != 3) continue;
        for (const unsigned index : std::span(face.mIndices, 3)) {
            const auto [entry, isNew] = known.emplace(vertexOf(mesh, index, placement, turn), model.positions.size());
            if (isNew) appendVertex(model, entry->first);
            model.indices.push_back(entry->second);
        }
        model.attributes.push_back(mesh.mMaterialIndex);
    }
}

void appendFrame(Model& model, const aiScene& scene, const aiNode& frame, const aiMatrix4x4& parent) {
    const aiMatrix4x4 placement = parent * frame.mTransformation;
    for (const unsigned mesh : std::span(frame.mMeshes, frame.mNumMeshes))
        appendMesh(model, *scene.mMeshes[mesh], placement);
    for (const aiNode* child : std::span(frame.mChildren, frame.mNumChildren))
        appendFrame(model, scene, *child, placement);
}

void dropWhatNoMeshHas(Model& model, std::span<aiMesh*> meshes) {
    if (std::ranges::none_of(meshes, &aiMesh::HasNormals)) model.normals.clear();
    if (std::ranges::none_of(meshes, &aiMesh::GetNumColorChannels)) model.colours.clear();
    if (std::ranges::none_of(meshes, &aiMesh::GetNumUVChannels)) model.uvs.clear();
}

void writeOutput(Model& model) {
    forEachArray(model, []<class T>(const std::vector<T>& values) {
        const auto count = uint32_t(values.size());
        std::fwrite(&count, sizeof count, 1, stdout);
        std::fwrite(values.data(), sizeof(T), count, stdout);
    });
    std::fflush(stdout);
}

int run() {
    Bytes input = readInput();
    limitEffort(input.size());
    const std::optional<Bytes> file = prepared(std::move(input));
    if (!file) return 1;

    Assimp::Importer importer;
    keepOnlyXImporter(importer);
    // The importer converts to Assimp's own conventions; converting again restores the file's.
    const aiScene* scene = importer.ReadFileFromMemory(file->data(), file->size(), aiProcess_ConvertToLeftHanded, "x");
    if (!scene || !hasOnlyModestPolygons({scene->mMeshes, scene->mNumMeshes})) return 1;
    scene = importer.ApplyPostProcessing(aiProcess_Triangulate);
    if (!scene) return 1;

    Model model;
    appendFrame(model, *scene, *scene->mRootNode, {});
    dropWhatNoMeshHas(model, {scene->mMeshes, scene->mNumMeshes});
    writeOutput(model);
    return 0;
}

} // namespace

} // namespace vek

int main() {
    return vek::run();
}
