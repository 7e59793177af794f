#pragma once

#include <optional>
#include <string_view>

namespace vek::fx {

/// Something that a pass or a sampler can assign to.
struct State {
    enum class Target {
        Render,
        Stage,
        Sampler,
        Texture,
        WholeSampler,
        Transform,
        TextureTransform,
        Material,
        Light,
        LightEnable,
        VertexShader,
        PixelShader,
        VertexConstants,
        PixelConstants,
    };
    enum class Encoding { Integer, Float, Colour };
    enum Field {
        Diffuse,
        Ambient,
        Specular,
        Emissive,
        Power,
        Kind,
        Position,
        Direction,
        Range,
        Falloff,
        Attenuation0,
        Attenuation1,
        Attenuation2,
        Theta,
        Phi
    };

    template <class Id>
    constexpr State(std::string_view name, Target target, Id id, std::string_view words = {})
        : name(name), target(target), id(int(id)), words(words) {}
    template <class Id>
    constexpr State(std::string_view name, Target target, Id id, Encoding encoding)
        : name(name), target(target), id(int(id)), encoding(encoding) {}

    std::string_view name;
    Target target;
    /// The device's number for the state, a `Field`, or how many constant registers it fills at most.
    int id;
    Encoding encoding = Encoding::Integer;
    /// Its named values. Each word is one more than the one before, from 1, unless it says otherwise: "none=0 point".
    std::string_view words;

    /// In any case.
    std::optional<double> valueOf(std::string_view word) const;
};

/// In any case. Null also for the states that have no bearing on what this device draws.
const State* findState(std::string_view name);

} // namespace vek::fx
