/*
 * Recognises the semantics of effect parameters and writes the matching engine values into them.
 * `semanticOf` runs once for a parameter, when its effect is compiled; `supply` then runs at each
 * refresh or change of world. The transforms come from the caller, while material, light, camera
 * and time are read from program-wide state, which must be set before the call.
 */
#include "render/effect_semantics.h"

#include "render/material.h"
#include "script/script_host.h"

namespace vek {
namespace {

using enum fx::Parameter::Class;

// A name counts only on a parameter of the listed class. Two spellings lead to the same
// world-view-projection semantic.
constexpr struct {
    std::string_view name;
    fx::Parameter::Class parameterClass;
    Semantic semantic;
} SemanticNames[] = {
    {"world", Matrix, Semantic::World},
    {"worldNT", Matrix, Semantic::WorldUntransposed},
    {"view", Matrix, Semantic::View},
    {"inverseview", Matrix, Semantic::InverseView},
    {"projection", Matrix, Semantic::Projection},
    {"worldview", Matrix, Semantic::WorldView},
    {"viewprojection", Matrix, Semantic::ViewProjection},
    {"worldviewprojection", Matrix, Semantic::WorldViewProjection},
    {"worldviewproj", Matrix, Semantic::WorldViewProjection},
    {"TEXTUREMUL1", Matrix, Semantic::TextureMatrix},
    {"materialambient", Vector, Semantic::MaterialAmbient},
    {"materialdiffuse", Vector, Semantic::MaterialDiffuse},
    {"materialspecular", Vector, Semantic::MaterialSpecular},
    {"lightambient", Vector, Semantic::LightAmbient},
    {"lightdiffuse", Vector, Semantic::LightDiffuse},
    {"lightspecular", Vector, Semantic::LightSpecular},
    {"lightpos", Vector, Semantic::LightPosition},
    {"lightposworld", Vector, Semantic::LightPositionWorld},
    {"eyepos", Vector, Semantic::EyePosition},
    {"materialpower", Scalar, Semantic::MaterialPower},
    {"materialalpha", Scalar, Semantic::MaterialAlpha},
    {"time", Scalar, Semantic::Time},
    {"meshradius", Scalar, Semantic::MeshRadius},
    {"random", Scalar, Semantic::Random},
};

// The defaults are static, so a reference to them outlives the call.
const gpu::SurfaceMaterial& surface() {
    static const Material::Settings defaults;
    return (semanticMaterial ? semanticMaterial->settings() : defaults).surface;
}

Vector4 rgba(const Colour& colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

// Red and blue change places: (r 1, g 0.5, b 0, a 1) is written as (0, 0.5, 1, 1).
Vector4 bgra(const Colour& colour) {
    return {colour.b, colour.g, colour.r, colour.a};
}

// The w of 1 marks a position, so that a matrix's translation applies to it.
Vector4 point(Vector3 position) {
    return {position.x, position.y, position.z, 1};
}

void supplyLight(fx::Parameter parameter, Semantic semantic, const gpu::Light& light, const Matrix4& world) {
    switch (semantic) {
    case Semantic::LightAmbient: return parameter.setVector(rgba(light.ambient));
    case Semantic::LightDiffuse: return parameter.setVector(rgba(light.diffuse));
    case Semantic::LightSpecular: return parameter.setVector(rgba(light.specular));
    // The inverse world matrix brings the light into the object's own space. For an object moved
    // by (10, 0, 0), a light at (12, 0, 0) is supplied as (2, 0, 0, 1). That is why this value
    // must follow each change of world.
    case Semantic::LightPosition: return parameter.setVector(point(world.inverse().transformPoint(light.position)));
    // `LightPositionWorld` ends here, with the position as the light record has it.
    default: return parameter.setVector(point(light.position));
    }
}

} // namespace

// The name is compared without regard to case, but the class must match too: "time" on a vector
// yields nothing, and the parameter is then treated as an ordinary one.
std::optional<Semantic> semanticOf(fx::Parameter parameter) {
    for (const auto& known : SemanticNames)
        if (known.parameterClass == parameter.parameterClass() && equalsIgnoreCase(known.name, parameter.semantic()))
            return known.semantic;
    return {};
}

// Existing effects depend on the transposing, on the order of the diffuse colour, and on an eye position that is
// really the translation of the view matrix.
void supply(fx::Parameter parameter, Semantic semantic, const SemanticMatrices& matrices) {
    const auto& [world, view, projection] = matrices;
    const auto setTransposed = [&](const Matrix4& matrix) { parameter.setMatrix(matrix.transposed()); };
    const auto setFloat = [&](float value) { parameter.setFloats({&value, 1}); };
    switch (semantic) {
    case Semantic::World: return setTransposed(world);
    case Semantic::WorldUntransposed: return parameter.setMatrix(world);
    case Semantic::View: return setTransposed(view);
    case Semantic::InverseView: return setTransposed(view.inverse());
    case Semantic::Projection: return setTransposed(projection);
    case Semantic::WorldView: return setTransposed(world * view);
    case Semantic::ViewProjection: return setTransposed(view * projection);
    // The product applies world first and projection last; it is transposed only as a whole, since
    // transposing the factors would require the reverse order.
    case Semantic::WorldViewProjection: return setTransposed(world * view * projection);
    case Semantic::TextureMatrix:
        // The matrix of stage 0 goes in untransposed, unlike most of the others.
        return parameter.setMatrix(semanticMaterial ? semanticMaterial->stageTransform(0).matrix() : Matrix4{});
    case Semantic::MaterialAmbient: return parameter.setVector(rgba(surface().ambient));
    case Semantic::MaterialDiffuse: return parameter.setVector(bgra(surface().diffuse));
    case Semantic::MaterialSpecular: return parameter.setVector(rgba(surface().specular));
    case Semantic::MaterialPower: return setFloat(surface().power);
    case Semantic::MaterialAlpha: return setFloat(surface().diffuse.a);
    case Semantic::EyePosition: return parameter.setVector(point(currentCameraTransform.position()));
    // Before there is a main script host, time stands at 0.
    case Semantic::Time: return setFloat(ScriptHost::hasMain() ? float(ScriptHost::main().hostTime()) : 0);
    // Drawn anew at each supply, so two parameters with this semantic can differ within one draw.
    case Semantic::Random: return setFloat(randomHalfUnit());
    // The semantic is recognised, which keeps the parameter out of the table, but its value is
    // left as it is.
    case Semantic::MeshRadius: return;
    // Only the light semantics remain here. Without a light their parameters keep the values they
    // last had.
    default:
        if (semanticLight) supplyLight(parameter, semantic, *semanticLight, world);
    }
}

} // namespace vek
