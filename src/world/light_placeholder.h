#pragma once

#include "platform/gpu/states.h"
#include "world/placeholder.h"

namespace vek {

/// A node that holds one light. The light sits at the node's position and shines along its y axis.
class LightPlaceholder final : public Placeholder {
public:
    LightPlaceholder();
    ~LightPlaceholder() override;

    /// Null unless the node is a light.
    static LightPlaceholder* from(Placeholder* node) {
        return node && node->kind() == NodeKind::Light ? static_cast<LightPlaceholder*>(node) : nullptr;
    }

    const gpu::Light& light() const { return light_; }
    void setType(gpu::LightType type) { light_.type = type; }
    void setAmbient(Colour colour) { light_.ambient = colour; }
    void setDiffuse(Colour colour) { light_.diffuse = colour; }
    void setSpecular(Colour colour) { light_.specular = colour; }
    float range() const { return light_.range; }
    /// Also updates the world transform and the bounds.
    void setRange(float range);
    /// A number that is only kept for the record.
    void setIntegerSetting(int value) { integerSetting_ = value; }
    /// How far shadow volumes reach, before a caster's own scale.
    float shadowRange() const { return shadowRange_; }

    void copyFrom(const LightPlaceholder& source);

    /// Puts the light into the next slot of the device. A directional light fades with its distance from the position
    /// row of `viewer`.
    void apply(const Transform& viewer);

private:
    gpu::Light fadedFor(Vector3 viewer) const;
    void worldChanged() override;
    bool readDetails(ChunkFile& file) override;
    void writeDetails(ChunkFile& file) const override;

    gpu::Light light_;
    float shadowRange_ = 10;
    int integerSetting_ = 0;
    uint8_t reserved_ = 0;
    bool changed_ = true; ///< it has moved since the device last got it
};

} // namespace vek
