#pragma once

#include "platform/effect/shader_code.h"

namespace vek::fx {

constexpr int ConstantRegisterCount = 256;

/// The constant registers of one stage, which passes set and shaders in assembly read.
using RegisterFile = std::array<std::array<double, 4>, ConstantRegisterCount>;

/// Translates what stands between the braces of an "asm" block: the models 1.x, and 2.x without flow control.
/// The code reads its constants from `registers`.
ShaderCode assemble(Tokens block, const RegisterFile& registers, int line);

} // namespace vek::fx
