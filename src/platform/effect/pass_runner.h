#pragma once

#include "platform/effect/technique.h"

namespace vek::fx {

/// Applies the passes of a technique to the device. After the first frames it allocates nothing.
class PassRunner {
public:
    explicit PassRunner(Technique& technique) : technique_(technique) {}

    /// What a pass does not assign stays as the pass before left it, until `forgetShaders`.
    void apply(gpu::Device& device, size_t pass);
    /// Sends the present values of the parameters to the shaders that are in use.
    void sendConstants(gpu::Device& device);
    void forgetShaders();

private:
    void assign(gpu::Device& device, const Assignment& assignment);
    void assignTexture(gpu::Device& device, const Assignment& assignment);
    void assignShader(gpu::Device& device, const Assignment& assignment, gpu::ShaderStage stage);
    void assignConstants(const Assignment& assignment, RegisterFile& registers);
    Matrix4 matrixOf(const Expression& value);
    std::span<const double> numbersOf(const Expression& value);

    struct StageUse {
        bool isAssigned = false;
        Shader* shader = nullptr;
    };

    Technique& technique_;
    std::array<StageUse, 2> stages_;
    unsigned cubeUnits_ = 0;
    // Passes assign to these field by field, and the device takes them whole.
    gpu::SurfaceMaterial material_;
    std::array<gpu::Light, gpu::LightCount> lights_;
    std::vector<double> numbers_;
    std::vector<Vector4> constants_;
};

} // namespace vek::fx
