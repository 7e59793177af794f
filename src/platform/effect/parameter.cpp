/*
 * Reads and writes the value of an effect variable through a pointer to it. The setters are const
 * because they change the storage behind the variable and not the handle, so copies of a handle
 * see the same value. Vectors and matrices are first cut to the shape of the parameter and then go
 * through `setFloats`, which converts them to its base type.
 */
#include "platform/effect/parameter.h"

#include "base/text.h"
#include "platform/effect/evaluator.h"

#include <algorithm>

namespace vek::fx {

const std::string& Parameter::name() const {
    return variable_->name;
}

const std::string& Parameter::semantic() const {
    return variable_->semantic;
}

Parameter::Class Parameter::parameterClass() const {
    const Type& type = variable_->type;
    if (type.base == Base::Texture) return Class::Texture;
    if (!type.holdsNumbers() || type.structure) return Class::Other;
    // Rows are tested first: four rows of one column make a matrix, but one row of four columns
    // makes a vector.
    return type.rows > 1 ? Class::Matrix : type.columns > 1 ? Class::Vector : Class::Scalar;
}

const std::string* Parameter::annotation(std::string_view name) const {
    for (const Annotation& annotation : variable_->annotations)
        if (equalsIgnoreCase(annotation.name, name)) return &annotation.text;
    return nullptr;
}

void Parameter::setFloats(std::span<const float> values) const {
    if (!isNumeric()) return;
    std::vector<double>& numbers = variable_->storage->numbers;
    // Surplus values are ignored, and components without a value keep their old one.
    for (size_t i = 0; i < std::min(values.size(), numbers.size()); ++i)
        numbers[i] = coerce(values[i], variable_->type.base);
}

void Parameter::setVector(Vector4 value) const {
    const float components[] = {value.x, value.y, value.z, value.w};
    // For a matrix this fills the first row, since `columns` is the length of one row.
    setFloats(std::span(components, size_t(variable_->type.columns)));
}

void Parameter::setMatrix(const Matrix4& value) const {
    const Type& type = variable_->type;
    std::array<float, 16> components;
    const int count = type.rows * type.columns;
    // Packs by the width of the parameter, not by four: with three rows of two columns, component
    // 3 comes from row 1, column 1.
    for (int i = 0; i < count; ++i) components[size_t(i)] = value.m[i / type.columns][i % type.columns];
    setFloats(std::span(components).first(size_t(count)));
}

Matrix4 Parameter::value() const {
    const Type& type = variable_->type;
    Matrix4 result{{}};
    // The test for a number stands in the loop condition, so other parameters give a matrix of
    // zeros.
    for (int i = 0; isNumeric() && i < type.rows * type.columns; ++i)
        result.m[i / type.columns][i % type.columns] = float(variable_->storage->numbers[size_t(i)]);
    return result;
}

void Parameter::setTexture(gpu::Texture* texture) const {
    if (variable_->type.isTexture()) variable_->storage->textures.front() = texture;
}

gpu::Texture* Parameter::texture() const {
    return variable_->type.isTexture() ? variable_->storage->textures.front().get() : nullptr;
}

} // namespace vek::fx
