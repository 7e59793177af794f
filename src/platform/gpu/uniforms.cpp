/*
 * Turns pipeline states into the uniforms of one program. The constructor asks GL for the active
 * uniforms and `locate` files their locations by name; names that the program lacks stay `Absent`.
 * `send` then passes on the groups whose change bit is set, each through its own method. As
 * `glUniform` calls act on the program in use, the program must be current for both steps. Values
 * are not remembered here, so a missing change bit leaves the old value in the program.
 */
#include "platform/gpu/uniforms.h"

#include "platform/gpu/fixed_vertex.h"

#include <algorithm>
#include <charconv>

namespace vek::gpu {

namespace {

Vector4 join(Vector3 v, float w) {
    return {v.x, v.y, v.z, w};
}

Vector4 join(const Colour& colour, float w) {
    return {colour.r, colour.g, colour.b, w};
}

Vector4 vectorOf(const Colour& colour) {
    return join(colour, colour.a);
}

void sendVectors(GLint location, std::span<const Vector4> vectors) {
    // The check for emptiness comes before `vectors[0]`, which an empty span does not have.
    if (location >= 0 && !vectors.empty()) glUniform4fv(location, GLsizei(vectors.size()), &vectors[0].x);
}

void sendColour(GLint location, StateValue packed) {
    if (location >= 0) sendVectors(location, {{vectorOf(Colour::fromArgb(packed.bits))}});
}

void sendMatrix(GLint location, const Matrix4& matrix) {
    // Without transposing, each run of four floats in memory becomes one column in GLSL.
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, matrix.m[0]);
}

/// The inverse transpose of the axes, which keeps normals upright on a surface that is scaled unevenly.
std::array<Vector3, 3> normalAxes(const Matrix4& matrix) {
    const Vector3 x = matrix.row(0), y = matrix.row(1), z = matrix.row(2);
    // The cross products divided by the determinant give the inverse transpose. Axes scaled by 2,
    // 1 and 1 have determinant 2 and yield 0.5, 1 and 1. A flattened matrix has determinant 0; it
    // keeps the bare cross products rather than dividing by zero.
    const float determinant = x.dot(crossVector3(y, z)), scale = determinant != 0 ? 1 / determinant : 1;
    return {crossVector3(y, z) * scale, crossVector3(z, x) * scale, crossVector3(x, y) * scale};
}

std::array<Vector4, VectorsPerLight> lightVectors(const Light& light, const Matrix4& view) {
    const bool spot = light.type == LightType::Spot;
    // Everything spatial goes to view space. The fourth components carry scalars: range, the
    // cosines of half the inner and outer angle, and falloff. A full angle of 60 degrees is sent
    // as cos 30, about 0.87. The direction is negated to point against the light's rays.
    return {join(view.transformPoint(light.position), light.range),
            join(light.diffuse, spot ? std::cos(light.theta / 2) : 0),
            join(light.ambient, spot ? std::cos(light.phi / 2) : 0),
            Vector4{light.attenuation[0], light.attenuation[1], light.attenuation[2]},
            vectorOf(light.specular),
            join(-view.transformNormal(light.direction).normalized(), light.falloff)};
}

/// The number that follows a prefix, if it is below `count`; else -1.
int numberAfter(std::string_view prefix, std::string_view name, int count) {
    // `from_chars` leaves the number alone if it finds no digits, so "textureMatrix" gives -1.
    // With a count of 8, "textureMatrix7" gives 7 and "textureMatrix8" gives -1.
    int number = -1;
    if (name.starts_with(prefix)) std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    return number < count ? number : -1;
}

} // namespace

Uniforms::Uniforms(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        // GL cuts a longer name to 63 characters and a terminating zero.
        char name[64] = {};
        glGetActiveUniformName(program, index, sizeof name, nullptr, name);
        locate(name, glGetUniformLocation(program, name));
    }
}

void Uniforms::locate(std::string_view name, GLint location) {
    static constexpr std::pair<std::string_view, GLint Uniforms::*> Singles[] = {
        {"worldViewProjection", &Uniforms::worldViewProjection_},
        {"worldView", &Uniforms::worldView_},
        {"normalMatrix", &Uniforms::normalMatrix_},
        {"material", &Uniforms::material_},
        {"lights", &Uniforms::lights_},
        {"textureFactor", &Uniforms::textureFactor_},
        {"fog", &Uniforms::fog_},
        {"fogColour", &Uniforms::fogColour_},
        {"alphaReference", &Uniforms::alphaReference_},
        {"mirror", &Uniforms::mirror_},
        {"rows", &Uniforms::rows_},
        {"vs_constants", &Uniforms::vertexConstants_},
        {"ps_constants", &Uniforms::pixelConstants_}};
    static constexpr std::pair<std::string_view, GLint Stage::*> PerStage[] = {
        {"textureMatrix", &Stage::textureMatrix},
        {"stageConstant", &Stage::constant},
        {"bumpMatrix", &Stage::bumpMatrix},
        {"bumpLuminance", &Stage::bumpLuminance}};
    // GL reports an array with its first index, so "lights[0]" must become "lights" to match.
    name = name.substr(0, name.find('['));
    for (const auto& [known, member] : Singles)
        if (name == known) this->*member = location;
    for (const auto& [prefix, member] : PerStage)
        if (const int stage = numberAfter(prefix, name, StageCount); stage >= 0) stages_[stage].*member = location;
    // Sampler n reads texture unit n, where `TextureUnits` binds its texture. The program stores
    // the number, so setting it once is enough.
    if (const int sampler = numberAfter("ps_sampler", name, SamplerCount); sampler >= 0) glUniform1i(location, sampler);
}

void Uniforms::send(Changes changes, const PipelineState& state, const ShaderConstants& constants,
                    const Surface& surface) const {
    if (changes & Change::Transforms) sendTransforms(state);
    if (changes & Change::Lighting) sendLighting(state);
    if (changes & Change::StageValues) sendStageValues(state);
    if (changes & Change::PixelTests) sendPixelTests(state.render);
    if (changes & Change::Target) sendOrientation(surface);
    if (changes & Change::VertexConstants) sendVectors(vertexConstants_, constants[int(ShaderStage::Vertex)]);
    if (changes & Change::PixelConstants) sendVectors(pixelConstants_, constants[int(ShaderStage::Pixel)]);
}

void Uniforms::sendTransforms(const PipelineState& state) const {
    // The other two matrices are skipped as well, so they reach only programs that have this one.
    if (worldViewProjection_ == Absent) return;
    const Matrix4 worldView = state.transform(TransformKind::World) * state.transform(TransformKind::View);
    // World comes first in the product, as for row vectors.
    sendMatrix(worldViewProjection_, worldView * state.transform(TransformKind::Projection));
    sendMatrix(worldView_, worldView);
    // The temporary array lives until the end of the statement, so the pointer into it is valid
    // during the call.
    if (normalMatrix_ != Absent) glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, &normalAxes(worldView).front().x);
}

void Uniforms::sendLighting(const PipelineState& state) const {
    const SurfaceMaterial& material = state.material;
    // Five vectors in a fixed order, the last being the global ambient colour.
    sendVectors(material_,
                {{vectorOf(material.diffuse), vectorOf(material.ambient), join(material.specular, material.power),
                  vectorOf(material.emissive), vectorOf(Colour::fromArgb(state.render[RenderState::Ambient].bits))}});
    if (lights_ == Absent) return;
    // Room for all lights at once; `end` marks how much is filled.
    std::array<Vector4, LightCount * VectorsPerLight> vectors;
    auto end = vectors.begin();
    // The vectors do not tell a light's type, so lights go out grouped by type and without gaps:
    // if light 0 is directional, 3 a point and 5 a spot, the order is 3, 5, 0. The view is applied
    // here, so a new view needs the `Lighting` bit too.
    for (const LightType type : {LightType::Point, LightType::Spot, LightType::Directional})
        for (int index = 0; index < LightCount; ++index)
            if (state.lightsOn[index] && state.lights[index].type == type)
                end =
                    std::ranges::copy(lightVectors(state.lights[index], state.transform(TransformKind::View)), end).out;
    // With no light on, the span is empty and nothing is sent.
    sendVectors(lights_, {vectors.begin(), end});
}

void Uniforms::sendStageValues(const PipelineState& state) const {
    using enum StageState;
    sendColour(textureFactor_, state.render[RenderState::TextureFactor]);
    for (int index = 0; index < StageCount; ++index) {
        const Stage& stage = stages_[index];
        // For states that hold the bits of a float.
        const auto value = [&](StageState which) { return state.stages[index][which].asFloat(); };
        sendMatrix(stage.textureMatrix, state.textureTransforms[index]);
        sendColour(stage.constant, state.stages[index][Constant]);
        if (stage.bumpMatrix != Absent)
            glUniform4f(stage.bumpMatrix, value(BumpEnvMat00), value(BumpEnvMat01), value(BumpEnvMat10),
                        value(BumpEnvMat11));
        if (stage.bumpLuminance != Absent)
            glUniform2f(stage.bumpLuminance, value(BumpEnvLuminanceScale), value(BumpEnvLuminanceOffset));
    }
}

void Uniforms::sendPixelTests(const RenderStates& states) const {
    using enum RenderState;
    // Keeps the low eight bits and sends them as 0 to 255, not as 0 to 1.
    if (alphaReference_ != Absent) glUniform1f(alphaReference_, states[AlphaRef].as<uint8_t>());
    if (fogColour_ == Absent) return;
    const Colour colour = Colour::fromArgb(states[FogColour].bits);
    glUniform3f(fogColour_, colour.r, colour.g, colour.b);
    constexpr float Steepest = 1e20f; // for a fog that ends where it starts
    // The reciprocal spares the program a division: a fog from 10 to 60 sends 60 and 0.02, and at
    // distance 35 (60 - 35) * 0.02 is 0.5.
    const float end = states[FogEnd].asFloat(), length = end - states[FogStart].asFloat();
    glUniform3f(fog_, end, length != 0 ? 1 / length : Steepest, states[FogDensity].asFloat());
}

void Uniforms::sendOrientation(const Surface& surface) const {
    // Needs no check, since GL ignores location -1.
    glUniform1f(mirror_, surface.mirrored ? -1 : 1);
    // A factor and an offset for the row: with a height of 600, row 0.5 from the bottom becomes
    // -0.5 + 600 = 599.5 from the top.
    if (rows_ != Absent)
        glUniform2f(rows_, surface.bottomUp ? -1 : 1, surface.bottomUp ? float(surface.size.height) : 0);
}

} // namespace vek::gpu
