/*
 * Builds typed expression nodes, checking operands and inserting conversions so that later stages
 * find matching types. Operators and intrinsics first settle a common type from their operands,
 * then pass each operand through convert, which returns it untouched if the type already fits.
 * Nodes are added to the module through make, which stamps them with the builder's line. Calls by
 * name weigh the module's functions by conversion cost and turn to intrinsics when none fits.
 * Writing to a variable goes through markAssigned, which flags the variable at the root of the
 * target.
 */
#include "platform/effect/expression_builder.h"

#include "platform/effect/intrinsics.h"

#include <algorithm>

namespace vek::fx {
namespace {

using Kind = Expression::Kind;

bool isAmong(std::string_view symbol, std::initializer_list<std::string_view> symbols) {
    return std::ranges::find(symbols, symbol) != symbols.end();
}

/// Reads "xyz" or "rgb". Empty when a letter names no component.
std::vector<int> vectorPicks(std::string_view name, const Type& type) {
    std::vector<int> picks;
    for (const char letter : name) {
        const size_t found = std::string_view("xyzwrgba").find(letter);
        // The two alphabets lie four apart, so the remainder maps both to columns: "g" is found at
        // 5 and gives 1. A scalar has one column, so "xxx" is valid on it and repeats the value.
        if (found == name.npos || int(found % 4) >= type.columns) return {};
        picks.push_back(int(found % 4));
    }
    return picks;
}

/// Reads "_11_22", which counts from one, or "_m00_m11".
std::vector<int> matrixPicks(std::string_view name, const Type& type) {
    // The first group decides the notation for the whole name. In "_11_m00" the second group is
    // read with the short prefix, and its "m" falls outside the rows, so the name is refused.
    const std::string_view prefix = name.starts_with("_m") ? "_m" : "_";
    const char origin = prefix == "_m" ? '0' : '1';
    std::vector<int> picks;
    for (; !name.empty(); name.remove_prefix(prefix.size() + 2)) {
        if (!name.starts_with(prefix) || name.size() < prefix.size() + 2) return {};
        // The size check above makes both reads valid. Characters that are not digits give a row
        // or column out of range and are caught below.
        const int row = name[prefix.size()] - origin, column = name[prefix.size() + 1] - origin;
        if (row < 0 || row >= type.rows || column < 0 || column >= type.columns) return {};
        // Picks are offsets in row order. On a 3x3 matrix both "_21" and "_m10" mean row 1, column
        // 0, which is 1 * 3 + 0 = 3.
        picks.push_back(row * type.columns + column);
    }
    return picks;
}

/// Whether a plain `Convert` leads from one type to the other.
bool narrowsOrSpreads(const Type& from, const Type& to) {
    if (!from.isNumeric() || !to.isNumeric()) return false;
    // A scalar spreads over the target, and anything numeric narrows to a scalar by keeping its
    // first component.
    if (from.isScalar() || to.isScalar()) return true;
    // Larger shapes may shrink but not grow, and a vector does not become a matrix or the reverse
    // here; convert covers equal-sized reshaping with a Construct.
    return from.isMatrix() == to.isMatrix() && from.rows >= to.rows && from.columns >= to.columns;
}

/// Lower is better; nothing when an argument of the one type cannot be passed as the other.
std::optional<int> passingCost(const Type& from, const Type& to) {
    constexpr int Spreading = 16, Narrowing = 256;
    if (from == to) return 0;
    // Moving to a later base type costs 1 and to an earlier one 2, so the former wins between
    // overloads that differ just in base.
    const int baseCost = from.base == to.base ? 0 : from.base < to.base ? 1 : 2;
    if (narrowsOrSpreads(from, to)) {
        // With equal bases, float to float3 costs 16 and float4 to float2 costs 2 * 256 = 512.
        // Losing nothing adds 0, which leaves just the cost of the base.
        const int lost = from.components() - to.components();
        return baseCost + (lost < 0 ? Spreading : lost * Narrowing);
    }
    // This covers reshaping with no loss, such as float4 to float2x2, at the price of one lost
    // component.
    if (from.holdsNumbers() && to.holdsNumbers() && from.components() == to.components()) return Narrowing;
    return {};
}

// Adds up the passing costs of the arguments. Nothing comes back when there are too many
// arguments, when one cannot be passed, or when a missing one has no initial value to stand in.
std::optional<int> callingCost(const Function& function, const Operands& arguments) {
    if (arguments.size() > function.parameters.size()) return {};
    int total = 0;
    for (size_t i = 0; i < function.parameters.size(); ++i) {
        const Variable& parameter = *function.parameters[i];
        if (i >= arguments.size() && parameter.initialValue) continue;
        const auto cost = i < arguments.size() ? passingCost(arguments[i]->type, parameter.type) : std::nullopt;
        if (!cost) return {};
        total += *cost;
    }
    return total;
}

/// The type that a letter of an intrinsic's signature stands for.
Type typeOfLetter(char letter, const Type& common) {
    switch (letter) {
    case '-': return {Base::Void};
    case 'b': return {Base::Bool};
    case 'i': return Type::vector(Base::Int, 4);
    case 's':
    case 'c': return {Base::Sampler};
    // A digit is a vector size, so '3' means float3. The remaining letters take the type shared by
    // the generic arguments.
    default: return isDigit(letter) ? Type::vector(Base::Float, letter - '0') : common;
    }
}

} // namespace

const Expression& ExpressionBuilder::make(Expression expression) const {
    expression.line = line_;
    return module_.add(std::move(expression));
}

const Expression& ExpressionBuilder::literal(Base base, double number) const {
    return make({.kind = Kind::Literal, .type = {base}, .number = number});
}

const Expression& ExpressionBuilder::variable(Variable& variable) const {
    return make({.kind = Kind::Variable, .type = variable.type, .variable = &variable});
}

const Expression& ExpressionBuilder::field(const Expression& value, const std::string& name) const {
    const Type& type = value.type;
    if (type.isNumeric()) {
        const std::vector<int> picks = type.isMatrix() ? matrixPicks(name, type) : vectorPicks(name, type);
        // An empty list means that the name did not parse, and more than four components would not
        // fit a vector.
        if (picks.empty() || picks.size() > 4) fail("'" + name + "' is not a swizzle of " + type.name());
        // The result is a vector even when the components come from a matrix.
        return make({Kind::Swizzle, Type::vector(type.base, int(picks.size())), {&value}, {}, 0, picks});
    }
    if (type.structure && !type.isArray())
        for (const Member& member : type.structure->members)
            if (member.name == name)
                return make({.kind = Kind::Member, .type = member.type, .operands = {&value}, .member = &member});
    fail("there is no member '" + name + "'");
}

const Expression& ExpressionBuilder::index(const Expression& value, const Expression& index) const {
    // Indexing a scalar gives the scalar itself, and the index expression is dropped from the
    // tree.
    if (value.type.isScalar()) return value;
    if (!value.type.isArray() && !value.type.isNumeric()) fail("only arrays, matrices and vectors take an index");
    return make({Kind::Index, value.type.element(), {&value, &convert(index, {Base::Int})}});
}

// The checks run from cheapest to loosest: same type, plain Convert, then a Construct that refills
// the target component by component. The last accepts a scalar or a source with at least as many
// components, so float4 becomes float2x2, while float3 to float4 fails.
const Expression& ExpressionBuilder::convert(const Expression& value, const Type& type) const {
    const Type& from = value.type;
    if (from == type) return value;
    if (narrowsOrSpreads(from, type)) return make({Kind::Convert, type, {&value}});
    if (from.holdsNumbers() && type.holdsNumbers() && (from.isScalar() || from.components() >= type.components()))
        return make({Kind::Construct, type, {&value}});
    fail("cannot convert from " + from.declare({}) + " to " + type.declare({}));
}

const Expression& ExpressionBuilder::construct(const Type& type, Operands parts) const {
    // A single part follows the conversion rules and not the exact count below, so float3(1)
    // spreads and float3(v) may cut down a float4.
    if (parts.size() == 1) return convert(*parts.front(), type);
    size_t components = 0;
    for (const Expression*& part : parts) {
        // Scalars and vectors are converted to the target's base here but keep their shape, since
        // their components still have to be counted.
        if (!part->type.holdsNumbers()) fail("expected numbers");
        if (type.isNumeric() && part->type.isNumeric() && !part->type.isMatrix())
            part = &convert(*part, part->type.withBase(type.base));
        components += size_t(part->type.components());
    }
    // The counts must match exactly: float4 from a float2 and two scalars gives 2 + 1 + 1 = 4,
    // while a float2 and one scalar give 3 and are refused.
    if (!type.holdsNumbers() || components != size_t(type.components()))
        fail("wrong number of values for " + type.declare({}));
    return make({Kind::Construct, type, std::move(parts)});
}

Type ExpressionBuilder::commonType(const Operands& values, Base atLeast) const {
    // Begins as a scalar, so the first value that is not a scalar sets the shape, and later ones
    // of the same sort shrink it: a scalar, a float4 and a float3 end as float3. Between a vector
    // and a matrix the earlier shape stands, and convert then decides whether the other operand
    // can follow.
    Type common{atLeast};
    for (const Expression* value : values) {
        const Type& type = value->type;
        if (!type.isNumeric()) fail("expected a scalar, a vector or a matrix");
        common.base = std::max(common.base, type.base);
        if (common.isScalar()) common = type.withBase(common.base);
        else if (!type.isScalar() && type.isMatrix() == common.isMatrix())
            common = {common.base, std::min(common.rows, type.rows), std::min(common.columns, type.columns)};
    }
    return common;
}

void ExpressionBuilder::markAssigned(const Expression& target) const {
    // Walks through members, swizzles and indices to the variable they belong to. A converted
    // value stops the walk at a node without a variable, so targets must be passed here before
    // conversion.
    const Expression* root = &target;
    while (root->kind == Kind::Member || root->kind == Kind::Swizzle || root->kind == Kind::Index) root = &(*root)[0];
    if (!root->variable || !target.type.holdsNumbers()) fail("this cannot be assigned to");
    root->variable->isAssigned = true;
}

const Expression& ExpressionBuilder::prefix(const std::string& symbol, const Expression& value) const {
    // Becomes an assignment, ++x to x = x + 1, so the same operand node appears twice in the tree.
    if (symbol == "++" || symbol == "--") return assign(value, binary(symbol.substr(1), value, literal(Base::Int, 1)));
    // At least Int, so that negating a bool is arithmetic: -true is -1.
    Type type = commonType({&value}, Base::Int);
    if (symbol == "+") return convert(value, type);
    // Folding the sign into the literal keeps -1 a Literal instead of a Prefix around one.
    if (symbol == "-" && value.kind == Kind::Literal) return literal(type.base, -value.number);
    if (symbol != "-") type.base = symbol == "!" ? Base::Bool : Base::Int;
    return make({Kind::Prefix, type, {&convert(value, type)}, symbol});
}

const Expression& ExpressionBuilder::postfix(const std::string& symbol, const Expression& value) const {
    // The operand is linked without a conversion, because the node has to reach the variable it
    // changes.
    markAssigned(value);
    return make({Kind::Postfix, commonType({&value}, Base::Int), {&value}, symbol});
}

const Expression& ExpressionBuilder::binary(const std::string& symbol, const Expression& left,
                                            const Expression& right) const {
    // The remainder has no Binary node of its own. The intrinsic table must hold a two-argument
    // "fmod", since the result of the lookup is dereferenced unchecked.
    if (symbol == "%") return callIntrinsic(*findIntrinsic("fmod", 2), {&left, &right});
    Type type = commonType({&left, &right}, Base::Int);
    if (isAmong(symbol, {"&&", "||"})) type.base = Base::Bool;
    if (isAmong(symbol, {"&", "|", "^", "<<", ">>"})) type.base = Base::Int;
    // Comparisons convert their operands to the common type but yield bools of that shape:
    // comparing a float3 with a scalar gives three bools.
    const Type result = isAmong(symbol, {"==", "!=", "<", ">", "<=", ">="}) ? type.withBase(Base::Bool) : type;
    return make({Kind::Binary, result, {&convert(left, type), &convert(right, type)}, symbol});
}

const Expression& ExpressionBuilder::select(const Expression& condition, const Expression& yes,
                                            const Expression& no) const {
    Type type = yes.type, conditionType{Base::Bool};
    // Arrays and structures have no common type to work out, so the first branch sets the type and
    // the second must convert to it.
    if (!type.isAggregate()) type = commonType({&yes, &no}, Base::Bool);
    if (type.isNumeric() && !condition.type.isScalar()) {
        // A vector condition chooses per component, so it takes part in the shape: a float4
        // condition over float3 branches works on three components. The base is put back from the
        // branches, so the condition cannot change it.
        type = commonType({&condition, &yes, &no}, Base::Bool).withBase(type.base);
        conditionType = type.withBase(Base::Bool);
    }
    return make({Kind::Select, type, {&convert(condition, conditionType), &convert(yes, type), &convert(no, type)}});
}

const Expression& ExpressionBuilder::assign(const Expression& target, const Expression& value) const {
    markAssigned(target);
    // The node has the target's type, so in a = b = c the value reaching a has already been
    // converted to the type of b.
    return make({Kind::Assign, target.type, {&target, &convert(value, target.type)}});
}

const Expression& ExpressionBuilder::sequence(const Expression& first, const Expression& second) const {
    return make({Kind::Sequence, second.type, {&first, &second}});
}

const Expression& ExpressionBuilder::call(const std::string& name, Operands arguments, const Function* caller) const {
    const Function* best = nullptr;
    std::optional<int> bestCost;
    for (const Function* function : module_.findFunctions(name)) {
        // The caller is left out as a candidate, so a function cannot pick itself through its own
        // name.
        const auto cost = function == caller ? std::nullopt : callingCost(*function, arguments);
        // A later function must be strictly cheaper to win, so on a tie the one found first stays.
        if (!cost || (bestCost && *bestCost <= *cost)) continue;
        best = function;
        bestCost = cost;
    }
    if (best) return call(*best, std::move(arguments));
    if (const Intrinsic* intrinsic = findIntrinsic(name, arguments.size()))
        return callIntrinsic(*intrinsic, std::move(arguments));
    fail("there is no function '" + name + "' that takes these arguments");
}

const Expression& ExpressionBuilder::call(const Function& function, Operands arguments) const {
    for (size_t i = 0; i < function.parameters.size(); ++i) {
        const Variable& parameter = *function.parameters[i];
        // Missing arguments are filled from initial values. The overload search has checked that
        // these exist; a direct caller must make sure of it.
        if (i == arguments.size()) arguments.push_back(parameter.initialValue);
        // An output argument stays as it is, since a conversion would produce a new value with no
        // variable to write back to.
        if (parameter.isOutput) markAssigned(*arguments[i]);
        else arguments[i] = &convert(*arguments[i], parameter.type);
    }
    return make({.kind = Kind::Call, .type = function.result.type, .operands = arguments, .function = &function});
}

const Expression& ExpressionBuilder::callIntrinsic(const Intrinsic& intrinsic, Operands arguments) const {
    const std::string_view letters = intrinsic.parameters();
    if (letters[0] == 'm') return callMatrixIntrinsic(intrinsic, arguments);
    Operands generic;
    // Just the letters 'f' and 'n' shape the common type; fixed types and outputs have no say in
    // it.
    for (size_t i = 0; i < letters.size(); ++i)
        if (letters[i] == 'f' || letters[i] == 'n') generic.push_back(arguments[i]);
    // A signature that starts with 'n' lets integers stay integers, while the others work at least
    // in Float.
    const Type common = commonType(generic, letters[0] == 'n' ? Base::Int : Base::Float);
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] == 'o') markAssigned(*arguments[i]);
        else arguments[i] = &convert(*arguments[i], typeOfLetter(letters[i], common));
    }
    const Type result = typeOfLetter(intrinsic.result(), common);
    return make({.kind = Kind::Intrinsic, .type = result, .operands = arguments, .intrinsic = &intrinsic});
}

const Expression& ExpressionBuilder::callMatrixIntrinsic(const Intrinsic& intrinsic, const Operands& arguments) const {
    if (intrinsic.name == "mul") return multiply(intrinsic, *arguments[0], *arguments[1]);
    const Type type = commonType(arguments, Base::Float);
    // Without a matrix the argument is passed straight through: the transpose of a vector is the
    // vector itself.
    if (!type.isMatrix()) return *arguments[0];
    // Transposing swaps the sizes, so 2x3 gives 3x2. The other intrinsics on this path yield one
    // float.
    const Type result = intrinsic.name == "transpose" ? Type{Base::Float, type.columns, type.rows} : Type{Base::Float};
    return make({.kind = Kind::Intrinsic, .type = result, .operands = arguments, .intrinsic = &intrinsic});
}

const Expression& ExpressionBuilder::multiply(const Intrinsic& mul, const Expression& left,
                                              const Expression& right) const {
    // Each side's type is taken separately, as a common type would force both operands into one
    // shape.
    Type a = commonType({&left}, Base::Float), b = commonType({&right}, Base::Float);
    // Just a vector or matrix on both sides needs a true product; with a scalar it is ordinary
    // scaling.
    if (a.isScalar() || b.isScalar()) return binary("*", left, right);
    if (!a.isMatrix() && !b.isMatrix()) return callIntrinsic(*findIntrinsic("dot", 2), {&left, &right});
    // Where the inner sizes differ, the larger operand is cut down.
    int& innerSize = b.isMatrix() ? b.rows : b.columns;
    // The reference writes the smaller size into both types. A float3 times a 4x4 matrix gives
    // min(3, 4) = 3, so the matrix is cut to 3x4 and the result is 1x4.
    a.columns = innerSize = std::min(a.columns, innerSize);
    return make({.kind = Kind::Intrinsic,
                 .type = Type::matrix(Base::Float, a.rows, b.isMatrix() ? b.columns : 1),
                 .operands = {&convert(left, a), &convert(right, b)},
                 .intrinsic = &mul});
}

} // namespace vek::fx
