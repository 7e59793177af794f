#pragma once

#include "platform/gpu/program_key.h"
#include "platform/gpu/stage_code.h"

namespace vek::gpu {

/// The texture stages, and the specular colour added to their result.
StageCode fixedPixelCode(const ProgramKey& key);

} // namespace vek::gpu
