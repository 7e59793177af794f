/*
 * Turns the tokens of a technique's passes into lists of assignments. Shaders are compiled while a
 * pass is read, whereas ordinary values are parsed and tried once here and kept as expressions. A
 * shader's samplers lead to the definitions of sampler variables, and a block found there goes
 * through the same statement loop as a pass. One builder serves the whole technique, so its
 * counters, the shader list and the register files span all passes.
 */
#include "platform/effect/technique_builder.h"

#include "base/number.h"
#include "platform/effect/entry_point.h"
#include "platform/effect/evaluator.h"
#include "platform/effect/expression_parser.h"

#include <algorithm>

namespace vek::fx {
namespace {

using Target = State::Target;

constexpr size_t MaxShaders = 256;
constexpr size_t MaxAssignments = 16'384;

/// "<value>" means the same as "(value)".
Tokens withoutAngles(Tokens value) {
    const bool hasThem = value.size() >= 2 && value.front().text == "<" && value.back().text == ">";
    return hasThem ? value.subspan(1, value.size() - 2) : value;
}

// Compares the length as well as the word, so that a longer expression beginning with 0 is not
// taken for null. "(NULL)" has three tokens and `brackets` is 2, so 3 == 2 + 1 holds; "0 + x" has
// three tokens but `brackets` is 0, so it fails. An empty value is not null.
bool isNull(Tokens value) {
    TokenStream tokens(withoutAngles(value));
    const size_t brackets = tokens.accept("(") ? 2 : 0;
    return withoutAngles(value).size() == brackets + 1 && (tokens.atWord("null") || tokens.at("0"));
}

class TechniqueBuilder {
public:
    TechniqueBuilder(Technique& technique, Module& module, Translator& translator)
        : technique_(technique), module_(module), translator_(translator) {}

    /// Reads "Name[index] = value;" to the end. In a sampler's block, `unit` takes the place of the index.
    void readStates(Tokens block, std::optional<int> unit, Assignments& list) {
        for (TokenStream tokens(block); !tokens.atEnd();) {
            if (tokens.accept(";")) continue;
            const int line = tokens.line();
            // Blocks of samplers count too, and again for each shader that uses them, so the limit
            // bounds the work and not just the length of the text.
            if (++statesRead_ > MaxAssignments) tokens.fail("the technique is too large");
            const State* state = findState(tokens.expectName());
            if (tokens.at("(")) tokens.fail("the calls of later effect formats are not supported");
            // The index is worked out now, once, unlike the value. Without brackets it is 0.
            const int index = tokens.at("[") ? truncateToInt(evaluate(parse(tokens.takeGroup()))[0]) : 0;
            tokens.expect("=");
            // Semicolons inside brackets do not end the value, so a whole `sampler_state { ... }`
            // or `asm { ... }` arrives in one piece.
            const Tokens value = tokens.takeUntil(";");
            if (value.empty()) tokens.failExpecting("a value");
            // Checked only after the value has been consumed, so that an unknown state, or one
            // that has no place in a sampler's block, is passed over and reading goes on at the
            // next statement.
            if (!state || (unit && state->target != Target::Sampler && state->target != Target::Texture)) continue;
            assign({state, unit.value_or(index)}, value, line, list);
        }
    }

private:
    void assign(Assignment assignment, Tokens value, int line, Assignments& list) {
        const Target target = assignment.state->target;
        if (target == Target::VertexShader || target == Target::PixelShader) {
            // Stays outside the `try` below: an error in a shader must reach the caller of
            // `buildTechnique` and not shrink to a warning.
            chooseShaders(value, assignment);
            list.push_back(std::move(assignment));
            return;
        }
        try {
            // Adds to `list` itself, one entry for each state of the sampler. If a later statement
            // of the block throws, the entries already added remain and the warning names the
            // outer state.
            if (target == Target::WholeSampler) return readSampler(value, assignment.index, list);
            assignment.value = target == Target::Texture ? texture(value) : &numbers(value, *assignment.state);
            list.push_back(std::move(assignment));
        } catch (const CompileError& error) {
            module_.warnings.push_back({line, std::string(assignment.state->name) + " is ignored: " + error.message});
        }
    }

    // The whole value must be one expression; anything left over throws.
    const Expression& parse(Tokens value) const {
        TokenStream tokens(withoutAngles(value));
        const Expression& result = ExpressionParser(tokens, module_).expression();
        tokens.expectEnd();
        return result;
    }

    /// A variable of that kind, or an element of one.
    const Expression& object(Tokens value, bool (*isWanted)(const Type&), const char* what) const {
        const Expression& result = parse(value);
        // An array as a whole is refused, so `value` has to name a single variable or pick one
        // element. `locate` must also lead back to a variable.
        if (!isWanted(result.type) || result.type.isArray() || !locate(result).variable)
            throw CompileError{result.line, std::string("expected ") + what};
        return result;
    }

    const Expression* texture(Tokens value) const {
        return isNull(value) ? nullptr
                             : &object(
                                   value, [](const Type& type) { return type.isTexture(); }, "a texture");
    }

    const Expression& numbers(Tokens value, const State& state) const {
        TokenStream tokens(withoutAngles(value));
        ExpressionParser parser(tokens, module_);
        // "ColorArg1 = Diffuse" means the state's own word even where a parameter has that name; "(Diffuse)" does not.
        const bool prefersVariables = value.front().text == "<" || value.front().text == "(";
        // The preference only matters if there is such a variable: "(Diffuse)" still gets the
        // state's word when the module has no parameter of that name.
        parser.namedConstant = [&](const std::string& name) {
            return prefersVariables && module_.findVariable(name) ? std::nullopt : state.valueOf(name);
        };
        const Expression& result = gather(parser.list(), parser.build());
        tokens.expectEnd();
        if (result.type.structure) tokens.fail("expected numbers");
        // The result is thrown away. An expression that cannot be evaluated throws here, where
        // `assign` makes a warning of it, and not when the pass is applied.
        std::vector<double> trial(size_t(result.type.components()));
        evaluate(result, trial);
        return result;
    }

    /// Several values become one vector, or as many vectors of four as it takes.
    static const Expression& gather(Operands values, const ExpressionBuilder& build) {
        // A single value keeps its own type, which may be a matrix or an array.
        if (values.size() == 1) return *values.front();
        int64_t count = 0;
        for (const Expression* value : values) count += value->type.components();
        Type type = Type::vector(Base::Float, int(std::clamp<int64_t>(count, 1, 4)));
        // Fills up the last vector with zeros. Six components become eight, and the type a float4
        // array of length 2; three components stay a float3, and four a float4, without padding.
        for (; count > 4 && count % 4; ++count) values.push_back(&build.literal(Base::Float, 0));
        if (count > 4) type.lengths[0] = int(std::min<int64_t>(count / 4, ConstantRegisterCount));
        return build.construct(type, std::move(values));
    }

    // A sampler may be defined by another sampler, so this overload and the next call each other.
    // Each level passes `depth_` through `Nesting`, as samplers can name one another in a circle.
    // `value` must not be empty; `readStates` and the other overload both see to that.
    void readSampler(Tokens value, int unit, Assignments& list) {
        const Nesting nesting(depth_, value.front().line);
        TokenStream tokens(value);
        // The states take `unit` as their index, whichever sampler of the chain holds the block.
        if (tokens.acceptWord("sampler_state") || tokens.at("{")) return readStates(tokens.takeGroup(), unit, list);
        if (isNull(value)) return;
        const auto [variable, index] = locate(object(
            value, [](const Type& type) { return type.base == Base::Sampler; }, "a sampler"));
        readSampler({variable, index}, unit, list);
    }

    void readSampler(const SamplerElement& sampler, int unit, Assignments& list) {
        const std::vector<Tokens>& definitions = sampler.variable->definitions;
        // A sampler declared without a definition adds no states.
        if (sampler.index < definitions.size() && !definitions[sampler.index].empty())
            readSampler(definitions[sampler.index], unit, list);
    }

    void chooseShaders(Tokens value, Assignment& assignment) {
        const bool isVertex = assignment.state->target == Target::VertexShader;
        const gpu::ShaderStage stage = isVertex ? gpu::ShaderStage::Vertex : gpu::ShaderStage::Pixel;
        // A shader written in place gives a list of one, which is null for "NULL".
        if (isShaderDefinition(value)) {
            assignment.shaders = {shader(value, stage)};
            return;
        }
        const Expression& choice = object(
            value, [](const Type& type) { return type.base == Base::Shader; }, "a shader");
        const auto [variable, chosen] = locate(choice);
        // A choice is fixed if it is a plain variable or has a literal index. For an array of
        // three, "shaders[1]" compiles the one element and leaves `value` null, while "shaders[i]"
        // compiles all three and keeps the expression to choose among them later.
        const bool isFixed = choice.variable || choice[1].kind == Expression::Kind::Literal;
        if (!isFixed) assignment.value = &choice;
        for (size_t i = 0; i < size_t(variable->type.components()); ++i) {
            if (isFixed && i != chosen) continue;
            const bool isDefined = i < variable->definitions.size();
            // An element without a definition still takes its place as null, since `value` selects
            // by position.
            assignment.shaders.push_back(isDefined ? shader(variable->definitions[i], stage) : nullptr);
        }
    }

    static bool isShaderDefinition(Tokens value) {
        // A word such as `compile` tells a definition from the name of a shader variable, with or
        // without brackets round the whole.
        const TokenStream tokens(withoutBrackets(value));
        return isNull(value) || tokens.atWord("compile") || tokens.atWord("asm") || tokens.atWord("decl");
    }

    static Tokens withoutBrackets(Tokens value) {
        TokenStream tokens(value);
        return tokens.at("(") ? tokens.takeGroup() : value;
    }

    Shader* shader(Tokens definition, gpu::ShaderStage stage) {
        TokenStream tokens(withoutBrackets(definition));
        const int line = tokens.line();
        // A vertex declaration says nothing that the mesh does not.
        if (tokens.acceptWord("decl")) tokens.takeGroup();
        // Covers an empty definition, a null one, and a declaration with nothing after it. All
        // stand for the fixed-function stage.
        if (tokens.atEnd() || isNull(definition)) return nullptr;
        if (technique_.shaders.size() == MaxShaders) tokens.fail("the technique has too many shaders");

        // The code is made before the entry is added, so a failed compile leaves no half-filled
        // shader. Assignments point at these entries, which works because a deque does not move
        // its elements when it grows at the end.
        Shader& result = technique_.shaders.emplace_back(Shader{.code = shaderCode(tokens, stage), .line = line});
        tokens.expectEnd();
        // Neither `assemble` nor `compile` is told which stage is wanted, so a pixel shader given
        // to a vertex shader state is only noticed here.
        if (result.code.source.stage != stage) throw CompileError{line, "the shader is one for the other stage"};
        // The states are stored with the shader, under the units its code uses, and not in the
        // pass.
        for (const auto& [element, unit] : result.code.samplers) readSampler(element, unit, result.samplerStates);
        return &result;
    }

    ShaderCode shaderCode(TokenStream& tokens, gpu::ShaderStage stage) {
        const int line = tokens.line();
        const bool isVertex = stage == gpu::ShaderStage::Vertex;
        if (tokens.acceptWord("asm"))
            return assemble(tokens.takeGroup(), isVertex ? technique_.vertexRegisters : technique_.pixelRegisters,
                            line);
        if (!tokens.acceptWord("compile")) tokens.failExpecting("a shader");
        // Braces guarantee evaluation from left to right, which matters because each part advances
        // `tokens`: first the profile, then the function's name, then its arguments.
        const EntryPoint entry{Profile(tokens.expectName(), line), tokens.expectName(),
                               ExpressionParser(tokens, module_).arguments(), line};
        return compile(entry, module_, translator_);
    }

    Technique& technique_;
    Module& module_;
    Translator& translator_;
    size_t statesRead_ = 0;
    int depth_ = 0;
};

} // namespace

std::unique_ptr<Technique> buildTechnique(const TechniqueText& text, Module& module, Translator& translator) {
    auto technique = std::make_unique<Technique>();
    TechniqueBuilder builder(*technique, module, translator);
    // The reference to the new pass is used only while that pass is read, so the vector may grow
    // for the next one.
    for (const Tokens pass : text.passes) builder.readStates(pass, std::nullopt, technique->passes.emplace_back());
    return technique;
}

} // namespace vek::fx
