#pragma once

#include <string_view>

namespace vek::fx {

/// A built-in function of the shading language.
struct Intrinsic {
    std::string_view name;
    /// The result, a colon, then one letter for each parameter:
    /// - `1` to `4`: that many floats; `i`: four integers; `b`: a truth value; `-`: nothing
    /// - `f`: floats in the shape that all such arguments have in common; `n`: the same, but integers stay integers
    /// - `o`: an output of that shape
    /// - `s`, `c`: a sampler, read as flat or as a cube
    /// - `m`: a matrix, with rules of its own
    std::string_view signature;
    /// Where the translator lacks the function or computes something else: the result in terms of the parameters `a`
    /// to `d` and the common type `T`.
    std::string_view formula = {};
    /// For a function that works component by component: one component of the result.
    double (*fold)(double a, double b, double c) = nullptr;

    char result() const { return signature[0]; }
    std::string_view parameters() const { return signature.substr(2); }
};

const Intrinsic* findIntrinsic(std::string_view name, size_t argumentCount);

} // namespace vek::fx
