/*
 * Translates a block of shader assembly, below model 3.0, into GLSL with the constants it needs.
 * assemble() strips the comments, and Assembler::run() turns the statements into lines of body_.
 * On the way the registers that come up are noted in sets and maps, and glsl() puts their
 * declarations in front at the end, when they are known. An instruction computes into a fresh
 * result variable, while its register stores wait in pendingStores_ for the next unpaired
 * statement. A bad version or opcode throws a CompileError.
 */
#include "platform/effect/assembler.h"

#include "base/text.h"
#include "platform/effect/assembly_instructions.h"
#include "platform/effect/token_stream.h"
#include "platform/gpu/states.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <utility>

namespace vek::fx {
namespace {

// Counts statements, so nop, def, dcl and both halves of a pair use it up too.
constexpr int MaxInstructions = 1024;

using Pair = std::pair<std::string_view, std::string_view>;

// The $ stands for the value so far. Entries that are a bare $ are accepted and change nothing.
constexpr Pair ResultModifiers[] = {
    {"x2", "($ * 2.0)"},           {"x4", "($ * 4.0)"},  {"x8", "($ * 8.0)"},
    {"d2", "($ * 0.5)"},           {"d4", "($ * 0.25)"}, {"d8", "($ * 0.125)"},
    {"sat", "clamp($, 0.0, 1.0)"}, {"pp", "$"},          {"centroid", "$"},
};

constexpr Pair SourceModifiers[] = {
    {"bias", "($ - 0.5)"}, {"bx2", "($ * 2.0 - 1.0)"}, {"x2", "($ * 2.0)"}, {"abs", "abs($)"},
    {"dz", "($ / $.z)"},   {"db", "($ / $.z)"},        {"dw", "($ / $.w)"}, {"da", "($ / $.w)"},
};

/// What the input registers hold in a vertex shader that does not declare them.
constexpr std::string_view UndeclaredInputs[] = {"position", "blendweight", "blendindices", "normal",    "psize",
                                                 "color0",   "color1",      "texcoord0",    "texcoord1", "texcoord2"};

/// A word such as "mul_x2_sat" or "t0_bx2", taken apart.
struct ModifiedWord {
    // "MUL_x2_sat" gives the stem "mul" and the modifiers "x2" and "sat"; letters go to the last
    // modifier begun.
    explicit ModifiedWord(std::string_view text) {
        for (const char letter : text) {
            if (letter == '_') modifiers.emplace_back();
            else (modifiers.empty() ? stem : modifiers.back()) += lowerCase(letter);
        }
    }

    std::string stem;
    std::vector<std::string> modifiers;
};

struct Operand {
    NumberedName name{""};
    std::string address; ///< the component of the address register that is added to the number
    std::string swizzle; ///< in the letters x to w
    std::vector<std::string> modifiers;
    bool complemented = false, negated = false;
};

std::vector<Token> withoutComments(Tokens block) {
    std::vector<Token> code;
    // Lines must count from 1, since 0 stands for no comment seen yet.
    int commentLine = 0;
    for (const Token& token : block) {
        if (token.text == ";") commentLine = token.line;
        if (token.line != commentLine) code.push_back(token);
    }
    return code;
}

Profile readVersion(TokenStream& tokens, int line) {
    if (tokens.atEnd()) throw CompileError{line, "the shader is empty"};
    // The version may come as several tokens; those with no space before them belong to it.
    std::string name = tokens.next().text;
    while (!tokens.atEnd() && !tokens.peek().afterSpace) name += tokens.next().text;
    const Profile profile(name, line);
    if (profile.version >= 30) throw CompileError{line, "assembly for model 3.0 is not supported"};
    return profile;
}

class Assembler {
public:
    Assembler(Tokens code, int line) : tokens_(code), profile_(readVersion(tokens_, line)) {}

    ShaderCode run(const RegisterFile& registers) {
        for (int count = 0; !tokens_.atEnd(); ++count) {
            if (count == MaxInstructions) tokens_.fail("the shader is too long");
            statement();
        }
        body_ += pendingStores_;
        // Before model 2.0 the colour is whatever r0 holds at the end. This must precede the loop
        // below, which clamps o_COLOR0 only once interface() has noted it.
        if (isOldPixelShader()) body_ += interface("out", "o_COLOR0") + " = " + temporary("r0") + ";\n";
        for (const std::string& name : outputs_)
            if (name.find("COLOR") != name.npos) body_ += name + " = clamp(" + name + ", 0.0, 1.0);\n";

        // All registers up to the highest one used are bound, then def values replace the
        // caller's. With c0 and c5 in use that is six entries, and a def of c7 is dropped.
        for (int i = 0; i < constantCount_; ++i) code_.constants.emplace_back(registers[size_t(i)]);
        for (const auto& [number, values] : definitions_)
            if (number < constantCount_) code_.constants[size_t(number)] = code_.definitions.emplace_back(values);
        code_.source = {profile_.stage, glsl()};
        return std::move(code_);
    }

private:
    bool isOldPixelShader() const { return !profile_.isVertex() && profile_.version < 20; }
    /// Up to 1.3 the texture registers hold results; from then on, the coordinates.
    bool textureRegistersAreInputs() const { return profile_.version >= 14; }

    std::string glsl() const {
        std::string text;
        for (const std::string& declaration : declarations_) text += declaration + ";\n";
        if (constantCount_) text += format("uniform vec4 %s[%d];\n", profile_.constantsName().c_str(), constantCount_);
        for (const auto& [unit, isCube] : samplers_)
            text += format("uniform %s ps_sampler%d;\n", isCube ? "samplerCube" : "sampler2D", unit);
        text += profile_.isVertex() ? VertexAssemblyFunctions : PixelAssemblyFunctions;
        text += "void shade() {\n";
        for (const std::string& name : temporaries_) text += "vec4 " + name + " = vec4(0.0);\n";
        for (const std::string& name : outputs_) text += name + " = vec4(0.0, 0.0, 0.0, 1.0);\n";
        return text + body_ + "}\n";
    }

    // The stores of one statement are flushed by the next unpaired one, which therefore reads the
    // new register values; that holds for texkill and texdepth too.
    void statement() {
        // Paired instructions both read their sources before either writes.
        if (!tokens_.accept("+")) body_ += std::exchange(pendingStores_, {});
        const ModifiedWord opcode(tokens_.expectName());
        if (opcode.stem == "nop" || opcode.stem == "phase") return;
        const Operand target = operand();
        if (opcode.stem == "def") define(target);
        else if (opcode.stem == "dcl") declare(opcode, target);
        else if (opcode.stem == "texkill") kill(target);
        else if (opcode.stem == "texdepth") body_ += "gl_FragDepth = " + temporary("r5") + ".x / r5.y;\n";
        else instruction(opcode, target);
    }

    Operand operand() {
        Operand result;
        // "1-r0" sets only complemented: the minus is consumed first, then the && keeps it from
        // counting as a negation.
        result.complemented = tokens_.accept("1");
        result.negated = tokens_.accept("-") && !result.complemented;
        const ModifiedWord word(tokens_.expectName());
        result.name = NumberedName(word.stem);
        result.modifiers = word.modifiers;
        if (tokens_.at("[")) readIndex(tokens_.takeGroup(), result);
        if (tokens_.accept(".")) readSwizzle(result);
        return result;
    }

    /// "[a0.x + 12]"
    void readIndex(Tokens index, Operand& operand) const {
        // "c4[a0.y - 1]" ends as number 3 with address y. A bare a0 means x, which a component
        // name after it replaces.
        for (size_t i = 0; i < index.size(); ++i) {
            const int sign = i > 0 && index[i - 1].text == "-" ? -1 : 1;
            const NumberedName term(index[i].text);
            if (index[i].kind == Token::Kind::Number) operand.name.number += sign * term.number;
            else if (index[i].isName()) operand.address = term.stem == "a" ? "x" : components(term.stem).substr(0, 1);
            // A negative sum passes here; constant() rejects it without an address and clamps it
            // with one.
            if (std::abs(operand.name.number) >= ConstantRegisterCount) tokens_.fail("the index is too large");
        }
    }

    void readSwizzle(Operand& operand) {
        const ModifiedWord word(tokens_.expectName());
        operand.swizzle = components(word.stem);
        operand.modifiers.insert(operand.modifiers.end(), word.modifiers.begin(), word.modifiers.end());
    }

    std::string components(std::string letters) const {
        for (char& letter : letters) {
            const size_t found = std::string_view("xyzwrgba").find(letter);
            if (found == letters.npos || letters.size() > 4) tokens_.fail("invalid swizzle");
            // The two alphabets lie four apart: b is found at 6, and 6 % 4 = 2 gives z.
            letter = "xyzw"[found % 4];
        }
        return letters;
    }

    void define(const Operand& target) {
        if (target.name.stem != "c" || target.name.number < 0) tokens_.fail("only constants can be defined");
        for (double& value : definitions_[target.name.number]) {
            tokens_.expect(",");
            const double sign = tokens_.accept("-") ? -1 : 1;
            tokens_.accept("+");
            const std::string& text = tokens_.next().text;
            if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
                tokens_.fail("'" + text + "' is not a number");
            value *= sign;
        }
    }

    void declare(const ModifiedWord& opcode, const Operand& target) {
        if (opcode.modifiers.empty()) return;
        // "dcl_texcoord1 v3" ties v3 to that usage. It must come before the instructions that read
        // v3, whose names are fixed as they are translated.
        if (profile_.isVertex()) inputs_[target.name.number] = usageName(opcode.modifiers[0]);
        else if (target.name.stem == "s") sampler(target.name.number, opcode.modifiers[0] == "cube");
    }

    void kill(const Operand& target) {
        // Tests the incoming coordinates for t registers, even in versions where place() would
        // give the temporary.
        const std::string value = target.name.stem == "t" ? coordinates(target.name.number) : place(target);
        body_ += "if (any(lessThan(" + value + ".xyz, vec3(0.0)))) discard;\n";
    }

    // "mul r0.xy, r0, c1" yields a vec4 result0 in the body and the pending store r0.xy =
    // result0.xy. Because the result is complete before the store, a target may also be a source.
    void instruction(const ModifiedWord& opcode, const Operand& target) {
        std::vector<Operand> sources;
        while (tokens_.accept(",")) sources.push_back(operand());
        const Instruction* instruction = findInstruction(opcode.stem, int(sources.size()));
        if (!instruction) throw CompileError{tokens_.line(), "invalid instruction '" + opcode.stem + "'"};

        const std::string value = "(" + expand(instruction->formula, target.name.number, sources) + ")";
        const std::string result = format("result%d", resultCount_++);
        body_ += "vec4 " + result + " = " + modified(value, opcode.modifiers, ResultModifiers) + ";\n";
        const std::string mask = "." + (target.swizzle.empty() ? "xyzw" : target.swizzle);
        if (target.name.stem == "ofog") pendingStores_ += place(target) + " = " + result + ".xxxx;\n";
        else pendingStores_ += place(target) + mask + " = " + result + mask + ";\n";
    }

    // Fills in a formula: $n is source n, and %n is source 1 with its register number raised by n,
    // so with c4 there %2 reads c6. The other signs use the stage, which is the number of the
    // target register; @n goes n stages back.
    std::string expand(std::string_view formula, int stage, const std::vector<Operand>& sources) {
        std::string text;
        for (size_t i = 0; i < formula.size(); ++i) {
            const auto digit = [&] { return formula[++i] - '0'; };
            switch (formula[i]) {
            case '$': text += read(sources[size_t(digit())]); break;
            case '%': text += read(sources[1], digit()); break;
            case '@': text += coordinates(stage - digit()); break;
            case '#': text += bumpStage(stage); break;
            case '^': text += sampler(stage, true); break;
            case '~':
                text += sampler(stage, false);
                // sampler() has run first and rejected a stage that is negative or too high, which
                // keeps the shift valid.
                code_.adaptiveUnits |= 1u << stage;
                break;
            default: text += formula[i];
            }
        }
        return text;
    }

    // Wraps from left to right: x2 then sat on v gives clamp((v * 2.0), 0.0, 1.0). Some patterns
    // repeat the value, so three modifiers can already make eight copies of it, and the limit
    // stops the growth there.
    std::string modified(std::string value, const std::vector<std::string>& modifiers,
                         std::span<const Pair> known) const {
        if (modifiers.size() > 3) tokens_.fail("too many modifiers");
        for (const std::string& modifier : modifiers) {
            const auto found = std::ranges::find(known, modifier, &Pair::first);
            if (found == known.end()) tokens_.fail("invalid modifier '" + modifier + "'");
            const std::string inner = std::exchange(value, std::string(found->second));
            replaceAll(value, "$", inner);
        }
        return value;
    }

    // Gives a vec4 expression for a source, except that a sampler register gives its bare name.
    // Swizzle, modifiers and then complement or negation apply in that order.
    std::string read(Operand source, int registersOn = 0) {
        source.name.number += registersOn;
        if (source.name.stem == "s") return sampler(source.name.number, false);
        std::string value = place(source);
        if (source.name.stem == "c" && isOldPixelShader()) value = "clamp(" + value + ", -1.0, 1.0)";
        // A short swizzle repeats its last letter to fill four: xy becomes xyyy.
        if (const std::string& picks = source.swizzle; !picks.empty())
            value += "." + picks + std::string(4 - picks.size(), picks.back());
        value = modified(value, source.modifiers, SourceModifiers);
        return source.complemented ? "(1.0 - " + value + ")" : source.negated ? "(-" + value + ")" : value;
    }

    std::string place(const Operand& operand) {
        const auto& [kind, number] = operand.name;
        if (kind == "c") return constant(operand);
        if (number < 0 || number >= 32) tokens_.fail("there is no such register");
        const std::string digits = std::to_string(number);
        if (kind == "r") return temporary(kind + digits);
        if (profile_.isVertex()) {
            if (kind == "v") return interface("in", "a_" + vertexInput(number));
            if (kind == "a" || kind == "opts") return temporary(kind + digits);
            // Built in, so it needs a starting value but no declaration.
            if (kind == "opos") return *outputs_.insert("gl_Position").first;
            if (kind == "od") return interface("out", "v_COLOR" + digits);
            if (kind == "ot") return interface("out", "v_TEXCOORD" + digits);
            if (kind == "ofog") return interface("out", "v_FOG0");
        } else {
            if (kind == "v") return interface("in", "v_COLOR" + digits);
            if (kind == "t") return textureRegistersAreInputs() ? coordinates(number) : temporary(kind + digits);
            // Registers from oc2 up become temporaries, so writes to them are accepted but reach
            // no output.
            if (kind == "oc") return number < 2 ? interface("out", "o_COLOR" + digits) : temporary(kind + digits);
        }
        tokens_.fail("there is no register '" + kind + "'");
    }

    std::string constant(const Operand& operand) {
        const int number = operand.name.number, last = ConstantRegisterCount - 1;
        const std::string array = profile_.constantsName();
        if (operand.address.empty()) {
            if (number < 0 || number > last) tokens_.fail("there is no such register");
            constantCount_ = std::max(constantCount_, number + 1);
            return format("%s[%d]", array.c_str(), number);
        }
        // The address is known only when the shader runs, so the whole register file is bound, and
        // the clamp keeps the index inside it. With c4 and an address of 2.7 the index is 2 + 4 =
        // 6 before the clamp.
        constantCount_ = ConstantRegisterCount;
        const std::string offset = temporary("a0") + "." + operand.address;
        return format("%s[clamp(int(floor(%s)) + %d, 0, %d)]", array.c_str(), offset.c_str(), number, last);
    }

    std::string vertexInput(int number) const {
        if (const auto declared = inputs_.find(number); declared != inputs_.end()) return declared->second;
        // Numbers past the table share its last entry, so an undeclared v12 reads texcoord2.
        return usageName(UndeclaredInputs[std::min(size_t(number), std::size(UndeclaredInputs) - 1)]);
    }

    // Noting the name makes glsl() declare it as a zeroed vec4, so a register read before any
    // write is 0.
    std::string temporary(const std::string& name) { return *temporaries_.insert(name).first; }

    std::string interface(const std::string& direction, const std::string& name) {
        declarations_.insert(direction + " vec4 " + name);
        if (direction == "out") outputs_.insert(name);
        return name;
    }

    int checkedStage(int stage, int count) const {
        if (profile_.isVertex() || stage < 0 || stage >= count) tokens_.fail("there is no such texture stage");
        return stage;
    }

    std::string coordinates(int stage) {
        return interface("in", format("v_TEXCOORD%d", checkedStage(stage, gpu::StageCount)));
    }

    std::string sampler(int unit, bool isCube) {
        // Once a unit is a cube it stays one: dcl_cube followed by a plain read, which passes
        // false, keeps samplerCube.
        samplers_[checkedStage(unit, gpu::SamplerCount)] |= isCube;
        return format("ps_sampler%d", unit);
    }

    std::string bumpStage(int stage) {
        std::string number = std::to_string(checkedStage(stage, gpu::StageCount));
        declarations_.insert("uniform vec4 bumpMatrix" + number);
        declarations_.insert("uniform vec2 bumpLuminance" + number);
        return number;
    }

    // Must stay ahead of profile_: members are set up in this order, and readVersion() takes its
    // tokens from here.
    TokenStream tokens_;
    Profile profile_;
    ShaderCode code_;
    std::set<std::string> declarations_, temporaries_, outputs_;
    std::map<int, std::string> inputs_;
    std::map<int, bool> samplers_; ///< whether each is a cube
    std::map<int, std::array<double, 4>> definitions_;
    std::string body_, pendingStores_;
    // One more than the highest constant used, or the full register count after an indexed use.
    int constantCount_ = 0;
    int resultCount_ = 0;
};

} // namespace

ShaderCode assemble(Tokens block, const RegisterFile& registers, int line) {
    // The stripped tokens are a temporary that lives until this statement ends, which covers the
    // whole run.
    return Assembler(withoutComments(block), line).run(registers);
}

} // namespace vek::fx
