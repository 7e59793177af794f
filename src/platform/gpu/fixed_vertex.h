#pragma once

#include "platform/gpu/program_key.h"
#include "platform/gpu/stage_code.h"

namespace vek::gpu {

/// How many vectors a light takes in the uniform `lights`.
constexpr int VectorsPerLight = 6;

/// Transforms, lighting and texture coordinates, as far as the pixel stage reads them.
StageCode fixedVertexCode(const ProgramKey& key, const StageCode& pixel);

/// The share of a colour that the fog leaves at a depth. It reads the uniform `fog`.
std::string fogFactorCode(Fog mode, const char* depth);

} // namespace vek::gpu
