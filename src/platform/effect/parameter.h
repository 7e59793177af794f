#pragma once

#include "base/matrix.h"
#include "platform/gpu/resources.h"

#include <span>

namespace vek::fx {

struct Variable;

/// A handle on a parameter of a `Program`, good for as long as that lives.
/// A value of the wrong kind changes nothing, and of an array only `setFloats` reaches more than the first element.
class Parameter {
public:
    /// An array has the class of its elements. One-dimensional textures count as `Other`.
    enum class Class { Scalar, Vector, Matrix, Texture, Other };

    explicit Parameter(const Variable& variable) : variable_(&variable) {}

    const std::string& name() const;
    const std::string& semantic() const;
    Class parameterClass() const;
    bool isNumeric() const { return parameterClass() <= Class::Matrix; }
    /// The text of the string annotation with that name, in any case; or null.
    const std::string* annotation(std::string_view name) const;

    /// Fills the components in order, as far as the values reach.
    void setFloats(std::span<const float> values) const;
    /// A smaller vector or matrix takes the top left.
    void setVector(Vector4 value) const;
    void setMatrix(const Matrix4& value) const;
    /// A scalar, vector or matrix in the top left of a matrix of zeros.
    Matrix4 value() const;

    void setTexture(gpu::Texture* texture) const;
    /// Null also once the texture has been destroyed.
    gpu::Texture* texture() const;

private:
    const Variable* variable_;
};

} // namespace vek::fx
