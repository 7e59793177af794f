// The "vekmesh" record (see docs/formats/mesh.md), and ".x" files.
#include "base/fatal.h"
#include "platform/model/model.h"
#include "render/mesh.h"

namespace vek {
namespace {

constexpr std::string_view Tag = "vekmesh";
// A position and a normal of 12 bytes each; three indices and an attribute id of 4 bytes each.
// Texture coordinates and colours come on top.
constexpr size_t BytesPerVertex = 24, BytesPerFace = 16; // at the least
constexpr size_t MaxStoredUvSets = 8;

} // namespace

bool Mesh::read(ChunkFile& file) {
    file.beginChunk();
    if (!equalsIgnoreCase(file.readString(), Tag)) fatalMessage("Invalid header on qz3D (mesh): %s", name().c_str());
    setName(file.readString());
    const bool sound = readGeometry(file);
    // The chunk is closed before the result is looked at, so readGeometry may return in the middle
    // of a record.
    file.endChunk();
    if (sound) return true;

    // A failure can come after create has made room, so what is there is thrown away.
    makeEmpty();
    fatalMessage("Invalid data in qz3D (mesh): %s", name().c_str());
    return false;
}

bool Mesh::readGeometry(ChunkFile& file) {
    const std::optional<size_t> vertices = file.readCount(BytesPerVertex);
    if (!vertices) return false;
    const auto positions = file.readArray<Vector3>(*vertices);
    const auto normals = file.readArray<Vector3>(*vertices);

    const std::optional<size_t> faces = file.readCount(BytesPerFace);
    if (!faces) return false;
    const auto indices = file.readArray<uint32_t>(*faces * 3);
    const auto attributeIds = file.readArray<int32_t>(*faces);
    file.read<float>(); // the vertex alpha, which colouring from a material replaces before any use

    const std::optional<size_t> uvSets = file.readCount(0);
    if (!uvSets) return false;
    // Only the first two sets are drawn; the others are read past, one at a time.
    std::vector<Vector2> uvs[2];
    for (size_t set = 0; set < std::min(*uvSets, MaxStoredUvSets); ++set) {
        std::vector<Vector2> read = file.readArray<Vector2>(*vertices);
        if (set < std::size(uvs)) uvs[set] = std::move(read);
    }
    // The flag comes before the colours and decides their number. Without them the array is empty,
    // which setData takes as nothing to change.
    const auto colours = file.readArray<Argb>(file.readFlag() ? *vertices : 0);

    return fill(standardLayout(int(*uvSets)), {positions, normals, colours, uvs[0], uvs[1], indices}, attributeIds);
}

bool Mesh::loadX(ByteView file) {
    const std::optional<Model> model = decodeXModel(file);
    // Data that cannot be decoded leaves the mesh as it was.
    if (!model) return false;
    // The layout has room just for the parts that the model brings along, with at most one set of
    // texture coordinates.
    const gpu::VertexLayout layout{!model->normals.empty(), !model->colours.empty(), model->uvs.empty() ? 0 : 1};
    const std::vector<int32_t> attributeIds(model->attributes.begin(), model->attributes.end());
    return fill(layout, {model->positions, model->normals, model->colours, model->uvs, {}, model->indices},
                attributeIds);
}

bool Mesh::fill(gpu::VertexLayout layout, const Data& data, std::span<const int32_t> attributeIds) {
    // The order matters: holdsVertices compares with the positions that create has just made room
    // for. The division drops indices left over from an incomplete face.
    if (!create(std::ssize(data.positions), std::ssize(data.indices) / 3, layout) || !holdsVertices(data.indices))
        return false;
    // Data goes in before the subsets are built, because buildSubsets reorders the stored indices
    // and takes the bounds from the stored positions.
    setData(data);
    buildSubsets(attributeIds);
    return true;
}

} // namespace vek
