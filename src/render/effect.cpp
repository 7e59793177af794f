/*
 * Builds effects from parsed programs and drives them through a draw. Compiling sorts each
 * parameter by who fills it: the engine through a semantic, a material through a texture slot, or
 * outside code through the shared parameter table. At a draw, the semantics and named textures are
 * supplied before the technique begins, and the passes then follow. The effect list owns the
 * effects, while holders count their users and drop an effect from the list.
 */
#include "render/effect.h"

#include "platform/effect/program.h"
#include "render/render_device.h"
#include "render/texture_set.h"

namespace vek {
namespace {

std::vector<Ref<Effect>> effectList;

gpu::Device* currentDevice() {
    return RenderDevice::current() ? &RenderDevice::current()->device() : nullptr;
}

// These depend on the world matrix and can change between objects of one pass. Light position
// counts because it is supplied in object space.
bool followsWorld(Semantic semantic) {
    return semantic == Semantic::World || semantic == Semantic::WorldUntransposed ||
           semantic == Semantic::WorldViewProjection || semantic == Semantic::LightPosition;
}

} // namespace

Effect::Effect() = default;
Effect::~Effect() = default;

Effect& Effect::create() {
    return *effectList.emplace_back(new Effect);
}

Effect* Effect::find(std::string_view name) {
    return findByName(effectList, name);
}

// Indices handed out earlier name nothing afterwards, until new effects fill the table again from
// 0.
void Effect::deleteAll() {
    effectList.clear();
    effectParameterTable.clear();
}

// Entries are appended only while their effect compiles, so those of one effect are contiguous.
// With 5 entries in the table and 3 new numeric parameters, the effect owns indices 5 to 7, the
// range that `findParameter` searches.
bool Effect::compile(std::string_view name, ByteView data, Translation translation) {
    setName(name);
    firstParameterIndex_ = int(effectParameterTable.size());
    program_ = fx::Program::parse(name, data);
    // With `OnFirstDraw` the technique is left to `updateSemantics`, so success then means only
    // that the data was parsed.
    if (program_ && translation == Translation::AtOnce && !program_->chooseTechnique(currentDevice())) program_.reset();
    if (!program_) return false;
    for (const fx::Parameter parameter : program_->parameters()) prepare(parameter);
    return true;
}

// A semantic takes precedence, which keeps such parameters out of the table. A texture bound by
// name still goes through these checks, so it can be a material's slot too.
void Effect::prepare(fx::Parameter parameter) {
    bindNamedTexture(parameter);
    if (const std::optional<Semantic> semantic = semanticOf(parameter)) {
        semanticBindings_.push_back({parameter, *semantic});
    } else if (parameter.parameterClass() == fx::Parameter::Class::Texture) {
        textureParameters_.push_back(parameter);
    } else if (parameter.isNumeric()) {
        effectParameterTable.emplace_back(*this, parameter);
        ++parameterCount_;
    }
}

void Effect::bindNamedTexture(fx::Parameter parameter) {
    const std::string* name = parameter.annotation("name");
    Texture* texture = name && !parameter.isNumeric() ? findTextureAnywhere(*name) : nullptr;
    if (!texture) return;
    const std::string* type = parameter.annotation("type");
    // Without a type annotation a texture of any kind is bound; with one, only "cube" together
    // with a cube texture is.
    if (type && !(equalsIgnoreCase(*type, "cube") && texture->kind() == Texture::Kind::Cube)) return;
    namedTextures_.emplace_back(NamedTexture{parameter, texture}).bind();
}

void Effect::NamedTexture::bind() const {
    parameter.setTexture(texture->kind() == Texture::Kind::Bump ? texture->bumpTexture() : texture->deviceTexture());
}

bool Effect::everyPassHasPixelShader() const {
    return program_ && program_->everyPassHasPixelShader();
}

int Effect::findParameter(std::string_view name) const {
    for (int index = firstParameterIndex_; index < firstParameterIndex_ + parameterCount_; ++index)
        if (EffectParameter::at(index)->isNamed(name)) return index;
    return -1;
}

void Effect::setTexture(size_t textureParameter, gpu::Texture* texture) {
    textureParameters_[textureParameter].setTexture(texture);
}

void Effect::beginForDraw(bool refresh) {
    if (const gpu::Device* device = currentDevice())
        updateSemantics(refresh, device->transform(gpu::TransformKind::World));
}

void Effect::updateSemantics(bool refresh, const Matrix4& world) {
    gpu::Device* device = currentDevice();
    // A technique must be chosen before `begin`; when none can be, the draw is not begun.
    if (!program_ || !device || !program_->chooseTechnique(device)) return;
    if (refresh) {
        matrices_ = {world, device->transform(gpu::TransformKind::View),
                     device->transform(gpu::TransformKind::Projection)};
        for (const auto& [parameter, semantic] : semanticBindings_) supply(parameter, semantic, matrices_);
    }
    // A render texture has another device texture after each reset.
    for (const NamedTexture& named : namedTextures_)
        if (!named.parameter.texture()) named.bind();
    program_->begin(*device);
}

// View and projection come from the last refresh, so `updateSemantics` must have run with
// `refresh` before this.
void Effect::setWorld(const Matrix4& world) {
    matrices_.world = world;
    for (const auto& [parameter, semantic] : semanticBindings_)
        if (followsWorld(semantic)) supply(parameter, semantic, matrices_);
    commit();
}

void Effect::commit() {
    if (program_) program_->commit();
}

bool Effect::applyNextPass() {
    return program_ && program_->applyNextPass();
}

void Effect::end() {
    if (program_) program_->end();
}

EffectHolder& EffectHolder::operator=(Effect* effect) {
    // Counting the new effect before releasing the old one makes assigning the same effect
    // harmless: a count of 1 goes to 2 and back to 1, never reaching 0.
    if (effect) ++effect->holders_;
    const Watch<Effect> previous = std::exchange(effect_, effect);
    if (previous && --previous->holders_ == 0) std::erase(effectList, previous.get());
    return *this;
}

} // namespace vek
