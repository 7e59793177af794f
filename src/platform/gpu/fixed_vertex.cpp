/*
 * Writes the vertex shader of the fixed-function pipeline as GLSL text. The generated body first
 * works out position and normal in camera space, then the direction to the eye, and from these the
 * lit colours, the texture coordinates and the fog; each step reads globals set by earlier ones,
 * so their order matters. The finished pixel code has to exist first, since what it reads decides
 * whether lighting is written and which coordinates are.
 */
#include "platform/gpu/fixed_vertex.h"

#include "base/text.h"

namespace vek::gpu {

namespace {

// The lower bound in unit keeps a zero vector at zero, where a plain division by its length would
// give no usable number.
constexpr const char* Preamble = R"(
uniform mat4 worldViewProjection, worldView;
uniform mat3 normalMatrix;
uniform vec3 fog;
vec3 position, normal, toEye;
vec3 unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-30)); }
)";

// A light's vectors are listed where they are sent, in uniforms.cpp.
constexpr const char* LightFunctions = R"(
void addLight(int at, vec3 toLight, float strength) {
    float facing = dot(normal, toLight);
    ambient += lights[at + 2].rgb * strength;
    diffuse += lights[at + 1].rgb * (max(facing, 0.0) * strength);
#ifdef HIGHLIGHTS
    float glint = dot(normal, unit(toEye + toLight));
    if (facing > 0.0 && glint > 0.0) specular += lights[at + 4].rgb * (pow(glint, material[2].a) * strength);
#endif
}
float reach(int at, out vec3 toLight) {
    toLight = lights[at].xyz - position;
    float square = max(dot(toLight, toLight), 1e-30), inverse = inversesqrt(square), distance = square * inverse;
    toLight *= inverse;
    return distance <= lights[at].w ? 1.0 / max(dot(lights[at + 3].xyz, vec3(1.0, distance, square)), 1e-20) : 0.0;
}
void addPoint(int at) {
    vec3 toLight;
    float strength = reach(at, toLight);
    addLight(at, toLight, strength);
}
void addSpot(int at) {
    vec3 toLight;
    float strength = reach(at, toLight);
    float inner = lights[at + 1].w, outer = lights[at + 2].w, cosine = dot(toLight, lights[at + 5].xyz);
    float cone = cosine > inner ? 1.0 : cosine <= outer ? 0.0 : pow((cosine - outer) / (inner - outer), lights[at + 5].w);
    addLight(at, toLight, strength * cone);
}
void addDirectional(int at) { addLight(at, lights[at + 5].xyz, 1.0); }
)";

std::string lightingDeclarations(const LightingKey& lighting) {
    // Without lighting the vertex colour is copied, so none of these names is needed.
    if (!lighting.on) return {};
    std::string code = "uniform vec4 material[5];\nvec3 ambient, diffuse, specular;\n";
    // The three sums are declared even without lights, because the colour formula still reads
    // them. The lights array has to go, as GLSL allows no array of size 0.
    if (lighting.total() == 0) return code;
    // The definition must stand ahead of the light functions, whose highlight part is compiled
    // only if it is set.
    if (lighting.highlights) code += "#define HIGHLIGHTS\n";
    return code + format("uniform vec4 lights[%d];", lighting.total() * VectorsPerLight) + LightFunctions;
}

std::string lightingCode(const LightingKey& lighting) {
    if (!lighting.on) return "v_COLOR0 = a_COLOR0;\n";
    std::string code = "ambient = material[4].rgb;\ndiffuse = specular = vec3(0.0);\n";
    constexpr const char* Kinds[] = {"Point", "Spot", "Directional"};
    // Lights are numbered by kind: points, then spots, then directional ones, and the uniform must
    // be filled in that order. One point and one directional light give addPoint(0) and
    // addDirectional(6).
    for (int kind = 0, light = 0; kind < 3; ++kind)
        for (int i = 0; i < lighting.counts[kind]; ++i)
            code += format("add%s(%d);\n", Kinds[kind], light++ * VectorsPerLight);

    // Each material colour comes either from the vertex or from its own slot in the material
    // uniform.
    const auto colour = [](bool fromVertex, const char* material) { return fromVertex ? "a_COLOR0" : material; };
    const char* diffuse = colour(lighting.vertexDiffuse, "material[0]");
    // Emission 0.1, ambient 0.5 under a light sum of 0.2 and diffuse 1 under 0.5 give 0.1 + 0.1 +
    // 0.5 = 0.7. Alpha comes from the diffuse source alone; light does not change it.
    code += format("v_COLOR0 = clamp(vec4(%s.rgb + %s.rgb * ambient + %s.rgb * diffuse, %s.a), 0.0, 1.0);\n",
                   colour(lighting.vertexEmissive, "material[3]"), colour(lighting.vertexAmbient, "material[1]"),
                   diffuse, diffuse);
    if (lighting.highlights)
        code += format("v_COLOR1 = vec4(clamp(%s.rgb * specular, 0.0, 1.0), 1.0);\n",
                       colour(lighting.vertexSpecular, "material[2]"));
    return code;
}

/// A pair from the vertex goes into a texture transform as (u, v, 1, 0), so the third row moves it.
std::string coordinateInput(const StageKey& stage) {
    switch (stage.source) {
    case CoordinateSource::Vertex: break;
    case CoordinateSource::CameraNormal: return "vec4(normal, 1.0)";
    case CoordinateSource::CameraPosition: return "vec4(position, 1.0)";
    case CoordinateSource::CameraReflection: return "vec4(reflect(-toEye, normal), 1.0)";
    case CoordinateSource::SphereMap:
        // Halfway between the reflection and the way back to the eye lies the normal of the mirror
        // ball, whose x and y become the coordinates, with y flipped. A surface that faces the eye
        // reflects to (0, 0, -1) and gets the centre, (0.5, 0.5).
        return "vec4(unit(reflect(-toEye, normal) - vec3(0.0, 0.0, 1.0)).xy * vec2(0.5, -0.5) + 0.5, 0.0, 1.0)";
    }
    return format(stage.transformed ? "vec4(a_TEXCOORD%d.xy, 1.0, 0.0)" : "a_TEXCOORD%d", stage.coordinateSet);
}

/// The pixel stage divides projected coordinates by w, so the last one that the transform gives goes there.
std::string coordinateCode(const StageKey& stage, int index) {
    if (!stage.transformed) return format("v_TEXCOORD%d = %s;\n", index, coordinateInput(stage).c_str());
    // The tables are indexed by the number of transformed coordinates, 1 to 4, less one. With
    // three and projection, t = (4, 2, 2) becomes (4, 2, 2, 2), and dividing by w gives (2, 1).
    constexpr const char* Plain[] = {"t.x, 0.0, 0.0, 1.0", "t.xy, 0.0, 1.0", "t.xyz, 1.0", "t"};
    constexpr const char* Projected[] = {"t.x, 0.0, 0.0, 1.0", "t.x, 0.0, 0.0, t.y", "t.xyzz", "t"};
    return format("{ vec4 t = textureMatrix%d * %s; v_TEXCOORD%d = vec4(%s); }\n", index,
                  coordinateInput(stage).c_str(), index, (stage.projected ? Projected : Plain)[stage.transformed - 1]);
}

} // namespace

// The result is not clamped; callers do that. The depth is pasted in as text, several times for
// the squared mode, so it must bind tighter than minus and multiplication, as a call or a name
// does. Linear fog with fog.x = 10 and fog.y = 0.2 leaves 0.5 at depth 7.5. Any mode besides
// Linear and Exp gets the squared form, so None must be ruled out before.
std::string fogFactorCode(Fog mode, const char* depth) {
    if (mode == Fog::Linear) return format("(fog.x - %s) * fog.y", depth);
    if (mode == Fog::Exp) return format("exp(-%s * fog.z)", depth);
    return format("exp(-(%s * fog.z) * (%s * fog.z))", depth, depth);
}

StageCode fixedVertexCode(const ProgramKey& key, const StageCode& pixel) {
    const bool coloured = pixel.uses("v_COLOR0") || pixel.uses("v_COLOR1");
    std::string declarations = Preamble + (coloured ? lightingDeclarations(key.lighting) : "");
    std::string code = "gl_Position = worldViewProjection * a_POSITION0;\n"
                       "position = (worldView * a_POSITION0).xyz;\n"
                       "normal = normalMatrix * a_NORMAL0.xyz;\n";
    // Otherwise a matrix that scales leaves normals of other lengths, which changes the
    // brightness.
    if (key.normalises) code += "normal = unit(normal);\n";
    // The eye is the origin of camera space. Without a local viewer, one direction against the
    // line of sight serves all vertices.
    code += key.localViewer ? "toEye = unit(-position);\n" : "toEye = vec3(0.0, 0.0, -1.0);\n";
    if (coloured) code += lightingCode(key.lighting);
    // Goes through all stages rather than up to the key's stage count, since the pixel code alone
    // tells which coordinates are read.
    for (int index = 0; index < StageCount; ++index) {
        if (!pixel.uses(format("v_TEXCOORD%d", index))) continue;
        if (key.stages[index].transformed) declarations += format("uniform mat4 textureMatrix%d;\n", index);
        code += coordinateCode(key.stages[index], index);
    }
    if (key.vertexFog != Fog::None)
        code += "v_FOG0 = vec4(clamp(" + fogFactorCode(key.vertexFog, "abs(position.z)") + ", 0.0, 1.0));\n";
    return StageCode::fromBody(declarations + "void shade() {\n" + code + "}\n");
}

} // namespace vek::gpu
