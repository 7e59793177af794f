/*
 * Parses expressions, type names and initializer lists by recursive descent, handing what it reads
 * to an ExpressionBuilder for typing. Control goes from commas to assignments, then binary
 * operators by precedence, unary operators and casts, postfix chains and primaries. Module lookups
 * decide whether a word is a type, function or variable, which in turn tells casts and
 * constructors from ordinary values. Array and vector sizes are parsed as expressions too and
 * evaluated on the spot, so they must be computable while parsing.
 */
#include "platform/effect/expression_parser.h"

#include "base/text.h"
#include "platform/effect/evaluator.h"

#include <algorithm>
#include <charconv>

namespace vek::fx {
namespace {

// A higher number binds tighter. The numbers start at 1, leaving 0 to mark what is not a binary
// operator.
constexpr std::pair<std::string_view, int> Precedences[] = {
    {"||", 1}, {"&&", 2}, {"|", 3},  {"^", 4},  {"&", 5}, {"==", 6}, {"!=", 6}, {"<", 7},  {">", 7},
    {"<=", 7}, {">=", 7}, {"<<", 8}, {">>", 8}, {"+", 9}, {"-", 9},  {"*", 10}, {"/", 10}, {"%", 10},
};
// Sizes between angle brackets are parsed from this level up, so that the closing ">" is not taken
// for a comparison.
constexpr int SumPrecedence = 9;

/// 0 for what is not a binary operator.
int precedenceOf(std::string_view symbol) {
    for (const auto& [known, precedence] : Precedences)
        if (known == symbol) return precedence;
    return 0;
}

bool isCompoundAssignment(std::string_view symbol) {
    // "<=" ends in "=" too but is an operator itself and is ruled out first. "<<=" passes because
    // "<<" is an operator, and a plain "=" fails because nothing is left before it.
    return symbol.ends_with('=') && !precedenceOf(symbol) && precedenceOf(symbol.substr(0, symbol.size() - 1));
}

} // namespace

const Expression& ExpressionParser::expression() {
    const Expression* result = &assignment();
    while (tokens_.accept(",")) result = &build().sequence(*result, assignment());
    return *result;
}

const Expression& ExpressionParser::assignment() {
    const Nesting nesting(depth_, tokens_.line());
    const Expression& left = binary(1);
    const ExpressionBuilder builder = build();
    if (tokens_.accept("?")) {
        // The middle part may hold commas, as ":" ends it. The last part recurses into assignment,
        // so a ? b : c ? d : e groups to the right.
        const Expression& yes = expression();
        tokens_.expect(":");
        return builder.select(left, yes, assignment());
    }
    // The right side recurses, so a = b = c assigns b first.
    if (tokens_.accept("=")) return builder.assign(left, assignment());
    if (!isCompoundAssignment(tokens_.peek().text)) return left;
    std::string symbol = tokens_.next().text;
    symbol.pop_back();
    // Rewrites a += b as a = a + b, with the same node for a on both sides.
    return builder.assign(left, builder.binary(symbol, left, assignment()));
}

// Climbs by precedence; the argument must be at least 1, or tokens that are no operators, with
// precedence 0, would not end the loop.
const Expression& ExpressionParser::binary(int lowestPrecedence) {
    const Nesting nesting(depth_, tokens_.line());
    const Expression* left = &unary();
    while (true) {
        const int precedence = precedenceOf(tokens_.peek().text);
        if (precedence < lowestPrecedence) return *left;
        const std::string& symbol = tokens_.next().text;
        // Asking for one level more on the right makes equal operators group to the left: in a - b
        // - c the inner call stops at the second "-", giving (a - b) - c.
        left = &build().binary(symbol, *left, binary(precedence + 1));
    }
}

const Expression& ExpressionParser::unary() {
    const Nesting nesting(depth_, tokens_.line());
    // Prefix operators are tried first and recurse, so they stack and apply from the inside out.
    for (const char* symbol : {"-", "+", "!", "~", "++", "--"})
        if (tokens_.accept(symbol)) return build().prefix(symbol, unary());
    return atCast() ? cast() : postfix();
}

bool ExpressionParser::atCast() const {
    if (!tokens_.at("(")) return false;
    const std::string &word = tokens_.peek(1).text, &after = tokens_.peek(2).text;
    if (word == "const" || word == "struct") return true;
    // A variable hides a type of the same name, so a parenthesised variable stays a value.
    if (module_.findVariable(word) || !module_.findType(word)) return false;
    // In (float3(1, 2, 3)) the word is followed by "(", which makes it a constructor in
    // parentheses and not a cast. A closing parenthesis at the very end leaves nothing to convert,
    // so that is no cast either.
    return after == "[" || after == "<" || (after == ")" && tokens_.peek(3).kind != Token::Kind::End);
}

const Expression& ExpressionParser::cast() {
    tokens_.expect("(");
    tokens_.accept("const");
    tokens_.accept("struct");
    const Type type = withLengths(typeName());
    // A cast has no list of values from which a missing length could be counted.
    if (type.lengths[0] == Type::Unsized) tokens_.fail("the array needs a length");
    tokens_.expect(")");
    // The operand is a unary expression, so (int)a * b casts just a.
    return build().convert(unary(), type);
}

const Expression& ExpressionParser::postfix() {
    // Applies suffixes from left to right, so in a.b[1].x the value built so far becomes the
    // operand of the next suffix.
    for (const Expression* value = &primary();;) {
        if (tokens_.accept(".")) value = &build().field(*value, tokens_.expectName());
        else if (tokens_.at("++") || tokens_.at("--")) value = &build().postfix(tokens_.next().text, *value);
        else if (tokens_.accept("[")) {
            value = &build().index(*value, expression());
            tokens_.expect("]");
        } else return *value;
    }
}

const Expression& ExpressionParser::primary() {
    if (tokens_.peek().kind == Token::Kind::Number) return number();
    if (tokens_.peek().isName()) return name();
    if (!tokens_.accept("(")) tokens_.failExpecting("a value");
    const Expression& inner = expression();
    tokens_.expect(")");
    return inner;
}

const Expression& ExpressionParser::number() {
    const ExpressionBuilder builder = build();
    const std::string text = lowerCase(tokens_.peek().text);
    const char* end = text.data() + text.size();
    const bool isHex = text.starts_with("0x");
    // Hex is ruled out first, because "e" and "f" are digits there: 0x1e is the integer 30.
    const bool isFloat = !isHex && text.find_first_of(".efh") != text.npos;
    double real = 0;
    uint64_t whole = 0;
    // A leading zero means octal unless an 8 or 9 appears: 010 is 8, while 09 is read as decimal
    // 9.
    const int radix = isHex ? 16 : text[0] == '0' && text.find_first_of("89") == text.npos ? 8 : 10;
    const auto parsed = isFloat ? std::from_chars(text.data(), end, real)
                                : std::from_chars(text.data() + (isHex ? 2 : 0), end, whole, radix);
    // Parsing stops at the first character that does not belong to the number, and the rest may
    // hold just suffix letters. 1.5f passes, while 1.5.2 leaves ".2" and is refused, as is a
    // number out of range.
    if (parsed.ec != std::errc() || std::string_view(parsed.ptr, end).find_first_not_of("fhlu") != text.npos)
        tokens_.fail("'" + text + "' is not a number");
    tokens_.next();
    // A whole number too large for an integer is still good as a float.
    if (!isFloat && !isHex && whole > INT32_MAX) return builder.literal(Base::Float, double(whole));
    return isFloat ? builder.literal(Base::Float, real) : builder.literal(Base::Int, double(whole));
}

const Expression& ExpressionParser::name() {
    const ExpressionBuilder builder = build();
    const std::string& word = tokens_.peek().text;
    const bool isCall = tokens_.peek(1).text == "(";
    Variable* variable = module_.findVariable(word);
    // Before "(", a function of the same name wins over a type. Elsewhere a type needs "<" after
    // it, as in vector<float, 3>(...), and no variable of that name.
    const bool mayBeType = isCall ? module_.findFunctions(word).empty() : !variable && tokens_.peek(1).text == "<";
    if (mayBeType && module_.findType(word)) {
        // The type is read in its own statement because C++ does not fix the order in which call
        // arguments are evaluated, and both reads consume tokens.
        const Type type = typeName();
        return builder.construct(type, arguments());
    }
    tokens_.next();
    if (isCall) return builder.call(word, arguments(), function);
    // Named constants, when a lookup is set, come before variables, so they hide a variable of the
    // same name.
    if (const auto constant = namedConstant ? namedConstant(word) : std::nullopt)
        return builder.literal(Base::Int, *constant);
    if (variable) return builder.variable(*variable);
    if (equalsIgnoreCase(word, "true")) return builder.literal(Base::Bool, 1);
    if (equalsIgnoreCase(word, "false")) return builder.literal(Base::Bool, 0);
    throw CompileError{tokens_.line(), "'" + word + "' is not declared"};
}

Operands ExpressionParser::arguments() {
    Operands values;
    tokens_.expect("(");
    if (tokens_.accept(")")) return values;
    // Parses assignments and not full expressions, since a comma here separates arguments.
    do values.push_back(&assignment());
    while (tokens_.accept(","));
    tokens_.expect(")");
    return values;
}

Operands ExpressionParser::list() {
    const Nesting nesting(depth_, tokens_.line());
    if (!tokens_.accept("{")) return {&assignment()};
    Operands values;
    while (!tokens_.at("}")) {
        // Nested braces are flattened: {{1, 2}, {3, 4}} gives four values, and their grouping is
        // not checked.
        std::ranges::copy(list(), std::back_inserter(values));
        // The loop tests for "}" again after a comma, so a trailing comma is allowed.
        if (!tokens_.accept(",")) break;
    }
    tokens_.expect("}");
    return values;
}

// Writes the counted length back into the type when the array was declared without one.
const Expression& ExpressionParser::initialValue(Type& type) {
    const Operands values = list();
    if (type.lengths[0] == Type::Unsized) {
        int64_t components = 0;
        for (const Expression* value : values) components += value->type.components();
        // For float2 elements, 4 components give length 2. With 5 the length is also 2, and
        // construct then refuses the spare one. The lower bound of 1 lets a lone scalar fill one
        // float2, though 1 / 2 is 0.
        type.lengths[0] = int(std::clamp<int64_t>(components / type.element().components(), 1, Type::MaxComponents));
        checkSize(type);
    }
    return build().construct(type, values);
}

Type ExpressionParser::typeName() {
    // Noted before the word is consumed, because the arguments after "<" are read differently for
    // the two.
    const bool isMatrix = tokens_.atWord("matrix"), isVector = tokens_.atWord("vector");
    const auto type = module_.findType(tokens_.peek().text);
    if (!type) tokens_.failExpecting("a type");
    tokens_.next();
    if ((isMatrix || isVector) && tokens_.accept("<")) return typeArguments(isMatrix);
    if (type->isTexture() && tokens_.accept("<")) {
        // What stands between the angle brackets of a texture type is skipped and does not affect
        // the result.
        tokens_.takeUntil(">");
        tokens_.expect(">");
    }
    return *type;
}

/// What follows "vector<" or "matrix<".
Type ExpressionParser::typeArguments(bool isMatrix) {
    const auto element = module_.findType(tokens_.expectName());
    if (!element || !element->isScalar()) tokens_.fail("expected a scalar type");
    const auto nextSize = [&] {
        tokens_.expect(",");
        return size(binary(SumPrecedence), 4);
    };
    // Rows come first in the source, and a vector is a matrix type with one row.
    const int rows = isMatrix ? nextSize() : 1;
    const int columns = nextSize();
    tokens_.expect(">");
    return Type::matrix(element->base, rows, columns);
}

Type ExpressionParser::withLengths(Type type) {
    for (int rank = 0; tokens_.accept("["); ++rank) {
        // A length of 0 marks a free slot, so a nonzero last one leaves no room to shift.
        if (type.lengths.back()) tokens_.fail("the array has too many dimensions");
        // New dimensions go in front of those the type already has. Adding [2][3] to a type with
        // length 4 gives 2, 4 and then 2, 3, 4.
        std::shift_right(type.lengths.begin() + rank, type.lengths.end(), 1);
        // Just the first dimension written may be left empty, to be counted later from the initial
        // values.
        type.lengths[rank] = rank == 0 && tokens_.at("]") ? Type::Unsized : size(assignment(), Type::MaxComponents);
        checkSize(type);
        tokens_.expect("]");
    }
    return type;
}

int ExpressionParser::size(const Expression& value, int largest) const {
    const double number = evaluate(value)[0];
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well. A fraction above 1 is cut: 2.5 gives 2.
    if (!(number >= 1 && number <= largest)) tokens_.fail(format("a size must be from 1 to %d", largest));
    return int(number);
}

void ExpressionParser::checkSize(const Type& type) const {
    // Counts one element first and multiplies in 64 bits, so that a large product is caught
    // instead of overflowing an int. Unused lengths are 0 and count as 1.
    int64_t components = Type{type.base, type.rows, type.columns, type.structure}.components();
    for (const int length : type.lengths) components *= std::max(length, 1);
    if (components > Type::MaxComponents) tokens_.fail("the array is too large");
}

} // namespace vek::fx
