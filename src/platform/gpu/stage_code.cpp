/*
 * Splits GLSL into extension directives, a body and the names of its inputs and outputs. Source
 * goes line by line through `declaredName`, which takes a declaration out and keeps its name; a
 * generated body stays whole and is searched word by word. `GlShader` keeps the result and derives
 * its fog and coordinate flags from the names.
 */
#include "platform/gpu/stage_code.h"

#include "base/text.h"
#include "platform/gpu/states.h"

#include <algorithm>
#include <cctype>

namespace vek::gpu {

namespace {

uint32_t shadersMade = 0;

bool isInWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The words are views into `text`, which must outlive them.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (auto start = text.begin(); (start = std::find_if(start, text.end(), isInWord)) != text.end();) {
        const auto end = std::find_if_not(start, text.end(), isInWord);
        words.emplace_back(start, end);
        start = end;
    }
    return words;
}

bool isInterfaceName(std::string_view word) {
    return word.starts_with("a_") || word.starts_with("v_") || word.starts_with("o_");
}

/// The input or output that a line declares, or nothing.
std::string_view declaredName(std::string_view line) {
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.size() < 3) return {};
    const std::string_view storage = words.end()[-3], type = words.end()[-2], name = words.back();
    // The last three words decide, so `layout(location = 0) out vec4 o_COLOR0;` counts too.
    const bool declares = (storage == "in" || storage == "out") && type == "vec4" && isInterfaceName(name);
    return declares && line.substr(name.end() - line.begin()).starts_with(';') ? name : std::string_view();
}

uint8_t coordinatesOf(const StageCode& code) {
    uint8_t stages = 0;
    // Uses of v_TEXCOORD0 and v_TEXCOORD2 give 1 | 4 = 5.
    for (int stage = 0; stage < StageCount; ++stage) stages |= code.uses(format("v_TEXCOORD%d", stage)) << stage;
    return stages;
}

} // namespace

StageCode StageCode::fromSource(std::string_view glsl) {
    StageCode code;
    while (!glsl.empty()) {
        const std::string_view line = glsl.substr(0, glsl.find('\n'));
        // The last line may lack a newline, so the cut stops at the end.
        glsl.remove_prefix(std::min(line.size() + 1, glsl.size()));
        if (line.starts_with("#extension")) code.extensions.append(line) += '\n';
        else if (const std::string_view name = declaredName(line); !name.empty()) code.names.emplace(name);
        else code.body += line;
        // A line that was taken out leaves an empty one, so the body keeps the source's line
        // numbers.
        code.body += '\n';
    }
    return code;
}

StageCode StageCode::fromBody(std::string body) {
    StageCode code{.body = std::move(body)};
    for (const std::string_view word : wordsOf(code.body))
        if (isInterfaceName(word)) code.names.emplace(word);
    return code;
}

// `code` must stay declared before the flags, because members are initialized in the order of
// declaration.
GlShader::GlShader(const ShaderSource& source)
    : code(StageCode::fromSource(source.glsl)), serial(++shadersMade), fixedFog(source.fixedFog),
      writesFog(code.uses("v_FOG0")), coordinates(coordinatesOf(code)) {}

} // namespace vek::gpu
