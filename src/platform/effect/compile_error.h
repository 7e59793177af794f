#pragma once

#include <string>

namespace vek::fx {

/// Thrown anywhere inside the compiler; it never leaves `Program`.
struct CompileError {
    int line = 0;
    std::string message;
};

/// One level of a recursion whose depth the text decides. It fails before the stack can run out.
class [[nodiscard]] Nesting {
public:
    static constexpr int Limit = 400;

    Nesting(int& depth, int line) : depth_(depth) {
        if (depth_ >= Limit) throw CompileError{line, "nested too deeply"};
        ++depth_;
    }
    Nesting(const Nesting&) = delete;
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

} // namespace vek::fx
