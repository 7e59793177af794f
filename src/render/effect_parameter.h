#pragma once

#include "base/object.h"
#include "platform/effect/parameter.h"

#include <array>
#include <span>
#include <vector>

namespace vek {

class Effect;

/// An entry of `effectParameterTable`. Once its effect is gone, it does nothing.
/// A value that is set while a pass is applied holds for the next draw of that pass.
class EffectParameter : public NamedObject {
public:
    /// Only scalars, vectors and matrices are in the table.
    using Kind = fx::Parameter::Class;

    EffectParameter(Effect& effect, fx::Parameter parameter);

    /// The entry at that index of the table, or null.
    static const EffectParameter* at(int index);

    Kind kind() const { return kind_; }

    /// Fills the parameter's components in order, through as many array elements as the values reach.
    void setFloats(std::span<const float> values) const;
    void setFloat(float value) const { setFloats({&value, 1}); }
    void setVector(Vector4 value) const;
    void setMatrix(const Matrix4& value) const;

private:
    friend class EffectValue;

    Watch<Effect> effect_;
    fx::Parameter parameter_; ///< good only while the effect lives
    Kind kind_;
};

/// The numeric parameters of all effects that have no known semantic. Scripts address them by index, so entries stay.
inline std::vector<EffectParameter> effectParameterTable;

/// A value that a material gives to an entry of `effectParameterTable` each time it draws.
class EffectValue {
public:
    /// A float, a vector or the rows of a matrix, from the front.
    using Components = std::array<float, 16>;

    /// Starts as the parameter's present value.
    explicit EffectValue(int tableIndex);

    int tableIndex() const { return tableIndex_; }
    /// Components beyond those of the parameter's kind are ignored.
    void set(const Components& components) { components_ = components; }
    void apply() const;

private:
    int tableIndex_;
    Components components_{};
};

} // namespace vek
