/*
 * Builds a complete shader around one function of an effect and has it translated. The wrapper
 * declares a local for each varying parameter, fills it from the inputs, calls the function and
 * copies outputs and result to the ports. Uniform arguments come from the entry point or from
 * defaults. Text gathers in `before_` and `after_` while the arguments are worked out, and ports
 * are noted as they are used, so the signature of main can be written only at the end.
 */
#include "platform/effect/entry_point.h"

#include "platform/effect/hlsl_writer.h"
#include "platform/effect/translator.h"
#include "platform/effect/translator_protocol.h"

#include <algorithm>

namespace vek::fx {
namespace {

// Counted in registers for one parameter or result, not for the whole function.
constexpr int MaxVaryingRows = 64;

// Such parameters get their value from the entry point, and the others are fed by the device.
// Samplers and other objects belong here even without "uniform", as no input could carry them.
bool takesUniformArgument(const Variable* parameter) {
    return parameter->isUniform || !parameter->type.holdsNumbers();
}

const Function& findFunction(const EntryPoint& entry, const Module& module) {
    const auto overloads = module.findFunctions(entry.name);
    if (overloads.empty()) throw CompileError{entry.line, "there is no function '" + entry.name + "'"};
    const auto fits = std::ranges::find_if(overloads, [&](const Function* function) {
        return size_t(std::ranges::count_if(function->parameters, takesUniformArgument)) ==
               entry.uniformArguments.size();
    });
    // If no overload takes exactly the given number of uniform arguments, the last one is used.
    // arguments() then fills in what is missing or fails if there are too many.
    return fits == overloads.end() ? *overloads.back() : **fits;
}

// HLSL needs a structure defined before it is used, so the module has to list inner structures
// ahead of those that contain them. The parser adds them in that order, as it finishes the members
// first.
std::string structureDefinitions(const Module& module) {
    std::string text;
    for (const Structure& structure : module.structures()) {
        text += "struct " + structure.name + " {";
        for (const Member& member : structure.members) text += " " + member.type.declare(codeName(member)) + ";";
        text += " };\n";
    }
    return text;
}

/// Writes a main function that calls the entry point. Its inputs and outputs are those that the device knows: four
/// floats for each semantic.
class Wrapper {
public:
    Wrapper(const EntryPoint& entry, Module& module, HlslWriter& writer)
        : entry_(entry), module_(module), build_(module, entry.line), writer_(writer) {}

    std::string write() {
        const Function& function = findFunction(entry_, module_);
        // Works out the arguments as well, which fills `before_`, `after_` and the ports. It must
        // therefore come before anything reads these.
        const std::string call = writer_.write(build_.call(function, arguments(function)));
        Variable result = function.result;
        // There is only one thing that a shader can be meant to return.
        if (result.semantic.empty() && result.type.isNumeric()) result.semantic = isVertex() ? "POSITION" : "COLOR";
        if (result.type.holdsNumbers()) {
            // Leaves an open assignment at the end of `before_` that the call completes, as in
            // `float4 result = f(...)`. Nothing may be added to `before_` after this. For a void
            // function the call stands alone.
            before_ += result.type.declare("result") + " = ";
            passOut(result, "result");
        }
        // Tests the ports rather than the result, since the output may just as well come from an
        // `out` parameter or a member of a structure.
        if (!ports_.contains(isVertex() ? "position" : "o_COLOR0"))
            fail(isVertex() ? "gives no POSITION" : "gives no COLOR0");

        hlsl::Texts parameters;
        for (const auto& [name, declaration] : ports_) parameters.push_back(declaration);
        return hlsl::call("void main", parameters) + " {\n" + writer_.initialisations() + before_ + call + ";\n" +
               after_ + "}\n";
    }

private:
    bool isVertex() const { return entry_.profile.isVertex(); }
    [[noreturn]] void fail(const char* what) const { throw CompileError{entry_.line, "'" + entry_.name + "' " + what}; }

    // Walks the parameters in order and takes the next uniform argument for each that needs one.
    // With one argument for two such parameters, the second goes to missingArgument(); arguments
    // left over at the end are an error.
    Operands arguments(const Function& function) {
        Operands values;
        auto given = entry_.uniformArguments.begin();
        for (const Variable* parameter : function.parameters) {
            if (!takesUniformArgument(parameter)) values.push_back(&varying(*parameter));
            else if (given != entry_.uniformArguments.end()) values.push_back(*given++);
            else values.push_back(&missingArgument(*parameter));
        }
        if (given != entry_.uniformArguments.end()) fail("takes fewer uniform arguments");
        return values;
    }

    const Expression& missingArgument(const Variable& parameter) {
        if (parameter.initialValue) return *parameter.initialValue;
        if (parameter.type.holdsNumbers()) return build_.literal(Base::Int, 0);
        // A sampler that nobody passes reads what is bound to its unit.
        Variable& sampler = module_.add(parameter);
        sampler.home = Variable::Home::Static;
        return build_.variable(sampler);
    }

    // Gives the parameter a local variable in main, because the function's types need not match
    // the four floats of a port. An `out` parameter is declared but not filled, and `inout` is
    // both filled before the call and passed on after it.
    const Expression& varying(const Variable& parameter) {
        Variable& local = module_.add(parameter);
        const std::string name = hlsl::nameOf(local);
        before_ += local.type.declare(name) + ";\n";
        if (local.isInput)
            for (const Row& row : rows(local, name))
                before_ += row.path + " = " + hlsl::cast(row.type, input(row)) + ";\n";
        if (local.isOutput) passOut(local, name);
        return build_.variable(local);
    }

    std::vector<Row> rows(const Variable& variable, const std::string& name) const {
        // Checked before the rows are made, so a huge array fails without being expanded.
        if (variable.type.registers() > MaxVaryingRows) fail("has too many inputs or outputs");
        return rowsOf(variable.type, name, variable.semantic);
    }

    std::string input(const Row& row) {
        const std::string usage = usageName(row.semantic, row.semanticOffset);
        // A pixel shader cannot read POSITION0 as a varying, because vertexOutput() sends it to
        // "position" and not to a "v_" port. The plain 0 is cast to the row's type by varying().
        if (row.semantic.empty() || (!isVertex() && usage == "POSITION0")) return "0";
        // The "v_" names match those that vertexOutput() writes, which joins the two stages.
        const std::string name = isVertex()          ? "a_" + usage
                                 : usage == "VPOS0"  ? PixelPositionInput
                                 : usage == "VFACE0" ? FacingInput
                                                     : "v_" + usage;
        return port("in", name, "IN_" + usage);
    }

    void passOut(const Variable& variable, const std::string& name) {
        for (const Row& row : rows(variable, name)) {
            const std::string usage = usageName(row.semantic, row.semanticOffset);
            // Short rows are filled up to (0, 0, 0, 1): a float2 becomes (x, y, 0, 1) and a single
            // float (x, 0, 0, 1).
            hlsl::Texts components = hlsl::scalarsOf(row.type, row.path);
            while (components.size() < 4) components.push_back(components.size() < 3 ? "0" : "1");
            const std::string value = hlsl::initialiser(Type::vector(Base::Float, 4), components);
            // A row without a semantic has no port to go to, so its value is dropped.
            if (!row.semantic.empty()) after_ += isVertex() ? vertexOutput(usage, value) : pixelOutput(usage, value);
        }
    }

    std::string vertexOutput(const std::string& usage, const std::string& value) {
        if (usage == "POSITION0") return port("out", "position", "SV_Position") + " = " + value + ";\n";
        // Models below 3.0 limit vertex colours to the range from 0 to 1. From 3.0 on a value such
        // as 1.5 passes unchanged.
        const bool isClamped = usage.starts_with("COLOR") && entry_.profile.version < 30;
        return port("out", "v_" + usage, "OUT_" + usage) + " = " + hlsl::call(isClamped ? "saturate" : "", {value}) +
               ";\n";
    }

    // Depth has a port of one float and takes the first component. Usages other than DEPTH0,
    // COLOR0 and COLOR1 give no text and no port. The last digit of a colour picks its target, so
    // COLOR1 goes to SV_Target1.
    std::string pixelOutput(const std::string& usage, const std::string& value) {
        if (usage == "DEPTH0") return port("out", "depth", "SV_Depth", "float") + " = " + value + ".x;\n";
        if (usage != "COLOR0" && usage != "COLOR1") return {};
        return port("out", "o_" + usage, std::string("SV_Target") + usage.back()) + " = saturate(" + value + ");\n";
    }

    std::string port(const std::string& direction, const std::string& name, const std::string& semantic,
                     const std::string& type = "float4") {
        // Keyed by name, so two rows with the same semantic share one parameter of main instead of
        // declaring it twice.
        ports_[name] = direction + " " + type + " " + name + " : " + semantic;
        return name;
    }

    const EntryPoint& entry_;
    Module& module_;
    ExpressionBuilder build_;
    HlslWriter& writer_;
    std::map<std::string, std::string> ports_; ///< their declarations, by name
    std::string before_, after_;
};

} // namespace

ShaderCode compile(const EntryPoint& entry, Module& module, Translator& translator) {
    ShaderResources resources(entry.profile);
    HlslWriter writer(resources);
    // Written first although it stands last in the text: writing the call is what tells the writer
    // and the resources which functions and declarations are needed.
    const std::string main = Wrapper(entry, module, writer).write();
    // Each part may use those before it, so structures come first and main last.
    const std::string text = structureDefinitions(module) + resources.declarations() + writer.definitions() + main;
    return resources.link(translator.translate(entry.profile.stage, text, entry.line), entry.line);
}

} // namespace vek::fx
