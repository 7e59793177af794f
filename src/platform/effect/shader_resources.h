#pragma once

#include "platform/effect/shader_code.h"

#include <map>

namespace vek::fx {

/// Gives constant registers and texture units to the parameters that one shader reads.
class ShaderResources {
public:
    explicit ShaderResources(const Profile& profile) : profile_(profile) {}

    /// The first of the parameter's registers. Each row takes one, whatever its width.
    int registerOf(const Variable& parameter);
    /// Code for a register.
    std::string constant(const std::string& index) const { return "constants[" + index + "]"; }
    /// Code for a sampler.
    std::string sampler(const SamplerElement& element, bool isCube);

    std::string declarations() const;
    /// Units are handed out only after translation, which shows the samplers that are really read.
    ShaderCode link(std::string glsl, int line) const;

private:
    struct Use {
        SamplerElement element;
        bool isCube;
        std::string name;
    };

    Profile profile_;
    std::map<const Variable*, int> firstRegisters_;
    std::vector<std::span<const double>> constants_;
    std::vector<Use> samplers_;
};

} // namespace vek::fx
