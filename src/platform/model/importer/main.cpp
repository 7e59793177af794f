#include "platform/model/model_transfer.h"

#include <assimp/BaseImporter.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace vek {

namespace {

constexpr size_t Megabyte = 1 << 20;

Bytes readInput() {
    Bytes file;
    uint8_t block[65'536];
    while (const size_t length = std::fread(block, 1, sizeof block, stdin))
        file.insert(file.end(), block, block + length);
    return file;
}

void limit(int resource, rlim_t most) {
    const rlimit both = {most, most};
    setrlimit(resource, &both);
}

/// Several times what a sound file of that size takes, even a compressed one.
void limitEffort(size_t fileSize) {
    limit(RLIMIT_CPU, 3 + fileSize * 4 / Megabyte);
    limit(RLIMIT_AS, 512 * Megabyte + fileSize * 400);
    limit(RLIMIT_CORE, 0);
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

/// What only some meshes of a file have, the others get as a neutral value.
void appendVertices(Model& model, const aiMesh& mesh, const aiMatrix4x4& placement) {
    const aiMatrix3x3 turn = aiMatrix3x3(placement).Inverse().Transpose();
    const size_t first = model.positions.size(), end = first + mesh.mNumVertices;
    if (mesh.HasNormals() || !model.normals.empty()) model.normals.resize(end);
    if (mesh.HasVertexColors(0) || !model.colours.empty()) model.colours.resize(end, 0xFFFFFFFF);
    if (mesh.HasTextureCoords(0) || !model.uvs.empty()) model.uvs.resize(end);

    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
        model.positions.push_back(toVector(placement * mesh.mVertices[i]));
        if (mesh.HasNormals()) model.normals[first + i] = toVector(turn * mesh.mNormals[i]).normalized();
        if (mesh.HasVertexColors(0)) model.colours[first + i] = toArgb(mesh.mColors[0][i]);
        if (mesh.HasTextureCoords(0)) model.uvs[first + i] = {mesh.mTextureCoords[0][i].x, mesh.mTextureCoords[0][i].y};
    }
}

void appendFaces(Model& model, const aiMesh& mesh, uint32_t firstVertex) {
    for (const aiFace& face : std::span(mesh.mFaces, mesh.mNumFaces)) {
        if (face.mNumIndices != 3) continue;
        for (const unsigned index : std::span(face.mIndices, 3)) model.indices.push_back(firstVertex + index);
        model.attributes.push_back(mesh.mMaterialIndex);
    }
}

void appendFrame(Model& model, const aiScene& scene, const aiNode& frame, const aiMatrix4x4& parent) {
    const aiMatrix4x4 placement = parent * frame.mTransformation;
    for (const unsigned mesh : std::span(frame.mMeshes, frame.mNumMeshes)) {
        appendFaces(model, *scene.mMeshes[mesh], uint32_t(model.positions.size()));
        appendVertices(model, *scene.mMeshes[mesh], placement);
    }
    for (const aiNode* child : std::span(frame.mChildren, frame.mNumChildren))
        appendFrame(model, scene, *child, placement);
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
    const Bytes file = readInput();
    limitEffort(file.size());

    Assimp::Importer importer;
    keepOnlyXImporter(importer);
    // The importer converts to Assimp's own conventions and gives each face its own vertices; this undoes both.
    const unsigned steps = aiProcess_ConvertToLeftHanded | aiProcess_JoinIdenticalVertices | aiProcess_Triangulate;
    const aiScene* scene = importer.ReadFileFromMemory(file.data(), file.size(), steps, "x");
    if (!scene) return 1;

    Model model;
    appendFrame(model, *scene, *scene->mRootNode, {});
    writeOutput(model);
    return 0;
}

} // namespace

} // namespace vek

int main() {
    return vek::run();
}
