#pragma once

#include "platform/effect/token.h"

#include <optional>
#include <unordered_map>

namespace vek::fx {

/// The macros in force, and their replacement by the rules of C. All expansions together are limited in size.
class MacroTable {
public:
    /// `definition` is what follows "#define".
    void define(Tokens definition);
    void undefine(const std::string& name) { macros_.erase(name); }
    bool isDefined(const std::string& name) const { return macros_.contains(name); }

    std::vector<Token> expand(Tokens input);

private:
    struct Macro {
        std::optional<std::vector<std::string>> parameters;
        std::vector<Token> body;
        bool expanding = false;
    };
    using Arguments = std::vector<std::vector<Token>>;
    /// Tokens still to be read, the next one last. An end token that bears a macro's name closes its expansion.
    using Pending = std::vector<Token>;

    const Token* peek(Pending& pending);
    Macro* invokedMacro(Token& name, Pending& pending);
    Arguments takeArguments(const Token& name, const Macro& macro, Pending& pending);
    std::vector<Token> substitute(const Macro& macro, const Arguments& arguments, int line);
    void charge(Tokens tokens, int line);

    std::unordered_map<std::string, Macro> macros_;
    size_t spent_ = 0;
    int depth_ = 0;
};

} // namespace vek::fx
