#pragma once

#include <string_view>

namespace vek::fx {

/// An instruction of shader assembly that computes one register.
struct Instruction {
    std::string_view name;
    int sources;
    /// GLSL for four components, in which stand:
    /// - `$0` to `$2` for the sources, and `%1` to `%3` for the registers that follow the second source;
    /// - `#` for the number of the destination, which texture instructions take as their stage;
    /// - `@0` for the texture coordinates of that stage, `@1` and `@2` for those of the two stages before it;
    /// - `~` for its sampler, which adapts to the texture, or `^` for the same as a cube.
    std::string_view formula;
};

const Instruction* findInstruction(std::string_view name, int sources);

/// The functions that the formulas call.
extern const std::string_view VertexAssemblyFunctions, PixelAssemblyFunctions;

} // namespace vek::fx
