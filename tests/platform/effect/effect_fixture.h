#pragma once

#include "platform/effect/program.h"
#include "platform/gpu/device_fixture.h"

namespace vek::fx {

/// Effects compiled for a device on a window without a display, drawn over the whole window.
class EffectTest : public gpu::GpuTest {
protected:
    /// Null, with a failure, when the effect does not compile.
    std::unique_ptr<Program> compile(const std::string& text);
    /// Fails when the effect has no parameter of that name.
    static Parameter parameter(const Program& program, std::string_view name);
    /// Draws the quad once for each pass, in the vertex colour given.
    void draw(Program& program, Argb colour = gpu::White);
};

} // namespace vek::fx
