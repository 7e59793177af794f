#pragma once

#include "platform/gpu/program_key.h"
#include "platform/gpu/stage_code.h"

namespace vek::gpu {

/// The complete GLSL of two stages that fit each other.
struct ProgramSource {
    /// A stage without a shader is the fixed-function one.
    ProgramSource(const ProgramKey& key, const GlShader* vertexShader, const GlShader* pixelShader);

    std::string vertex, pixel;
    bool secondColour;
};

} // namespace vek::gpu
