/*
 * Turns the syntax tree of an expression, and of the functions it reaches, into HLSL text. Each
 * write returns the text of its node, while whatever that text relies on is appended to the
 * definitions and initialisations, which have to be in place before the text runs. A function is
 * written when a call first needs it, once for each set of samplers, and aliases lead from sampler
 * parameters back to the globals behind them. Helpers, the loop counter and the cost are shared by
 * everything that one writer produces, and spend throws once the budget is used up.
 */
#include "platform/effect/hlsl_writer.h"

#include "base/text.h"
#include "platform/effect/evaluator.h"
#include "platform/effect/intrinsics.h"

#include <algorithm>
#include <utility>

namespace vek::fx {
namespace {

using hlsl::Texts;
using Kind = Expression::Kind;

/// Roughly in operations, with all calls inlined. Far beyond what any shader model allows.
constexpr size_t MaxCost = 100'000;
/// Of all loops together, in one run of a shader: a loop whose end depends on a parameter must not stall the device.
/// The hardware of the time stopped loops after 255 rounds; effects have no reason to come near this.
constexpr int LoopRounds = 4096;
// An expression longer than this, or definitions longer than the next limit, are charged the whole
// MaxCost at once, which uses up the budget.
constexpr size_t MaxExpressionText = 1 << 20;
constexpr size_t MaxDefinitionsText = 4 << 20;

/// Whether the expression is a parameter, or whole registers of one.
bool liesInRegisters(const Expression& expression) {
    // Follows members, array elements and matrix rows down to the variable. One component of a
    // vector is not a whole register, so it gives false and the vector below it is loaded instead.
    // An assigned parameter gives false too, because its changes live in a copy.
    if (expression.variable)
        return expression.variable->home == Variable::Home::Parameter && !expression.variable->isAssigned;
    const bool picksRows =
        expression.kind == Kind::Index && (expression[0].type.isArray() || expression[0].type.isMatrix());
    return (picksRows || expression.member) && liesInRegisters(expression[0]);
}

std::string letter(size_t parameter) {
    return {char('a' + parameter)};
}

std::string parameterDeclaration(const Variable& parameter) {
    const char* direction = !parameter.isOutput ? "" : parameter.isInput ? "inout " : "out ";
    return direction + parameter.type.declare(hlsl::nameOf(parameter));
}

} // namespace

std::string HlslWriter::write(const Statement& statement) {
    const Nesting nesting(depth_, line_);
    const std::string value = statement.expression ? write(*statement.expression) : "";
    Texts children;
    // In order, because the declaration of a sampler records an alias that later statements look
    // up.
    for (const Statement& child : statement.children) children.push_back(write(child));
    switch (statement.kind) {
    case Statement::Kind::Declare: return writeDeclaration(*statement.variable);
    case Statement::Kind::Evaluate: return value + ";\n";
    case Statement::Kind::Jump: return std::string(statement.keyword) + " " + value + ";\n";
    case Statement::Kind::If:
        return "if (" + value + ") {\n" + children[0] + (children.size() > 1 ? "} else {\n" + children[1] : "") + "}\n";
    case Statement::Kind::For:
        return "for (; " + loopCondition(value) + "; " + (statement.step ? write(*statement.step) : "") + ") {\n" +
               children[0] + "}\n";
    case Statement::Kind::DoWhile: return "do {\n" + children[0] + "} while (" + loopCondition(value) + ");\n";
    case Statement::Kind::Block: break;
    }
    // Names are unique, so a block needs no braces.
    std::string text;
    for (const std::string& child : children) text += child;
    return text;
}

std::string HlslWriter::writeDeclaration(const Variable& variable) {
    // Comes before the test below because a sampler is not declared in the output, yet its alias
    // must be recorded.
    const std::string value = writeInitialValue(variable);
    if (!variable.type.holdsNumbers()) return {};
    return variable.type.declare(hlsl::nameOf(variable)) + (value.empty() ? "" : " = " + value) + ";\n";
}

std::string HlslWriter::loopCondition(const std::string& condition) {
    if (!std::exchange(hasLoops_, true)) {
        definitions_ += "static int loopRounds;\n";
        initialisations_ += format("loopRounds = %d;\n", LoopRounds);
    }
    // One counter serves all loops. It starts at 4096, so the 4096th test takes it to 0 and still
    // passes, and the next gives -1 and ends the loop. A for loop reached after that runs no
    // rounds, a do loop just one.
    return "(" + (condition.empty() ? "true" : condition) + ") && --loopRounds >= 0";
}

/// Empty when there is none.
std::string HlslWriter::writeInitialValue(const Variable& variable) {
    const Expression* value = variable.initialValue;
    if (value && variable.type.base == Base::Sampler) samplerAliases_[&variable] = samplerOf(*value);
    if (!variable.type.holdsNumbers()) return {};
    spend(size_t(variable.type.registers()));
    return value ? write(*value) : "";
}

std::string HlslWriter::write(const Expression& expression) {
    // The line is noted here because spend is not given one to report.
    const Nesting nesting(depth_, line_ = expression.line);
    if (!expression.type.holdsNumbers() && expression.type.base != Base::Void)
        throw CompileError{line_, "a " + expression.type.name() + " cannot be used here"};
    // The test is made from the outside in, so lights[i].colour is loaded as that one member,
    // without reading the whole array first.
    std::string text =
        liesInRegisters(expression) ? load(expression.type, registerOf(expression)) : writeKind(expression);
    spend(text.size() > MaxExpressionText ? MaxCost : 1);
    return text;
}

std::string HlslWriter::writeKind(const Expression& expression) {
    switch (expression.kind) {
    case Kind::Literal: return hlsl::literal(expression.number, expression.type.base);
    case Kind::Variable: return writeVariable(*expression.variable);
    case Kind::Member: return write(expression[0]) + "." + codeName(*expression.member);
    case Kind::Swizzle: return writeSwizzle(expression);
    case Kind::Construct: return writeConstruction(expression);
    case Kind::Binary: return writeBinary(expression);
    case Kind::Call: return writeCall(expression);
    case Kind::Intrinsic: return writeIntrinsic(expression);
    case Kind::Prefix: return "(" + expression.symbol + write(expression[0]) + ")";
    case Kind::Postfix: return "(" + write(expression[0]) + expression.symbol + ")";
    case Kind::Sequence: return hlsl::call("", writeOperands(expression));
    case Kind::Index: {
        // Kept apart from the next line because both writes can add definitions, and C++ leaves
        // open which operand of + is evaluated first.
        const std::string whole = write(expression[0]);
        return whole + "[" + writeIndex(expression) + "]";
    }
    case Kind::Assign: {
        const std::string target = writeTarget(expression[0]);
        return "(" + target + " = " + write(expression[1]) + ")";
    }
    case Kind::Select: {
        const Texts parts = writeOperands(expression);
        return "(" + parts[0] + " ? " + parts[1] + " : " + parts[2] + ")";
    }
    case Kind::Convert: break;
    }
    // A scalar made from a matrix is its first element, and the index binds before the cast.
    const bool takesCorner = expression[0].type.isMatrix() && expression.type.isScalar();
    return hlsl::cast(expression.type, write(expression[0]) + (takesCorner ? "[0][0]" : ""));
}

Texts HlslWriter::writeOperands(const Expression& expression) {
    Texts texts;
    // Samplers are left out here just as instantiate leaves them out of the parameters, so both
    // lists stay in step. A void call is kept, since it can be part of a sequence.
    for (const Expression* operand : expression.operands)
        if (operand->type.holdsNumbers() || operand->type.base == Base::Void) texts.push_back(write(*operand));
    return texts;
}

// A parameter gets here only if shaders assign to it, and then each run works on a copy. The translator refuses a
// global whose initial value calls a function, so the entry point sets them all before anything else.
std::string HlslWriter::writeVariable(const Variable& variable) {
    std::string name = hlsl::nameOf(variable);
    // A local is declared by its own statement. A global is marked as defined before its value is
    // written, so it is defined once.
    if (variable.home == Variable::Home::Local || !definedGlobals_.insert(&variable).second) return name;
    const std::string value = variable.home == Variable::Home::Static
                                  ? writeInitialValue(variable)
                                  : load(variable.type, std::to_string(resources_.registerOf(variable)));
    definitions_ += "static " + variable.type.declare(name) + ";\n";
    // Added only after the value is written, so globals that the value reads come first: for b = a
    // + 1, the line for a precedes the one for b.
    if (!value.empty()) initialisations_ += name + " = " + value + ";\n";
    return name;
}

std::string HlslWriter::writeIndex(const Expression& indexing) {
    const int last = indexing[0].type.length() - 1;
    // Both forms keep the index inside the value: with a length of 4, the literal 7 becomes 3
    // right here, and a variable i becomes clamp(i, 0, 3).
    if (indexing[1].kind == Kind::Literal) return std::to_string(int(std::clamp<double>(indexing[1].number, 0, last)));
    return hlsl::call("clamp", {write(indexing[1]), "0", std::to_string(last)});
}

std::string HlslWriter::writeSwizzle(const Expression& swizzle) {
    const Type& source = swizzle[0].type;
    std::string value = write(swizzle[0]);
    if (source.isScalar()) return swizzle.type.isScalar() ? value : hlsl::cast(swizzle.type, value);
    if (!source.isMatrix()) {
        value += '.';
        for (const int pick : swizzle.picks) value += "xyzw"[pick];
        return value;
    }
    // For several picks the matrix goes to a helper as its parameter a, so its text appears, and
    // is evaluated, just once. A single pick indexes the value directly.
    const Texts all = hlsl::scalarsOf(source, swizzle.type.isScalar() ? value : "a");
    Texts picked;
    for (const int pick : swizzle.picks) picked.push_back(all[size_t(pick)]);
    return swizzle.type.isScalar() ? picked[0] : callFilling(swizzle.type, {source.declare("a")}, picked, {value});
}

// The translator gets a swizzle of a matrix right only where it is assigned to.
std::string HlslWriter::writeTarget(const Expression& target) {
    if (target.picks.size() < 2 || !target[0].type.isMatrix()) return write(target);
    std::string text = write(target[0]) + ".";
    // Picks count along the rows: in a float4x4, pick 6 is row 1, column 2, hence _m12.
    for (const int pick : target.picks)
        text += format("_m%d%d", pick / target[0].type.columns, pick % target[0].type.columns);
    return text;
}

std::string HlslWriter::writeConstruction(const Expression& construction) {
    const Type& type = construction.type;
    const Texts arguments = writeOperands(construction);
    // The constructor can take such operands as they are. It would convert a part with another
    // base type implicitly, so that part is taken apart below and each of its scalars gets a cast;
    // a matrix goes the same way.
    const auto isPlain = [&](const Expression* part) {
        return part->type == Type::vector(type.base, part->type.columns);
    };
    if (type.isNumeric() && std::ranges::all_of(construction.operands, isPlain))
        return hlsl::call(type.name(), arguments);

    Texts parameters, scalars;
    for (const Expression* part : construction.operands) {
        const std::string name = "p" + std::to_string(parameters.size());
        parameters.push_back(part->type.declare(name));
        std::ranges::move(hlsl::scalarsOf(part->type, name), std::back_inserter(scalars));
    }
    return callFilling(type, parameters, scalars, arguments);
}

std::string HlslWriter::writeBinary(const Expression& operation) {
    // In HLSL this multiplies element by element. Each pair of rows goes through one small
    // function, so both operands need the shape of the result.
    if (operation.type.isMatrix() && operation.symbol == "*") {
        const Type row = operation.type.element();
        return callByRows(operation, helper(row.name(), {row.declare("a"), row.declare("b")}, "return a * b;"));
    }
    const Texts sides = writeOperands(operation);
    return "(" + sides[0] + " " + operation.symbol + " " + sides[1] + ")";
}

std::string HlslWriter::writeCall(const Expression& call) {
    // These are handed out to the sampler parameters in turn by instantiate, so they must keep the
    // order of the arguments.
    std::vector<SamplerElement> samplers;
    for (const Expression* argument : call.operands)
        if (argument->type.base == Base::Sampler) samplers.push_back(samplerOf(*argument));
    // Written before instantiate runs, so the cost of the arguments does not count towards the
    // stored cost of the function.
    const Texts arguments = writeOperands(call);
    return hlsl::call(instantiate(*call.function, samplers, call.line).name, arguments);
}

std::string HlslWriter::writeIntrinsic(const Expression& call) {
    if (call[0].type.base == Base::Sampler) return writeLookUp(call);
    // The sine of a float4x4 becomes four calls on float4 rows. Functions whose result is marked
    // m, such as mul and transpose, need the whole matrix.
    const bool byRows = call.type.isMatrix() && call.intrinsic->result() != 'm';
    const std::string function = intrinsicFunction(call, byRows);
    return byRows ? callByRows(call, function) : hlsl::call(function, writeOperands(call));
}

// An array of samplers with a variable index becomes a choice among all its elements.
std::string HlslWriter::writeLookUp(const Expression& call) {
    const std::string function = intrinsicFunction(call, false);
    const std::string coordinates = hlsl::join(writeOperands(call));
    const bool isChoice = call[0].kind == Kind::Index && call[0][1].kind != Kind::Literal;
    const std::string index = isChoice ? writeIndex(call[0]) : "";
    SamplerElement element = samplerOf(isChoice ? call[0][0] : call[0]);
    const int count = isChoice ? call[0][0].type.length() : 1;
    std::string text;
    for (int i = 0; i < count; ++i, ++element.index) {
        const std::string sampler = resources_.sampler(element, call.intrinsic->parameters()[0] == 'c');
        const std::string lookUp = hlsl::call(function, {sampler, coordinates});
        // The index is already clamped, so the last element needs no test. Three samplers give i
        // == 0 ? first : i == 1 ? second : third, with the clamped index in place of i.
        text += i + 1 < count ? index + " == " + std::to_string(i) + " ? " + lookUp + " : " : lookUp;
    }
    return "(" + text + ")";
}

std::string HlslWriter::intrinsicFunction(const Expression& call, bool forOneRow) {
    const Intrinsic& intrinsic = *call.intrinsic;
    if (intrinsic.formula.empty()) return std::string(intrinsic.name);
    const auto nameOf = [&](const Type& type) { return (forOneRow ? type.element() : type).name(); };
    const std::string common = nameOf(call[0].type);
    Texts parameters;
    for (const char kind : intrinsic.parameters()) {
        const size_t i = parameters.size();
        const std::string type = kind == 's'   ? "sampler2D"
                                 : kind == 'c' ? "samplerCUBE"
                                 : kind == 'o' ? "out " + common
                                               : nameOf(call[i].type);
        parameters.push_back(type + " " + letter(i));
    }
    std::string body = "return " + std::string(intrinsic.formula) + ";";
    // For fmod on float3 the body becomes: return a - b * (float3)trunc(a / b);
    replaceAll(body, "(T)", "(" + common + ")");
    return helper(nameOf(call.type), parameters, body);
}

// Builds the address as a sum. For element i of 4 structures with 3 registers each, starting at
// register 10, and a member at offset 2, the text is 10 + clamp(i, 0, 3) * 3 + 2.
std::string HlslWriter::registerOf(const Expression& path) {
    if (path.variable) return std::to_string(resources_.registerOf(*path.variable));
    const std::string first = registerOf(path[0]) + " + ";
    if (path.member) return first + std::to_string(path.member->firstRegister);
    return first + writeIndex(path) + " * " + std::to_string(path.type.registers());
}

std::string HlslWriter::load(const Type& type, const std::string& firstRegister) {
    if (type.isNumeric() && !type.isMatrix()) return hlsl::cast(type, resources_.constant(firstRegister));
    Texts rows, scalars;
    for (const Row& row : rowsOf(type, {})) {
        // Each row takes one register, counted from a, so the order of the rows has to agree with
        // the register counts and member offsets that registerOf uses. The address arrives as an
        // argument and is computed once, however many rows are read.
        rows.push_back(load(row.type, "a + " + std::to_string(rows.size())));
        std::ranges::move(hlsl::scalarsOf(row.type, rows.back()), std::back_inserter(scalars));
    }
    if (type.isAggregate()) return callFilling(type, {"int a"}, scalars, {firstRegister});
    return hlsl::call(helper(type.name(), {"int a"}, "return " + hlsl::call(type.name(), rows) + ";"), {firstRegister});
}

SamplerElement HlslWriter::samplerOf(const Expression& expression) const {
    const auto [variable, index] = locate(expression);
    // One look-up is enough, because the stored aliases were themselves resolved by samplerOf. If
    // a parameter stands for element 2 of s, its element 1 is s[3].
    if (const auto alias = samplerAliases_.find(variable); alias != samplerAliases_.end())
        return {alias->second.variable, alias->second.index + index};
    if (!variable || variable->home == Variable::Home::Local)
        throw CompileError{expression.line, "it is not clear which sampler this is"};
    return {variable, index};
}

HlslWriter::Instance HlslWriter::instantiate(const Function& function, const std::vector<SamplerElement>& samplers,
                                             int line) {
    for (const Instance& instance : instances_) {
        if (instance.function != &function || instance.samplers != samplers) continue;
        // Calls count as inlined, so each further use is charged in full although no new text is
        // written.
        spend(instance.cost);
        return instance;
    }
    if (function.fault) throw CompileError(*function.fault);
    if (!function.body) throw CompileError{line, "'" + function.name + "' has no body"};
    // A function that turns up again before its body is finished calls itself, directly or through
    // others, and writing it would not end.
    if (!beingWritten_.insert(&function).second) throw CompileError{line, "'" + function.name + "' calls itself"};

    Texts parameters;
    auto sampler = samplers.begin();
    for (const Variable* parameter : function.parameters) {
        // Replaces the alias of an earlier instance. Nothing needs the old one any more, because
        // the check above rules out that another instance of this function is still half written.
        if (parameter->type.base == Base::Sampler) samplerAliases_[parameter] = *sampler++;
        else if (parameter->type.holdsNumbers()) parameters.push_back(parameterDeclaration(*parameter));
    }
    const size_t costBefore = cost_;
    const std::string body = write(*function.body);
    beingWritten_.erase(&function);
    const std::string name = helper(function.result.type.declare({}), parameters, body);
    return instances_.emplace_back(Instance{&function, samplers, name, cost_ - costBefore});
}

std::string HlslWriter::helper(const std::string& result, const Texts& parameters, const std::string& body) {
    const std::string rest = hlsl::call("", parameters) + " {\n" + body + "\n}\n";
    // The key is the text without the name, so equal functions share one definition. The body was
    // written before this call, so whatever it calls is already defined further up.
    const auto [entry, isNew] = helpers_.try_emplace(result + rest, format("function%zu", helpers_.size()));
    if (isNew) definitions_ += result + " " + entry->second + rest;
    spend(definitions_.size() > MaxDefinitionsText ? MaxCost : 1);
    return entry->second;
}

// Only a declaration can have a list in braces, and only inside a structure can an array be returned.
std::string HlslWriter::callFilling(const Type& type, const Texts& parameters, const Texts& scalars,
                                    const Texts& arguments) {
    spend(scalars.size() + size_t(type.components()));
    // Each box has a new name, which also makes the text of its helper unique, so these helpers
    // are not shared.
    const std::string box = format("Box%zu", boxCount_++);
    definitions_ += "struct " + box + " { " + type.declare("value") + "; };\n";
    const std::string body = box + " box = {" + hlsl::initialiser(type, scalars) + "};\nreturn box;";
    return hlsl::call(helper(box, parameters, body), arguments) + ".value";
}

std::string HlslWriter::callByRows(const Expression& expression, const std::string& rowFunction) {
    Texts parameters, rows;
    for (const Expression* operand : expression.operands)
        parameters.push_back(operand->type.declare(letter(parameters.size())));
    for (int row = 0; row < expression.type.rows; ++row) {
        Texts arguments;
        // Two float2x2 operands give return float2x2(f(a[0], b[0]), f(a[1], b[1])). Passing whole
        // matrices as parameters keeps the text of an operand from being repeated for each row.
        for (size_t i = 0; i < parameters.size(); ++i) arguments.push_back(letter(i) + format("[%d]", row));
        rows.push_back(hlsl::call(rowFunction, arguments));
    }
    const std::string type = expression.type.name();
    const std::string function = helper(type, parameters, "return " + hlsl::call(type, rows) + ";");
    return hlsl::call(function, writeOperands(expression));
}

void HlslWriter::spend(size_t amount) {
    cost_ += amount;
    // The cost is not reset between expressions, so the limit holds for all that this writer
    // produces.
    if (cost_ > MaxCost) throw CompileError{line_, "the shader is too large"};
}

} // namespace vek::fx
