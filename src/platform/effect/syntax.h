// An effect after parsing: names are resolved, every expression has its type, and every conversion is spelt out.
#pragma once

#include "platform/effect/compile_error.h"
#include "platform/effect/token.h"
#include "platform/effect/type.h"
#include "platform/gpu/resources.h"

#include <deque>
#include <memory>

namespace vek::fx {

struct Function;
struct Intrinsic;
struct Variable;

struct Expression {
    enum class Kind {
        Literal,
        Variable,
        Member,
        Swizzle,
        Index,
        Convert,   ///< between numeric types: repeats a scalar, or keeps the top left of anything else
        Construct, ///< fills the type with the scalars of the operands in order; a lone scalar is repeated
        Prefix,
        Postfix,
        Binary,
        Select,
        Assign,
        Sequence,
        Call,
        Intrinsic,
    };

    Kind kind = Kind::Literal;
    Type type;
    std::vector<const Expression*> operands;
    std::string symbol;     ///< of an operator
    double number = 0;      ///< of a literal
    std::vector<int> picks; ///< the components that a swizzle takes, counted row by row
    Variable* variable = nullptr;
    const Member* member = nullptr;
    const Function* function = nullptr;
    const Intrinsic* intrinsic = nullptr;
    int line = 0;
    int depth = 1;

    const Expression& operator[](size_t index) const { return *operands[index]; }
};

struct Statement {
    enum class Kind { Block, Declare, Evaluate, If, For, DoWhile, Jump };

    Kind kind = Kind::Block;
    const Expression* expression = nullptr; ///< also a condition, or what is returned
    std::vector<Statement> children;        ///< a block's statements, the two branches, or a loop's body
    const Expression* step = nullptr;
    const Variable* variable = nullptr;
    std::string_view keyword; ///< of a jump
};

/// The present value of a variable. Effects that share a parameter share this. Numbers are doubles so that a packed
/// colour keeps all its bits.
struct Storage {
    std::vector<double> numbers;
    std::vector<Watch<gpu::Texture>> textures;
};

struct Annotation {
    std::string name, text;
};

struct Variable {
    enum class Home { Local, Static, Parameter };

    std::string name;
    std::string semantic;
    Type type;
    Home home = Home::Local;
    int line = 0;
    int id = 0; ///< unique in its effect
    bool isConst = false;
    bool isShared = false;
    bool isUniform = false;
    bool isRowMajor = false;
    bool isInput = true;
    bool isOutput = false;
    bool isAssigned = false; ///< some function writes to it, which shaders may do even to a parameter
    std::optional<int> samplerRegister;
    std::vector<Annotation> annotations; ///< those that are strings
    const Expression* initialValue = nullptr;
    std::vector<Tokens> definitions;  ///< of each element of a sampler or a shader, read when a pass needs it
    std::shared_ptr<Storage> storage; ///< null where the value is known only inside a shader
};

struct Function {
    std::string name;
    Variable result; ///< its type and semantic
    std::vector<Variable*> parameters;
    std::optional<Statement> body;
    /// Files carry functions for other tools and devices, so a fault in a body counts only if a shader calls it.
    std::optional<CompileError> fault;
};

/// The passes stay unread until the technique is tried, for they may name what is declared after them.
struct TechniqueText {
    std::string name;
    std::vector<Tokens> passes;
};

} // namespace vek::fx
