#pragma once

#include "platform/gpu/pipeline_state.h"
#include "platform/gpu/surface.h"

#include <epoxy/gl.h>

namespace vek::gpu {

/// The uniforms that a program turned out to need, and how they follow from the states.
class Uniforms {
public:
    /// The program is linked and in use.
    explicit Uniforms(GLuint program);

    void send(Changes changes, const PipelineState& state, const ShaderConstants& constants,
              const Surface& surface) const;

private:
    static constexpr GLint Absent = -1;

    struct Stage {
        GLint textureMatrix = Absent, constant = Absent, bumpMatrix = Absent, bumpLuminance = Absent;
    };

    void locate(std::string_view name, GLint location);
    void sendTransforms(const PipelineState& state) const;
    void sendLighting(const PipelineState& state) const;
    void sendStageValues(const PipelineState& state) const;
    void sendPixelTests(const RenderStates& states) const;
    void sendOrientation(const Surface& surface) const;

    GLint worldViewProjection_ = Absent, worldView_ = Absent, normalMatrix_ = Absent;
    GLint material_ = Absent, lights_ = Absent;
    GLint textureFactor_ = Absent;
    GLint fog_ = Absent, fogColour_ = Absent, alphaReference_ = Absent;
    GLint mirror_ = Absent, rows_ = Absent;
    GLint vertexConstants_ = Absent, pixelConstants_ = Absent;
    std::array<Stage, StageCount> stages_;
};

} // namespace vek::gpu
