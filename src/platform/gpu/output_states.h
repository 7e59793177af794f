// The render states that OpenGL still has as states of its own.
#pragma once

#include "platform/gpu/pipeline_state.h"
#include "platform/gpu/surface.h"

namespace vek::gpu {

void sendDepthStates(const RenderStates& states);
void sendStencilStates(const RenderStates& states);
/// `secondColour` tells whether the program has anything for the second target.
void sendBlendingStates(const RenderStates& states, const Surface& surface, bool secondColour);
void sendRasterStates(const RenderStates& states, const Surface& surface);

} // namespace vek::gpu
