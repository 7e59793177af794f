// The values that the engine supplies to effect parameters, chosen by their semantic.
#pragma once

#include "base/transform.h"
#include "base/watch.h"
#include "platform/effect/parameter.h"
#include "platform/gpu/states.h"
#include "render/camera_state.h"

#include <optional>

namespace vek {

class Material;

/// The own material of the node that is being drawn. While there is none, the semantics read a default material.
inline Watch<Material> semanticMaterial;

/// The light that the light semantics read, with its position in world space; null skips them.
/// Whoever owns the record clears this before the record goes.
inline const gpu::Light* semanticLight = nullptr;

enum class Semantic {
    World = 1,
    WorldUntransposed,
    View,
    InverseView,
    Projection,
    WorldView,
    ViewProjection,
    WorldViewProjection,
    MaterialAmbient = 10,
    MaterialDiffuse,
    MaterialSpecular,
    MaterialPower,
    MaterialAlpha,
    Time,
    MeshRadius,
    LightPosition,
    LightPositionWorld,
    LightAmbient,
    LightDiffuse,
    LightSpecular,
    Random,
    TextureMatrix,
    EyePosition,
};

/// The transforms that an effect was last given.
struct SemanticMatrices {
    Matrix4 world, view, projection;
};

/// Nothing for an unknown name, and for a known one on a parameter of another class.
std::optional<Semantic> semanticOf(fx::Parameter parameter);

void supply(fx::Parameter parameter, Semantic semantic, const SemanticMatrices& matrices);

} // namespace vek
