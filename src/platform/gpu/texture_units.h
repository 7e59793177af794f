#pragma once

#include "platform/gpu/gl_object.h"
#include "platform/gpu/pipeline_state.h"

namespace vek::gpu {

/// Puts each sampler's texture and states on the texture unit of the same number.
class TextureUnits {
public:
    TextureUnits(Context& context, int maxAnisotropy) : context_(context), maxAnisotropy_(maxAnisotropy) {}

    void update(const PipelineState& state, Changes changes);

private:
    struct Unit {
        GlObject sampler; ///< made when the unit first gets a texture
        SamplerStates sent;
    };

    void updateUnit(int index, const Texture* texture, const SamplerStates& states);
    void send(Unit& unit, const SamplerStates& states) const;

    Context& context_;
    int maxAnisotropy_;
    std::array<Unit, SamplerCount> units_;
};

} // namespace vek::gpu
