// Guards that undo something on every way out of a scope. A script error is one of those ways: it unwinds.
#pragma once

#include <type_traits>
#include <utility>

namespace vek {

/// Gives a variable another value until the end of the scope.
template <class T> class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

/// Runs an action at the end of the scope.
template <class Action> class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

} // namespace vek
