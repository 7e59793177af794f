/*
 * Brings the spellings found in effects to one form: shader model names become a stage and a
 * number, semantics become an upper-case usage with an index, and replaceAll swaps names in shader
 * text.
 */
#include "platform/effect/shader_code.h"

#include "base/text.h"

#include <algorithm>

namespace vek::fx {

Profile::Profile(std::string_view name, int line) {
    constexpr std::string_view Known[] = {
        "vs_1_0", "vs_1_1", "vs_2_0", "vs_2_a", "vs_2_x", "vs_2_sw", "vs_3_0", "vs_3_sw", "ps_1_0", "ps_1_1",
        "ps_1_2", "ps_1_3", "ps_1_4", "ps_2_0", "ps_2_a", "ps_2_b",  "ps_2_x", "ps_2_sw", "ps_3_0", "ps_3_sw",
    };
    std::string word = lowerCase(name);
    std::ranges::replace(word, '.', '_');
    if (std::ranges::find(Known, word) == std::end(Known))
        throw CompileError{line, "the shader model '" + word + "' is not supported"};
    stage = word[0] == 'v' ? gpu::ShaderStage::Vertex : gpu::ShaderStage::Pixel;
    // The list above has vouched for the length, so word[5] exists. "ps.1.4" gives 14, while
    // "vs_2_a" and "vs_2_sw" give 20.
    version = (word[3] - '0') * 10 + (isDigit(word[5]) ? word[5] - '0' : 0);
}

std::string usageName(std::string_view semantic, int offset) {
    constexpr std::pair<std::string_view, std::string_view> Aliases[] = {
        {"diffuse", "color0"},       {"specular", "color1"},
        {"sv_target", "color"},      {"sv_position", "position"},
        {"positiont", "position"},   {"sv_depth", "depth"},
        {"color_centroid", "color"}, {"texcoord_centroid", "texcoord"},
    };
    NumberedName usage(semantic);
    // Numbers add up: "specular" with offset 2 means "color1", so 1 joins the 2 and the result is
    // "COLOR3".
    offset += usage.number;
    for (const auto& [alias, meaning] : Aliases) {
        if (usage.stem != alias) continue;
        usage = NumberedName(meaning);
        offset += usage.number;
    }
    for (char& letter : usage.stem)
        if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    return usage.stem + std::to_string(offset);
}

void replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    // Goes on behind the inserted text, so a replacement that contains the pattern is not replaced
    // again.
    for (size_t at = 0; (at = text.find(pattern, at)) != text.npos; at += replacement.size())
        text.replace(at, pattern.size(), replacement);
}

} // namespace vek::fx
