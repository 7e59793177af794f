/*
 * Holds what a material is made of and decides how its textures are spread over the device's
 * stages. Setters only store values and raise `changed_`; a new texture also raises
 * `stageSetupDirty_`. The setup is then chosen from the slots that are filled, and `stageOfSlot`
 * translates slots to stages by it, so coordinate sets and transforms are stored by stage, not by
 * slot.
 */
#include "render/material.h"

#include "render/render_device.h"
#include "render/trail.h"

#include <algorithm>

namespace vek {
namespace {

/// Compressed formats are not among them, whatever their pixels hold.
bool asksForBlending(gpu::Format format) {
    return format == gpu::Format::A8R8G8B8 || format == gpu::Format::A1R5G5B5 || format == gpu::Format::A2R10G10B10;
}

} // namespace

Material::Material() {
    // Without a renderer the anisotropy stays at its default of 1.
    if (RenderDevice* renderer = RenderDevice::current()) settings_.anisotropy = renderer->capabilities().maxAnisotropy;
}

Material::~Material() = default;

Material::Settings& Material::editSettings() {
    // Raised before the caller writes, so a reference kept beyond the next apply would change
    // settings unnoticed.
    changed_ = true;
    return settings_;
}

Material::Depth& Material::editDepth() {
    changed_ = depth_.custom = true;
    return depth_;
}

void Material::setTexture(int slot, Texture* texture) {
    textures_[slot] = texture;
    changed_ = stageSetupDirty_ = true;
}

int Material::stageOfSlot(int slot) {
    // Textures may have changed since the setup was chosen, and the old one would give the wrong
    // stage.
    if (stageSetupDirty_) computeStageSetup();
    const auto withBumpAt = [&](int stage) {
        return slot == BumpSlot ? stage : slot == EnvironmentSlot ? stage + 1 : slot;
    };
    switch (stageSetup_) {
    case StageSetup::OneTexture: return 0;
    case StageSetup::TwoTextures: return slot == EnvironmentSlot ? 1 : slot;
    // The bump map goes directly before the environment map that it distorts: stages 0 and 1 here,
    // and 1 and 2 when a base texture takes stage 0.
    case StageSetup::BumpEnvironment: return withBumpAt(0);
    case StageSetup::TextureBumpEnvironment: return withBumpAt(1);
    default: return slot;
    }
}

void Material::setCoordinateSet(int slot, int set) {
    if (slot < 0 || slot >= SlotCount) return;
    stages_[stageOfSlot(slot)].coordinateSet = set;
    changed_ = true;
}

void Material::setTextureTransform(int slot, const Transform& transform) {
    stages_[stageOfSlot(slot)].setTransform(transform);
    changed_ = true;
}

void Material::Stage::setTransform(const Transform& value) {
    transform = value;
    transformInUse = transform != Transform{};
}

void Material::disable() {
    EnableFlag::disable();
    computeStageSetup();
}

void Material::computeStageSetup() {
    const gpu::Texture* base = textures_[BaseSlot] ? textures_[BaseSlot]->deviceTexture() : nullptr;
    // Checked only once, so blending that is switched off later stays off when the setup is chosen
    // again. The flag falls even if there is no base texture yet.
    if (alphaCheckPending_ && base && asksForBlending(base->format())) settings_.blending = true;
    stageSetup_ = chooseStageSetup();
    alphaCheckPending_ = stageSetupDirty_ = false;
    changed_ = true;
}

Material::StageSetup Material::chooseStageSetup() const {
    const bool second = bool(textures_[SecondSlot]), environment = bool(textures_[EnvironmentSlot]);
    if (hasBumpedEnvironment()) {
        if (!textures_[BaseSlot]) return StageSetup::BumpEnvironment;
        return second ? StageSetup::TwoTexturesBumpEnvironment : StageSetup::TextureBumpEnvironment;
    }
    // A second texture without a base is not counted, and neither is a bump map without an
    // environment. An environment map alone moves down to stage 0.
    if (!textures_[BaseSlot]) return environment ? StageSetup::OneTexture : StageSetup::DiffuseOnly;
    if (second && environment) return StageSetup::ThreeTextures;
    return second || environment ? StageSetup::TwoTextures : StageSetup::OneTexture;
}

void Material::setEffect(Effect* effect) {
    effect_ = effect;
}

std::optional<int> Material::bindParameter(std::string_view name) {
    const int tableIndex = effect_ ? effect_->findParameter(name) : -1;
    if (tableIndex < 0) return std::nullopt;
    // Binding a parameter twice gives the same position. With table indices 4 and 9 bound, 9 gives
    // position 1, while 6 is appended and gives 2. Values are never removed here, so positions
    // handed out stay valid.
    const auto position = std::ranges::find(boundValues_, tableIndex, &EffectValue::tableIndex) - boundValues_.begin();
    if (position == std::ssize(boundValues_)) boundValues_.emplace_back(tableIndex);
    return int(position);
}

void Material::setBoundValue(int position, const EffectValue::Components& numbers) {
    if (position >= 0 && position < std::ssize(boundValues_)) boundValues_[position].set(numbers);
}

void Material::setLinkedMaterial(Material* material) {
    linked_ = material;
    linkName_.reset();
}

void Material::resolveLink(FunctionRef<Material*(std::string_view name)> findMaterial) {
    Material* found = linkName_ && !linkName_->empty() ? findMaterial(*linkName_) : nullptr;
    // A missing or unknown name links the material to itself, so that a linked-material pass still
    // draws with it.
    setLinkedMaterial(found ? found : this);
}

void Material::addTrailSegment(TrailList* list, Vector3 first, Vector3 second, Argb colour, float v) {
    // The list matters only for the segment that makes the trail; later segments join that trail
    // whichever list they bring.
    if (!trail_ && list) trail_ = std::make_unique<Trail>(*this, *list);
    if (trail_) trail_->addSegment(first, second, colour, v);
}

void Material::deleteTrail() {
    trail_.reset();
}

void Material::restoreTrail() {
    if (trail_) trail_->restart();
}

void Material::copyFrom(const Material& other) {
    enable();
    settings_ = other.settings_;
    textures_ = other.textures_;
    stages_ = other.stages_;
    effect_ = other.effect_;
    boundValues_.insert(boundValues_.end(), other.boundValues_.begin(), other.boundValues_.end());
    // The textures were assigned without `setTexture`, so the setup is chosen here.
    disable();
}

} // namespace vek
