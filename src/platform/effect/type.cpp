#include "platform/effect/type.h"

#include "base/text.h"
#include "platform/effect/token.h"

#include <algorithm>

namespace vek::fx {
namespace {

struct NamedBase {
    std::string_view name;
    Base base;
};

constexpr NamedBase NumberNames[] = {
    {"float", Base::Float}, {"half", Base::Float}, {"double", Base::Float}, {"int", Base::Int},
    {"uint", Base::Int},    {"dword", Base::Int},  {"bool", Base::Bool},
};

constexpr NamedBase ObjectNames[] = {
    {"void", Base::Void},
    {"texture", Base::Texture},
    {"texture1d", Base::Texture1D},
    {"texture2d", Base::Texture},
    {"texture3d", Base::Texture},
    {"texturecube", Base::Texture},
    {"sampler", Base::Sampler},
    {"sampler1d", Base::Sampler},
    {"sampler2d", Base::Sampler},
    {"sampler3d", Base::Sampler},
    {"samplercube", Base::Sampler},
    {"samplerstate", Base::Sampler},
    {"vertexshader", Base::Shader},
    {"pixelshader", Base::Shader},
    {"string", Base::Other},
    {"vertexfragment", Base::Other},
    {"pixelfragment", Base::Other},
    {"stateblock", Base::Other},
    {"geometryshader", Base::Other},
    {"blendstate", Base::Other},
    {"depthstencilstate", Base::Other},
    {"rasterizerstate", Base::Other},
    {"samplercomparisonstate", Base::Other},
};

/// Reads "", "3" or "3x4".
std::optional<Type> withShape(Base base, std::string_view shape) {
    const auto isSize = [&](size_t at) { return shape[at] >= '1' && shape[at] <= '4'; };
    if (shape.empty()) return Type{base};
    if (shape.size() == 1 && isSize(0)) return Type::vector(base, shape[0] - '0');
    if (shape.size() == 3 && isSize(0) && shape[1] == 'x' && isSize(2))
        return Type::matrix(base, shape[0] - '0', shape[2] - '0');
    return {};
}

int elementCount(const Type& type) {
    int count = 1;
    for (const int length : type.lengths) count *= std::max(length, 1);
    return count;
}

void collectRows(const Row& value, std::vector<Row>& rows) {
    const size_t first = rows.size();
    if (value.type.isArray() || value.type.isMatrix()) {
        for (int i = 0; i < value.type.length(); ++i)
            collectRows({format("%s[%d]", value.path.c_str(), i), value.type.element()}, rows);
    } else if (value.type.structure) {
        for (const Member& member : value.type.structure->members)
            collectRows({value.path + "." + codeName(member), member.type, member.semantic}, rows);
    } else rows.push_back(value);

    if (value.semantic.empty()) return;
    for (size_t i = first; i < rows.size(); ++i) {
        rows[i].semantic = value.semantic;
        rows[i].semanticOffset = int(i - first);
    }
}

} // namespace

Type Type::matrix(Base base, int rows, int columns) {
    return rows == 1 || columns == 1 ? vector(base, rows * columns) : Type{Base::Float, rows, columns};
}

std::optional<Type> Type::named(std::string_view name) {
    const std::string word = lowerCase(name);
    if (word == "vector") return vector(Base::Float, 4);
    if (word == "matrix") return matrix(Base::Float, 4, 4);
    for (const NamedBase& number : NumberNames)
        if (word.starts_with(number.name)) return withShape(number.base, name.substr(number.name.size()));
    for (const NamedBase& object : ObjectNames)
        if (word == object.name) return Type{object.base};
    return {};
}

Type Type::element() const {
    if (isArray()) return {base, rows, columns, structure, {lengths[1], lengths[2], 0}};
    return vector(base, rows > 1 ? columns : 1);
}

int Type::components() const {
    return elementCount(*this) * (structure ? structure->components : rows * columns);
}

int Type::registers() const {
    return elementCount(*this) * (structure ? structure->registers : rows);
}

std::string Type::name() const {
    if (structure) return structure->name;
    const auto names = holdsNumbers() ? std::span<const NamedBase>(NumberNames) : ObjectNames;
    const std::string word(std::ranges::find(names, base, &NamedBase::base)->name);
    if (rows > 1) return format("%s%dx%d", word.c_str(), rows, columns);
    return columns > 1 ? word + std::to_string(columns) : word;
}

std::string Type::declare(std::string_view variable) const {
    std::string text = name();
    if (!variable.empty()) text += " " + std::string(variable);
    for (const int length : lengths)
        if (length) text += format("[%d]", length);
    return text;
}

std::vector<Row> rowsOf(const Type& type, const std::string& path, const std::string& semantic) {
    std::vector<Row> rows;
    collectRows({path, type, semantic}, rows);
    return rows;
}

} // namespace vek::fx
