/*
 * Puts together the GLSL of both stages for one key. Each stage starts as a body and a set of
 * names, taken from a shader or generated; the constructor adds a header, a declaration for each
 * name and a `main` that calls `shade`. A value between the stages is a real input or output only
 * if the other stage uses it too, and an ordinary global otherwise, which is how any two stages
 * can be paired.
 */
#include "platform/gpu/program_source.h"

#include "base/text.h"
#include "platform/gpu/fixed_pixel.h"
#include "platform/gpu/fixed_vertex.h"
#include "platform/gpu/vertex_input.h"

namespace vek::gpu {

namespace {

// Depth from 0 to w becomes the -w to w of OpenGL: z = 0 gives -w, and z = w gives w. A negative
// `mirror` turns the picture upside down.
constexpr const char* VertexMain = R"(
uniform float mirror;
void main() {
    shade();
    gl_Position.yz = vec2(gl_Position.y * mirror, gl_Position.z * 2.0 - gl_Position.w);
}
)";

// `rows` turns a row of the frame buffer into one counted from the top: a factor and an offset.
constexpr const char* PixelServices = R"(
uniform vec2 rows;
vec2 pixelPosition() { return floor(vec2(gl_FragCoord.x, gl_FragCoord.y * rows.x + rows.y)); }
bool facesViewer() { return gl_FrontFacing; }
#define dFdy(value) (dFdy(value) * rows.x)
)";

std::string header(const StageCode& code) {
    return "#version 330 core\n" + code.extensions;
}

/// Stands in for an input that nobody supplies, or an output that nobody reads.
std::string plainVariable(const std::string& name) {
    return format("vec4 %s = vec4(%s);\n", name.c_str(), name == "a_COLOR0" ? "1.0" : "0.0, 0.0, 0.0, 1.0");
}

std::string attribute(const ProgramKey& key, const std::string& name) {
    // The place in `Attributes` is both the bit in the key and the location, so the vertex arrays
    // must be numbered the same way.
    for (size_t index = 0; index < std::size(Attributes); ++index)
        if (name == Attributes[index].name && key.attributes >> index & 1)
            return format("layout(location = %zu) in vec4 %s;\n", index, name.c_str());
    return plainVariable(name);
}

std::string varying(const ProgramKey& key, const std::string& name, const char* direction, const StageCode& partner) {
    if (!partner.uses(name)) return plainVariable(name);
    // Both stages take `flat` from the same key and name, so their declarations agree.
    return format("%s%s vec4 %s;\n", key.flat && name.starts_with("v_COLOR") ? "flat " : "", direction, name.c_str());
}

std::string output(const std::string& name) {
    if (name != "o_COLOR0" && name != "o_COLOR1") return plainVariable(name);
    return format("layout(location = %c) out vec4 %s;\n", name.back(), name.c_str());
}

std::string alphaTestCode(Compare test) {
    if (test == Compare::Always) return {};
    if (test == Compare::Never) return "discard;\n";
    constexpr const char* Operators[] = {"<", "==", "<=", ">", "!=", ">="};
    // Alpha is compared in steps of 1/255: 0.2 becomes 51 and passes GreaterEqual against a
    // reference of 51. The operators must keep the order of Compare from Less on.
    return format("if (!(round(clamp(o_COLOR0.a, 0.0, 1.0) * 255.0) %s alphaReference)) discard;\n",
                  Operators[int(test) - int(Compare::Less)]);
}

std::string fogCode(const ProgramKey& key) {
    if (key.pixelFog == Fog::None && !key.fogPassedOn) return {};
    // `gl_FragCoord.w` holds 1 / w, so its inverse gives w back. In the mix below, a factor of 1
    // keeps the colour and 0 leaves only fog.
    const char* depth = key.fogOnDepth ? "gl_FragCoord.z" : "(1.0 / gl_FragCoord.w)";
    const std::string factor = key.fogPassedOn ? "v_FOG0.x" : fogFactorCode(key.pixelFog, depth);
    return "o_COLOR0.rgb = mix(fogColour, clamp(o_COLOR0.rgb, 0.0, 1.0), clamp(" + factor + ", 0.0, 1.0));\n";
}

StageCode withPixelMain(StageCode code, const ProgramKey& key) {
    // `main` uses these names itself, so they need declarations even if the shader never mentions
    // them.
    code.names.insert("o_COLOR0");
    if (key.fogPassedOn) code.names.insert("v_FOG0");
    code.body += "uniform vec3 fog, fogColour;\nuniform float alphaReference;\nvoid main() {\nshade();\n" +
                 alphaTestCode(key.alphaTest) + fogCode(key) + "}\n";
    return code;
}

} // namespace

ProgramSource::ProgramSource(const ProgramKey& key, const GlShader* vertexShader, const GlShader* pixelShader) {
    // The pixel stage is finished first, because fixed-function vertex code is made to suit it and
    // `varying` needs its final names.
    const StageCode pixelCode = withPixelMain(pixelShader ? pixelShader->code : fixedPixelCode(key), key);
    const StageCode vertexCode = vertexShader ? vertexShader->code : fixedVertexCode(key, pixelCode);

    vertex = header(vertexCode);
    for (const std::string& name : vertexCode.names)
        vertex += name.starts_with("a_") ? attribute(key, name) : varying(key, name, "out", pixelCode);
    vertex += vertexCode.body + VertexMain;

    pixel = header(pixelCode) + (pixelShader ? PixelServices : "");
    for (const std::string& name : pixelCode.names)
        pixel += name.starts_with("v_") ? varying(key, name, "in", vertexCode) : output(name);
    pixel += pixelCode.body;
    secondColour = pixelCode.uses("o_COLOR1");
}

} // namespace vek::gpu
