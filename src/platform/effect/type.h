#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vek::fx {

/// The numeric ones are in the order of promotion. `Other` is any object that no pass can use, such as a string.
enum class Base { Void, Bool, Int, Float, Struct, Texture, Texture1D, Sampler, Shader, Other };

struct Structure;

/// Every precision is `Float`, and so is every matrix. A matrix with one row or column is a vector, and a vector with
/// one component a scalar.
struct Type {
    static constexpr int Unsized = -1; ///< an array length that the initial value decides
    static constexpr int MaxComponents = 16'384;

    Base base = Base::Void;
    int rows = 1;
    int columns = 1;
    const Structure* structure = nullptr;
    std::array<int, 3> lengths{}; ///< of an array, outermost first; 0 where there is none

    static Type vector(Base base, int size) { return {base, 1, size}; }
    static Type matrix(Base base, int rows, int columns);
    /// The built-in type of that name, in any case.
    static std::optional<Type> named(std::string_view name);

    bool isArray() const { return lengths[0] != 0; }
    bool holdsNumbers() const { return base >= Base::Bool && base <= Base::Struct; }
    bool isAggregate() const { return holdsNumbers() && (isArray() || structure); }
    bool isNumeric() const { return holdsNumbers() && !isAggregate(); }
    bool isScalar() const { return isNumeric() && columns == 1; }
    bool isMatrix() const { return isNumeric() && rows > 1; }
    bool isTexture() const { return base == Base::Texture || base == Base::Texture1D; }

    /// What an index picks: an array's element, a matrix's row or a vector's component.
    Type element() const;
    /// How many of those there are.
    int length() const { return isArray() ? lengths[0] : rows > 1 ? rows : columns; }
    Type withBase(Base other) const { return {other, rows, columns}; }

    /// The number of scalars (or objects) in a value.
    int components() const;
    /// The number of scalars, vectors and matrix rows in a value. As a shader constant, each takes one register.
    int registers() const;

    /// As written in a shader, without the array lengths.
    std::string name() const;
    /// "float3 name[4]"
    std::string declare(std::string_view variable) const;

    bool operator==(const Type&) const = default;
};

struct Member {
    std::string name;
    std::string semantic;
    Type type;
    int firstComponent = 0;
    int firstRegister = 0;
};

struct Structure {
    std::string name; ///< unique in its effect
    std::vector<Member> members;
    int components = 0;
    int registers = 0;
    int depth = 1; ///< of structures within structures
};

/// A scalar, vector or matrix row within a larger value.
struct Row {
    std::string path; ///< the code that reaches it
    Type type;
    std::string semantic;   ///< the outermost one on the way there
    int semanticOffset = 0; ///< how many rows under that semantic come before this one
};

/// The rows of the value that the code `path` gives, in order.
std::vector<Row> rowsOf(const Type& type, const std::string& path, const std::string& semantic = {});

/// A member's name in generated code, where it must not be taken for a keyword.
inline std::string codeName(const Member& member) {
    return member.name + "_m";
}

} // namespace vek::fx
