#pragma once

#include "platform/gpu/resources.h"

#include <set>

namespace vek::gpu {

/// The GLSL of one stage without the declarations of its inputs and outputs, which depend on what it is paired with.
struct StageCode {
    /// Takes the declarations out of a shader's source.
    static StageCode fromSource(std::string_view glsl);
    /// For generated code, whose inputs and outputs are the ones that it mentions.
    static StageCode fromBody(std::string body);

    bool uses(std::string_view name) const { return names.contains(name); }

    std::string extensions; ///< directives that must precede all code
    std::string body;
    std::set<std::string, std::less<>> names; ///< of the inputs and outputs
};

class GlShader final : public Shader {
public:
    explicit GlShader(const ShaderSource& source);

    const StageCode code;
    const uint32_t serial; ///< never 0, and never used again
    const bool fixedFog;
    const bool writesFog;
    const uint8_t coordinates; ///< one bit for each texture stage's coordinates that it passes on or reads
};

} // namespace vek::gpu
