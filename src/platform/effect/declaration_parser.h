#pragma once

#include "platform/effect/expression_parser.h"

namespace vek::fx {

/// Reads the parts that declarations of every kind have in common.
class DeclarationParser {
public:
    DeclarationParser(TokenStream& tokens, Module& module, ExpressionParser& expressions)
        : tokens_(tokens), module_(module), expressions_(expressions) {}

    bool atDeclaration() const;
    /// Reads a whole "typedef" if one stands here.
    bool acceptTypedef();
    /// Modifiers and a type, which may be the definition of a structure: a variable that still lacks its name.
    Variable specifiers();
    /// A name with its array lengths, semantic and annotations.
    Variable declarator(Variable variable);
    /// ": SEMANTIC" and ": register(s0)"
    void bindings(Variable& variable);
    std::vector<Annotation> annotations();
    /// Reads "= value" if it stands here.
    void initialValue(Variable& variable);
    /// Keeps the initial value for use outside shaders. Returns whether it could be worked out.
    bool storeInitialValue(Variable& variable);
    /// "[unroll]" and its like are only hints.
    void skipAttributes();

private:
    bool acceptModifier(Variable& variable);
    Type structure();
    void addMember(Structure& structure, const Variable& variable);

    TokenStream& tokens_;
    Module& module_;
    ExpressionParser& expressions_;
    int depth_ = 0;
};

} // namespace vek::fx
