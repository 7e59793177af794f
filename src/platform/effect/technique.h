// A technique that is ready to run.
#pragma once

#include "platform/effect/assembler.h"
#include "platform/effect/state_table.h"
#include "platform/gpu/device.h"

#include <map>

namespace vek::fx {

struct Shader;

struct Assignment {
    const State* state = nullptr;
    int index = 0; ///< of the stage, sampler, light or first register
    /// Worked out each time the pass is applied. Null unbinds a texture.
    const Expression* value = nullptr;
    /// For a shader: one, or an array from which `value` chooses. Null stands for the fixed-function stage.
    std::vector<Shader*> shaders;
};

using Assignments = std::vector<Assignment>;

struct Shader {
    ShaderCode code;
    Assignments samplerStates;
    int line = 0;
    /// The device's objects, by which of the adaptive units hold a cube map.
    std::map<unsigned, std::unique_ptr<gpu::Shader>> variants;

    /// Made on first use. Null, with the reason in `errors`, if the device refuses it.
    gpu::Shader* variant(gpu::Device& device, unsigned cubeUnits, std::string& errors);
};

struct Technique {
    std::vector<Assignments> passes;
    std::deque<Shader> shaders;
    RegisterFile vertexRegisters{}, pixelRegisters{};
};

} // namespace vek::fx
