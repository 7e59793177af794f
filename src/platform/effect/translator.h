#pragma once

#include "platform/gpu/resources.h"

#include <map>

namespace vek::fx {

/// Turns the HLSL of one effect's shaders into GLSL.
///
/// The libraries that do this are large, and make no promise about hostile input, so they run in a program of their
/// own, `vek-translate-shader`. It is started when the first shader needs it, and ends with the runtime.
/// If it crashes or takes too long, that is one more compile error.
class Translator {
public:
    Translator();

    /// Throws `CompileError`, at that line.
    const std::string& translate(gpu::ShaderStage stage, const std::string& hlsl, int line);

private:
    double deadline_;
    std::map<std::string, std::string> translated_; ///< passes often repeat a shader
};

} // namespace vek::fx
