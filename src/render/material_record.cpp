// The "vekmaterial" record. See docs/formats/material.md.
#include "render/material.h"
#include "render/texture_set.h"

namespace vek {
namespace {

constexpr std::string_view Tag = "vekmaterial";

struct StoredTransform {
    uint32_t unused = 0;
    uint8_t flags = 0;
    uint8_t padding[3] = {};
    Matrix4 matrix;
};
// StoredTransform is read and written as one block, so its size belongs to the file format: 4
// bytes, 1 for the flags, 3 of padding and 64 for the matrix make 72. A change to either type
// would shift all that follows it in the record.
static_assert(sizeof(StoredTransform) == 72 && sizeof(gpu::SurfaceMaterial) == 68);

template <class T> void readInto(ChunkFile& file, T& value) {
    // A bool that holds a byte other than 0 or 1 is undefined behaviour, so it does not go through
    // the plain read.
    if constexpr (std::is_same_v<T, bool>) value = file.readFlag();
    else value = file.read<T>();
}

// The comma fold runs from left to right, so the order of the arguments is the order in the file.
void readFields(ChunkFile& file, auto&... fields) {
    (readInto(file, fields), ...);
}

void writeFields(ChunkFile& file, const auto&... fields) {
    (file.write(fields), ...);
}

/// Hands the stored settings to `transfer`, in the order of the record.
void transferSettings(Material::Settings& settings, const auto& transfer) {
    // On reading, this byte takes a value that is then dropped; on writing it puts a 0 in the same
    // place.
    uint8_t reserved = 0;
    transfer(settings.surface, settings.reserved1, settings.operations, settings.sourceBlend, settings.destinationBlend,
             settings.blending, settings.bumpMapScale, settings.minFilter, settings.magFilter, settings.anisotropy,
             reserved);
}

} // namespace

bool Material::read(ChunkFile& file) {
    file.beginChunk();
    if (file.readString() != Tag) return false;

    transferSettings(settings_, [&](auto&... fields) { readFields(file, fields...); });
    for (Stage& stage : stages_) {
        StoredTransform stored;
        // Other tools fill the in-use byte as they please: whether the transform is used follows from its matrix.
        uint8_t storedInUse = 0;
        // The in-use byte is read just to get past it to the coordinate set.
        readFields(file, stored, storedInUse, stage.coordinateSet);
        stage.setTransform(Transform(stored.matrix, stored.flags));
    }
    for (Ref<Texture>& texture : textures_) texture = readReference(file, findTextureAnywhere);
    effect_ = readReference(file, Effect::find);
    readFields(file, bump_);
    // The link is kept as a name here and linked_ is left alone; write prefers this name, so a
    // link that was not looked up yet still survives being written again.
    linkName_ = file.readString();
    readFields(file, depth_.custom, depth_.write, depth_.test, depth_.bias);
    file.endChunk();

    alphaCheckPending_ = false;
    // The record does not hold the stage setup. It is worked out last, once settings and textures
    // are in place.
    computeStageSetup();
    return true;
}

bool Material::write(ChunkFile& file) {
    file.beginWriteChunk();
    file.writeString(Tag);

    transferSettings(settings_, [&](auto&... fields) { writeFields(file, fields...); });
    for (const Stage& stage : stages_) {
        // The members not named here keep their zeros, so no stray bytes reach the file.
        const StoredTransform stored{.flags = stage.transform.flags(), .matrix = stage.transform.matrix()};
        writeFields(file, stored, stage.transformInUse, stage.coordinateSet);
    }
    for (const Ref<Texture>& texture : textures_) writeReference(file, texture.get());
    writeReference(file, effect_.get());
    writeFields(file, bump_);
    file.writeString(linkName_ ? *linkName_ : referenceName(linked_.get()));
    writeFields(file, depth_.custom, depth_.write, depth_.test, depth_.bias);
    file.endWriteChunk();
    return true;
}

} // namespace vek
