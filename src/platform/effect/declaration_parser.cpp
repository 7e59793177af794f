/*
 * Reads modifiers, types, structures, names, semantics, annotations and initial values from the
 * token stream that the other parsers share. A declaration goes through specifiers() once and then
 * through declarator() for each name after it, which works on its own copy of the common part.
 * initialValue() follows where a value is allowed, and storeInitialValue() needs its result. Types
 * that are found on the way are declared in the module, so that later text can use them.
 */
#include "platform/effect/declaration_parser.h"

#include "platform/effect/evaluator.h"

#include <algorithm>

namespace vek::fx {
namespace {

// Limits how deep structures contain one another by way of their members. Nesting does not cover
// this, since a chain of separately named structures adds a level each time without any recursion
// in the parser.
constexpr int MaxStructureDepth = 16;

// Words without a case in acceptModifier(), such as "precise" or "linear", are read and then have
// no effect.
constexpr std::string_view Modifiers[] = {
    "static",  "const",    "shared", "uniform",  "row_major",       "column_major",
    "in",      "out",      "inout",  "extern",   "volatile",        "inline",
    "precise", "unsigned", "linear", "centroid", "nointerpolation", "noperspective",
};

bool isModifier(std::string_view word) {
    return std::ranges::find(Modifiers, word) != std::end(Modifiers);
}

} // namespace

// Looks ahead without taking a token, so the caller can still read the same text as an expression.
bool DeclarationParser::atDeclaration() const {
    const std::string& word = tokens_.peek().text;
    const Token& after = tokens_.peek(1);
    if (word == "struct") return true;
    // The name after the type decides: `float4 c` is a declaration, `float4(1, 0, 0, 1)` is not.
    if (after.isName()) return isModifier(word) || module_.findType(word);
    return after.text == "<" && (word == "vector" || word == "matrix");
}

bool DeclarationParser::acceptTypedef() {
    if (!tokens_.accept("typedef")) return false;
    const Variable common = specifiers();
    do {
        // Lengths belong to one alias: in `typedef float A[2], B;` B stays a plain float.
        const Variable alias = declarator(common);
        if (alias.type.lengths[0] == Type::Unsized) tokens_.fail("the array needs a length");
        module_.declare(alias.name, alias.type);
    } while (tokens_.accept(","));
    tokens_.expect(";");
    return true;
}

bool DeclarationParser::acceptModifier(Variable& variable) {
    // Without a name after it, the word is itself a name: in `float linear;` the last word is the
    // variable.
    if (!isModifier(tokens_.peek().text) || !tokens_.peek(1).isName()) return false;
    const std::string& word = tokens_.next().text;
    if (word == "static") variable.home = Variable::Home::Static;
    variable.isConst |= word == "const";
    variable.isShared |= word == "shared";
    variable.isUniform |= word == "uniform";
    variable.isRowMajor |= word == "row_major";
    variable.isInput |= word == "in" || word == "inout";
    variable.isOutput |= word == "out" || word == "inout";
    return true;
}

Variable DeclarationParser::specifiers() {
    Variable variable{.isInput = false};
    while (acceptModifier(variable)) {
    }
    // An input is the default, which can be settled only once the modifiers before the type are
    // read: `out` alone leaves it false, no direction at all makes it true, and `inout` has set
    // both.
    variable.isInput |= !variable.isOutput;
    variable.type = tokens_.accept("struct") ? structure() : expressions_.typeName();
    // Modifiers may also follow the type, as in `float const x`.
    while (acceptModifier(variable)) {
    }
    return variable;
}

Type DeclarationParser::structure() {
    const Nesting nesting(depth_, tokens_.line());
    // Without a brace here or after the name, this is a use of an existing structure, as in
    // `struct Light a`.
    if (!tokens_.at("{") && tokens_.peek(1).text != "{") return expressions_.typeName();
    const std::string name = tokens_.at("{") ? "unnamed" : tokens_.expectName();
    Structure structure{name};
    for (tokens_.expect("{"); !tokens_.accept("}");) {
        if (tokens_.accept(";")) continue;
        const Variable common = specifiers();
        do addMember(structure, declarator(common));
        while (tokens_.accept(","));
        tokens_.expect(";");
    }
    // GLSL allows no structure without members. One can end up empty here even if its text is not,
    // because addMember() drops members that hold no numbers.
    if (structure.members.empty()) addMember(structure, {.name = "filler", .type = {Base::Float}});
    // The type points to the structure that the module keeps, since the local one ends with this
    // call.
    const Type type{.base = Base::Struct, .structure = &module_.add(std::move(structure))};
    module_.declare(name, type);
    return type;
}

void DeclarationParser::addMember(Structure& structure, const Variable& variable) {
    const Type& type = variable.type;
    if (type.lengths[0] == Type::Unsized) tokens_.fail("the array needs a length");
    if (!type.holdsNumbers()) return;
    // The running totals are the offsets of the new member, so it has to be added before they
    // grow. A float4 followed by a float2 gives component offsets 0 and 4 and a total of 6.
    structure.members.push_back({variable.name, variable.semantic, type, structure.components, structure.registers});
    structure.components += type.components();
    structure.registers += type.registers();
    if (type.structure) structure.depth = std::max(structure.depth, type.structure->depth + 1);
    if (structure.components > Type::MaxComponents || structure.depth > MaxStructureDepth)
        tokens_.fail("the structure is too large");
}

Variable DeclarationParser::declarator(Variable variable) {
    variable.line = tokens_.line();
    variable.name = tokens_.expectName();
    // A function's result does not come through here, so void remains possible there.
    if (variable.type.base == Base::Void) tokens_.fail("'" + variable.name + "' cannot be void");
    variable.type = expressions_.withLengths(variable.type);
    bindings(variable);
    variable.annotations = annotations();
    // Semantics and registers may stand on either side of the annotations, hence the second call.
    bindings(variable);
    return variable;
}

// Of several semantics the last one stands. `register(s3)` sets the sampler register to 3, while
// other places are read and ignored.
void DeclarationParser::bindings(Variable& variable) {
    while (tokens_.accept(":")) {
        const std::string& word = tokens_.expectName();
        if (!tokens_.at("(")) {
            variable.semantic = word;
            continue;
        }
        // Constants are laid out our own way, so only a sampler's register means anything.
        for (const Token& token : tokens_.takeGroup())
            if (const NumberedName place(token.text); place.stem == "s") variable.samplerRegister = place.number;
    }
}

// Keeps just the annotations that have text. `string Name = "a" "b"` yields "Name" with "ab", as
// the name is the last token before "=" and adjacent strings are joined; a number as the value
// leaves the text empty and is dropped.
std::vector<Annotation> DeclarationParser::annotations() {
    std::vector<Annotation> found;
    if (!tokens_.accept("<")) return found;
    while (!tokens_.accept(">")) {
        // ">=" is the end of the annotations, run together with the start of the initial value.
        if (tokens_.at(">=")) break;
        if (tokens_.accept(";")) continue;
        const Tokens declaration = tokens_.takeUntil("=;");
        if (declaration.empty()) tokens_.failExpecting("an annotation");
        if (!tokens_.accept("=")) continue;
        Annotation annotation{declaration.back().text};
        for (const Token& token : tokens_.takeUntil(";>"))
            if (token.kind == Token::Kind::String) annotation.text += token.unquoted();
        if (!annotation.text.empty()) found.push_back(std::move(annotation));
    }
    return found;
}

void DeclarationParser::initialValue(Variable& variable) {
    if (tokens_.accept("=") || tokens_.accept(">=")) variable.initialValue = &expressions_.initialValue(variable.type);
    // Checked after the value is read, because the value may settle the length.
    if (variable.type.lengths[0] == Type::Unsized) tokens_.fail("the array needs a length");
}

// The storage is attached only when evaluation succeeds, so numbers written before a failure are
// never seen. Without an initial value the storage stays as the module made it, which counts as
// success.
bool DeclarationParser::storeInitialValue(Variable& variable) {
    std::shared_ptr<Storage> storage = module_.makeStorage(variable);
    try {
        if (variable.initialValue) evaluate(*variable.initialValue, storage->numbers);
    } catch (const CompileError&) {
        return false;
    }
    variable.storage = std::move(storage);
    return true;
}

void DeclarationParser::skipAttributes() {
    while (tokens_.at("[")) tokens_.takeGroup();
}

} // namespace vek::fx
