/*
 * Stores sets of textures and effects as tagged records and binds the textures for drawing. After
 * the tag come 8 texture references and then 18 effect references, so read and write must keep the
 * same order.
 */
#include "render/shader_set.h"

#include "render/render_device.h"
#include "render/texture_set.h"

namespace vek {
namespace {

constexpr std::string_view RecordTag = "qzls";

std::vector<Ref<ShaderSet>> shaderSetList;

} // namespace

ShaderSet::ShaderSet() = default;
ShaderSet::~ShaderSet() = default;

ShaderSet& ShaderSet::create() {
    return *shaderSetList.emplace_back(new ShaderSet);
}

ShaderSet* ShaderSet::find(std::string_view name) {
    return findByName(shaderSetList, name);
}

void ShaderSet::deleteAll() {
    shaderSetList.clear();
}

bool ShaderSet::read(ChunkFile& file) {
    file.beginChunk();
    // A record with another tag is refused before any entry has changed.
    if (!equalsIgnoreCase(file.readString(), RecordTag)) return false;
    for (Ref<Texture>& texture : textures_) texture = readReference(file, findTextureAnywhere);
    for (EffectHolder& effect : effects_) effect = readReference(file, Effect::find);
    file.endChunk();
    return true;
}

bool ShaderSet::write(ChunkFile& file) {
    file.beginWriteChunk();
    file.writeString(RecordTag);
    for (const Ref<Texture>& texture : textures_) writeReference(file, texture.get());
    for (const EffectHolder& effect : effects_) writeReference(file, effect.get());
    file.endWriteChunk();
    return true;
}

void ShaderSet::bindTextures() const {
    int stage = 0;
    // The stage advances only for entries that are present: textures in entries 0 and 3 go to
    // stages 0 and 1.
    for (const Ref<Texture>& texture : textures_)
        if (texture) RenderDevice::current()->setTexture(stage++, texture->deviceTexture());
}

} // namespace vek
