#pragma once

#include "platform/effect/syntax.h"

#include <unordered_map>

namespace vek::fx {

/// Owns everything that is parsed from one effect, and knows the names that are in scope.
class Module {
public:
    /// Variables declared during its life go out of sight with it.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Module& module) : module_(module), outerCount_(module.inScope_.size()) {}
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Module& module_;
        size_t outerCount_;
    };

    std::vector<Token> tokens;
    std::vector<Variable*> parameters;
    std::vector<TechniqueText> techniques;
    std::vector<CompileError> warnings;

    const Expression& add(Expression expression);
    Variable& add(Variable variable);
    const Structure& add(Structure structure);
    const std::deque<Structure>& structures() const { return structures_; }
    /// The function with this name and these parameter types, which is added if it is new.
    Function& add(const Function& function);
    /// Zeros, counted against a limit for the whole effect.
    std::shared_ptr<Storage> makeStorage(const Variable& variable);

    void declare(Variable& variable);
    void declare(const std::string& name, const Type& type) { typeNames_[name] = type; }

    Variable* findVariable(const std::string& name) const;
    /// Built-in types too.
    std::optional<Type> findType(const std::string& name) const;
    std::span<Function* const> findFunctions(const std::string& name) const;

private:
    std::deque<Expression> expressions_;
    std::deque<Variable> variables_;
    std::deque<Structure> structures_;
    std::deque<Function> functions_;
    size_t storedComponents_ = 0;

    std::vector<Variable*> inScope_;
    std::unordered_map<std::string, std::vector<Variable*>> variableNames_; ///< the innermost last
    std::unordered_map<std::string, Type> typeNames_;
    std::unordered_map<std::string, std::vector<Function*>> functionNames_;
};

} // namespace vek::fx
