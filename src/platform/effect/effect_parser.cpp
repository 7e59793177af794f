/*
 * Parses a whole effect into the module, one top-level item after another. Globals become
 * parameters or static variables and functions get their bodies parsed, while the passes of a
 * technique are kept as tokens. All the parsers for top-level text advance the same token stream,
 * so whatever one of them takes is gone for the others. A fault inside a function body is stored
 * with that function, whereas other errors end the parse with a CompileError.
 */
#include "platform/effect/effect_parser.h"

#include "base/text.h"
#include "platform/effect/preprocessor.h"
#include "platform/effect/statement_parser.h"

namespace vek::fx {
namespace {

// Two mebibytes, 2 * 1048576 = 2097152 bytes, measured on the text before preprocessing.
constexpr size_t MaxTextSize = 2 << 20;
constexpr size_t MaxFunctionParameters = 256;

class EffectParser {
public:
    // The stream is set up from the module's tokens, so these have to be in place before the
    // parser is constructed.
    EffectParser(Module& module, Pool& pool) : tokens_(module.tokens), module_(module), pool_(pool) {}

    void run() {
        while (!tokens_.atEnd()) item();
    }

private:
    // Tries the forms with a keyword first, as anything else is taken for a declaration. The
    // blocks of "technique10" and "technique11" are read to get past them and then dropped.
    void item() {
        declarations_.skipAttributes();
        if (tokens_.accept(";") || declarations_.acceptTypedef()) return;
        if (tokens_.acceptWord("technique")) technique();
        else if (tokens_.acceptWord("technique10") || tokens_.acceptWord("technique11")) namedBlock();
        else if (tokens_.accept("cbuffer")) constantBuffer();
        else declaration();
    }

    /// An optional name and annotations, then a block, whose contents are returned.
    Tokens namedBlock() {
        if (tokens_.peek().isName()) tokens_.next();
        declarations_.annotations();
        if (!tokens_.at("{")) tokens_.failExpecting("'{'");
        return tokens_.takeGroup();
    }

    void technique() {
        TechniqueText technique{tokens_.peek().isName() ? tokens_.next().text : ""};
        declarations_.annotations();
        for (tokens_.expect("{"); !tokens_.accept("}");) {
            if (tokens_.accept(";")) continue;
            if (!tokens_.acceptWord("pass")) tokens_.failExpecting("'pass'");
            technique.passes.push_back(namedBlock());
        }
        module_.techniques.push_back(std::move(technique));
    }

    // Skips the name and register up to the brace. The members become ordinary globals, as if they
    // stood outside the block, and a semicolon after it is left for item().
    void constantBuffer() {
        tokens_.takeUntil("{");
        for (tokens_.expect("{"); !tokens_.accept("}");) declaration();
    }

    void declaration() {
        const Variable common = declarations_.specifiers();
        // The name is still unread, so the token after it tells a function from a variable.
        if (tokens_.peek(1).text == "(") return function(common);
        // Nothing but a type stood here, as in `struct S { float x; };`, and specifiers() has
        // declared it already.
        if (tokens_.accept(";")) return;
        // Added to the module first, because the list of parameters keeps a pointer to the
        // variable.
        do global(module_.add(declarations_.declarator(common)));
        while (tokens_.accept(","));
        tokens_.expect(";");
    }

    void global(Variable& variable) {
        if (variable.home != Variable::Home::Static) variable.home = Variable::Home::Parameter;
        if (variable.type.holdsNumbers()) declarations_.initialValue(variable);
        else objectDefinitions(variable);

        // Comes after the value or the definitions are read, since these can still set the length
        // of an array that the storage is made for.
        const bool isKnown = declarations_.storeInitialValue(variable);
        module_.declare(variable);
        // A static variable may go without storage, and no warning is due for it.
        if (variable.home != Variable::Home::Parameter) return;
        if (!isKnown) {
            module_.warnings.push_back(
                {variable.line, "'" + variable.name + "' starts as zero: its value needs a shader"});
            // Gives the parameter storage even though its value could not be worked out, because
            // storeInitialValue() attached none.
            variable.storage = module_.makeStorage(variable);
        }
        if (variable.isShared) share(variable);
        module_.parameters.push_back(&variable);
    }

    // Stores definitions as tokens, one entry for each element. An array with a braced list is
    // split at its commas; anything else up to the next comma or semicolon makes a single entry.
    void objectDefinitions(Variable& variable) {
        if (tokens_.accept("=") || tokens_.accept(">=") || tokens_.at("{")) {
            const bool isList = variable.type.isArray() && tokens_.at("{");
            TokenStream list(isList ? tokens_.takeGroup() : tokens_.takeUntil(",;"));
            for (; !list.atEnd(); list.accept(",")) variable.definitions.push_back(list.takeUntil(","));
        }
        if (variable.type.lengths[0] != Type::Unsized) return;
        const size_t length = variable.definitions.size();
        if (length == 0 || length > size_t(Type::MaxComponents)) tokens_.fail("the array needs a length");
        // An array without a length takes the number of its definitions, so three of them make it
        // 3.
        variable.type.lengths[0] = int(length);
    }

    void share(Variable& variable) {
        const Type& type = variable.type;
        // Columns and components are both in the key, as a float4 and a float2x2 have four
        // components each but differ in columns.
        std::weak_ptr<Storage>& pooled =
            pool_[format("%s %d %d %d", variable.name.c_str(), int(type.base), type.columns, type.components())];
        // If an effect still holds the value, this variable joins it and drops its own initial
        // value. Otherwise its storage becomes the shared one, and the pool's weak pointer does
        // not keep it alive.
        if (const auto storage = pooled.lock()) variable.storage = storage;
        else pooled = variable.storage;
    }

    void function(const Variable& result) {
        Function signature{.result = result};
        signature.result.line = tokens_.line();
        signature.name = tokens_.expectName();
        signature.parameters = parameters();
        declarations_.bindings(signature.result);
        declarations_.annotations();
        Function& function = module_.add(signature);
        if (tokens_.accept(";")) return;
        if (!tokens_.at("{")) tokens_.failExpecting("'{'");

        // Taken before the check below, so that the stream moves past the body even if it is
        // ignored.
        const Tokens body = tokens_.takeGroup();
        // Functions that differ only in precision or in the kind of a sampler are one to us: the first one stands.
        if (function.body) return;
        if (function.result.type != result.type) tokens_.fail("'" + function.name + "' was declared with another type");
        // A default value given in an earlier declaration holds for the definition too: after
        // `float f(float x = 1);`, a definition with plain `float x` still has 1. If both give
        // one, the earlier stands.
        for (size_t i = 0; i < function.parameters.size(); ++i)
            if (const Expression* value = function.parameters[i]->initialValue)
                signature.parameters[i]->initialValue = value;
        // The definition's own parameters replace the earlier ones, because its body refers to
        // them by its own names. Assigning in place keeps references to the function valid.
        function = signature;
        try {
            function.body = StatementParser(body, module_, function).body();
        } catch (const CompileError& error) {
            // One faulty function thus does not keep the rest of the effect from loading.
            function.fault = error;
        }
    }

    std::vector<Variable*> parameters() {
        std::vector<Variable*> list;
        tokens_.expect("(");
        tokens_.accept("void");
        if (tokens_.accept(")")) return list;
        do {
            Variable& parameter = module_.add(declarations_.declarator(declarations_.specifiers()));
            parameter.home = Variable::Home::Local;
            declarations_.initialValue(parameter);
            list.push_back(&parameter);
        } while (list.size() < MaxFunctionParameters && tokens_.accept(","));
        tokens_.expect(")");
        return list;
    }

    TokenStream tokens_;
    Module& module_;
    Pool& pool_;
    ExpressionParser expressions_{tokens_, module_};
    DeclarationParser declarations_{tokens_, module_, expressions_};
};

} // namespace

void parseEffect(std::string_view text, Module& module, Pool& pool) {
    if (text.size() > MaxTextSize) throw CompileError{1, "the effect is too large"};
    module.tokens = preprocess(text);
    EffectParser(module, pool).run();
}

} // namespace vek::fx
