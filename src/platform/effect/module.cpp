/*
 * Stores the parsed pieces of an effect in deques, whose elements stay in place as more are added,
 * so the name tables and callers can hold pointers and references to them. Variables become
 * visible through `declare` and vanish when the enclosing `Scope` ends, whereas types and
 * functions stay known. Growth beyond the limits ends in a `CompileError`.
 */
#include "platform/effect/module.h"

#include <algorithm>

namespace vek::fx {
namespace {

constexpr size_t MaxExpressions = 400'000;
constexpr size_t MaxStoredComponents = 1'000'000;
constexpr size_t MaxOverloads = 64;

} // namespace

// Goes from the newest variable back, so the last entry under each name is the one to remove. An
// outer variable of the same name then becomes visible again.
Module::Scope::~Scope() {
    for (auto& visible = module_.inScope_; visible.size() > outerCount_; visible.pop_back())
        module_.variableNames_[visible.back()->name].pop_back();
}

// The depth is one more than that of the deepest operand: operands of depth 2 and 5 give 6.
const Expression& Module::add(Expression expression) {
    for (const Expression* operand : expression.operands)
        expression.depth = std::max(expression.depth, operand->depth + 1);
    if (expression.depth > Nesting::Limit) throw CompileError{expression.line, "the expression is too long"};
    if (expressions_.size() == MaxExpressions) throw CompileError{expression.line, "the effect is too large"};
    return expressions_.emplace_back(std::move(expression));
}

Variable& Module::add(Variable variable) {
    variable.id = int(variables_.size());
    return variables_.emplace_back(std::move(variable));
}

const Structure& Module::add(Structure structure) {
    // The running number keeps structures of the same name apart: a `Light` added after three
    // others becomes `Light_s3`.
    structure.name += "_s" + std::to_string(structures_.size());
    return structures_.emplace_back(std::move(structure));
}

Function& Module::add(const Function& function) {
    std::vector<Function*>& overloads = functionNames_[function.name];
    // The result type is not compared, so a second declaration that differs only there yields the
    // function already known.
    for (Function* known : overloads)
        if (std::ranges::equal(known->parameters, function.parameters, {}, &Variable::type, &Variable::type))
            return *known;
    if (overloads.size() == MaxOverloads)
        throw CompileError{function.result.line, "too many functions named '" + function.name + "'"};
    return *overloads.emplace_back(&functions_.emplace_back(function));
}

std::shared_ptr<Storage> Module::makeStorage(const Variable& variable) {
    const auto count = size_t(variable.type.components());
    // Counted before the memory is taken, so an oversized variable fails without being allocated.
    storedComponents_ += count;
    if (storedComponents_ > MaxStoredComponents) throw CompileError{variable.line, "the variables are too large"};
    auto storage = std::make_shared<Storage>();
    if (variable.type.isTexture()) storage->textures.resize(count);
    else storage->numbers.resize(count);
    return storage;
}

void Module::declare(Variable& variable) {
    inScope_.push_back(&variable);
    variableNames_[variable.name].push_back(&variable);
}

Variable* Module::findVariable(const std::string& name) const {
    // A name whose scopes have all ended still has an entry, with an empty list.
    const auto found = variableNames_.find(name);
    return found == variableNames_.end() || found->second.empty() ? nullptr : found->second.back();
}

std::optional<Type> Module::findType(const std::string& name) const {
    const auto found = typeNames_.find(name);
    // A declared type hides a built-in one of the same name.
    return found == typeNames_.end() ? Type::named(name) : found->second;
}

// The span looks into the list of overloads, so adding another function of that name may
// invalidate it.
std::span<Function* const> Module::findFunctions(const std::string& name) const {
    const auto found = functionNames_.find(name);
    return found == functionNames_.end() ? std::span<Function* const>() : found->second;
}

} // namespace vek::fx
