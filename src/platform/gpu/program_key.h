#pragma once

#include "platform/gpu/pipeline_state.h"
#include "platform/gpu/surface.h"
#include "platform/gpu/vertex.h"

namespace vek::gpu {

/// An enumerator in one byte.
template <class Enum> struct Small {
    uint8_t bits = 0;

    constexpr Small() = default;
    constexpr Small(Enum value) : bits(uint8_t(value)) {}
    constexpr operator Enum() const { return Enum(bits); }
};

/// How a texture stage makes its colour or its alpha.
struct CombinerKey {
    Small<TextureOp> operation;
    uint8_t arguments[3] = {}; ///< a `TextureArg` with its modifiers; 0 where the operation reads none
};

enum class Sampling { None, Flat, Cube };
enum class CoordinateSource { Vertex, CameraNormal, CameraPosition, CameraReflection, SphereMap };

struct StageKey {
    CombinerKey colour, alpha;
    bool intoTemp = false;
    Small<Sampling> sampling;
    Small<CoordinateSource> source;
    uint8_t coordinateSet = 0;
    uint8_t transformed = 0; ///< how many coordinates the texture transform gives; 0 without one
    bool projected = false;
};

struct LightingKey {
    bool on = false;
    uint8_t counts[3] = {}; ///< of point, spot and directional lights, which are sent in that order
    bool highlights = false;
    // Which colours of the material the vertex colour stands in for.
    bool vertexDiffuse = false, vertexAmbient = false, vertexSpecular = false, vertexEmissive = false;

    int total() const { return counts[0] + counts[1] + counts[2]; }
};

/// All that a program's text depends on. What has no effect is left zero, so that like states share a program.
struct ProgramKey {
    static ProgramKey of(const PipelineState& state, const VertexLayout& layout, const Surface& surface);

    bool operator==(const ProgramKey& other) const;
    struct Hash {
        size_t operator()(const ProgramKey& key) const;
    };

    uint32_t vertexShader = 0, pixelShader = 0; ///< serial numbers; 0 for the fixed-function stage
    uint8_t attributes = 0;                     ///< one bit for each of `Attributes` that the vertices have
    LightingKey lighting;
    bool normalises = false;
    bool localViewer = false;
    bool addsSpecular = false;
    bool flat = false;
    Small<Fog> pixelFog;
    bool fogOnDepth = false;  ///< rather than on the distance from the eye
    Small<Fog> vertexFog;     ///< what the fixed-function vertex stage computes
    bool fogPassedOn = false; ///< the vertex stage supplies the fog factor
    Small<Compare> alphaTest = Compare::Always;
    bool secondTarget = false;
    uint8_t stageCount = 0;
    uint8_t unused[3] = {}; ///< keys are compared as bytes
    StageKey stages[StageCount];
};

static_assert(std::has_unique_object_representations_v<ProgramKey>);

} // namespace vek::gpu
