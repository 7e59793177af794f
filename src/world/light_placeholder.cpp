/*
 * Keeps a device light in step with its scene node and hands it to the device on request.
 * Position, direction and bounds are derived whenever the world transform changes, which also
 * marks the light as changed. apply() then sends it again, and otherwise just keeps the slot it
 * has. The record is read and written in one fixed order of fields.
 */
#include "world/light_placeholder.h"

#include "render/effect_semantics.h"
#include "render/light_slots.h"

namespace vek {

LightPlaceholder::LightPlaceholder()
    : Placeholder(NodeKind::Light, "light"), light_{.diffuse = {1, 1, 1, 0}, .range = 1000, .attenuation = {1, 0, 0}} {}

LightPlaceholder::~LightPlaceholder() {
    // The global points into this object and would dangle after its destruction.
    if (semanticLight == &light_) semanticLight = nullptr;
}

void LightPlaceholder::setRange(float range) {
    light_.range = range;
    updateWorld();
}

void LightPlaceholder::copyFrom(const LightPlaceholder& source) {
    Placeholder::copyFrom(source);
    light_ = source.light_;
    shadowRange_ = source.shadowRange_;
    integerSetting_ = source.integerSetting_;
    // The copied light brought along the position and direction of the source, so they are derived
    // again from this node.
    updateWorld();
}

void LightPlaceholder::apply(const Transform& viewer) {
    // Because of the short circuit, a changed light does not ask to keep its old slot but goes on
    // to be placed anew.
    if (!isVisible() || (!changed_ && LightSlots::keep(id()))) return;
    const bool fades = light_.type == gpu::LightType::Directional;
    // If no slot is given, changed_ stays set and the next call tries again.
    if (!LightSlots::place(id(), fades ? fadedFor(viewer.position()) : light_)) return;
    // This is the light as set, without the fading that the device may have received.
    semanticLight = &light_;
    changed_ = false;
}

gpu::Light LightPlaceholder::fadedFor(Vector3 viewer) const {
    // With a range of 1000, a viewer 250 away gives 0.75, and one beyond 1000 gives 0. If range
    // and distance are both 0, the quotient is no number; fmax then picks its other operand, and
    // the light is dark.
    const float fade = std::fmin(std::fmax(1 - (viewer - light_.position).length() / light_.range, 0.f), 1.f);
    gpu::Light faded = light_;
    faded.diffuse = light_.diffuse * fade;
    faded.ambient = light_.ambient * fade;
    faded.specular = {};
    faded.position = {};
    return faded;
}

void LightPlaceholder::worldChanged() {
    light_.position = worldTransform().position();
    light_.direction = worldTransform().yAxis();
    changed_ = true;
    const Sphere reach{light_.position, light_.range};
    setBounds(reach.box(), reach);
}

bool LightPlaceholder::readDetails(ChunkFile& file) {
    file.beginChunk();
    setName(file.readString());
    // Read to step over it; writeDetails() puts a string in the same place.
    file.readString();
    reserved_ = file.read<uint8_t>();
    shadowRange_ = file.read<float>();
    light_.type = file.read<gpu::LightType>();
    light_.range = file.read<float>();
    for (Colour* colour : {&light_.ambient, &light_.diffuse, &light_.specular}) *colour = file.read<Colour>();
    integerSetting_ = file.read<int32_t>();
    for (float& factor : light_.attenuation) factor = file.read<float>();
    light_.phi = file.read<float>();
    light_.theta = file.read<float>();
    file.endChunk();
    // The record holds no position, and the range has just changed, so the light and its bounds
    // are derived from the node's transform here.
    worldChanged();
    return true;
}

void LightPlaceholder::writeDetails(ChunkFile& file) const {
    file.beginWriteChunk();
    file.writeString(name());
    file.writeString("");
    // Kept from reading, so that a record passes through unchanged in this byte.
    file.write(reserved_);
    file.write(shadowRange_);
    file.write(light_.type);
    file.write(light_.range);
    for (const Colour& colour : {light_.ambient, light_.diffuse, light_.specular}) file.write(colour);
    file.write<int32_t>(integerSetting_);
    file.write(light_.attenuation);
    file.write(light_.phi);
    file.write(light_.theta);
    file.endWriteChunk();
}

} // namespace vek
