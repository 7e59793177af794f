/*
 * Gives access by index to the published effect parameters, and lets a material keep its own value
 * for one and write it back at each draw.
 */
#include "render/effect_parameter.h"

#include "render/effect.h"

#include <bit>

namespace vek {

EffectParameter::EffectParameter(Effect& effect, fx::Parameter parameter)
    : effect_(&effect), parameter_(parameter), kind_(parameter.parameterClass()) {
    setName(parameter.name());
}

const EffectParameter* EffectParameter::at(int index) {
    return index >= 0 && size_t(index) < effectParameterTable.size() ? &effectParameterTable[size_t(index)] : nullptr;
}

// The commit makes the new value reach the next draw even when a pass is already applied.
void EffectParameter::setFloats(std::span<const float> values) const {
    if (!effect_) return;
    parameter_.setFloats(values);
    effect_->commit();
}

void EffectParameter::setVector(Vector4 value) const {
    if (!effect_) return;
    parameter_.setVector(value);
    effect_->commit();
}

void EffectParameter::setMatrix(const Matrix4& value) const {
    if (!effect_) return;
    parameter_.setMatrix(value);
    effect_->commit();
}

EffectValue::EffectValue(int tableIndex) : tableIndex_(tableIndex) {
    const EffectParameter* entry = EffectParameter::at(tableIndex);
    // Without a live entry the components stay zero.
    if (entry && entry->effect_) components_ = std::bit_cast<Components>(entry->parameter_.value());
}

// A scalar and a vector are the top left of a matrix too.
void EffectValue::apply() const {
    // The entry is looked up each time, since a kept pointer would dangle once the table grows.
    if (const EffectParameter* entry = EffectParameter::at(tableIndex_))
        entry->setMatrix(std::bit_cast<Matrix4>(components_));
}

} // namespace vek
