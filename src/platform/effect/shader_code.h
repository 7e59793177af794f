#pragma once

#include "platform/effect/syntax.h"

namespace vek::fx {

/// A shader model, such as "vs_2_0" or "ps.1.4".
struct Profile {
    /// Throws for a model that the device does not have.
    Profile(std::string_view name, int line);

    gpu::ShaderStage stage = gpu::ShaderStage::Vertex;
    int version = 0; ///< 11 for 1.1

    bool isVertex() const { return stage == gpu::ShaderStage::Vertex; }
    /// "vs_constants" or "ps_constants"
    std::string constantsName() const { return isVertex() ? "vs_constants" : "ps_constants"; }
};

/// The usual spelling of a semantic, with its number: "texcoord" and offset 2 give "TEXCOORD2".
std::string usageName(std::string_view semantic, int offset = 0);

/// One element of a sampler variable.
struct SamplerElement {
    const Variable* variable = nullptr;
    size_t index = 0;

    bool operator==(const SamplerElement&) const = default;
};

/// A shader in the device's language, and what has to be bound to it.
struct ShaderCode {
    struct Sampler {
        SamplerElement element;
        int unit;
    };

    gpu::ShaderSource source;
    /// Where the first components of each constant register come from.
    std::vector<std::span<const double>> constants;
    /// The numbers that the shader itself gives to registers.
    std::deque<std::array<double, 4>> definitions;
    std::vector<Sampler> samplers;
    /// Bit n: sampler n is declared flat, but has to become a cube when a cube map is bound. Old assembly does not say.
    unsigned adaptiveUnits = 0;
};

void replaceAll(std::string& text, std::string_view pattern, std::string_view replacement);

} // namespace vek::fx
