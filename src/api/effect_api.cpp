/*
 * Loads effects by name and sets their parameters. getEffectParameter gives the script an index,
 * which setEffectParameter takes back as argument 2, with the values from argument 3 on. The
 * parameter's kind decides how those values are read.
 */
#include "api/effect_api.h"

#include "base/file.h"
#include "platform/files.h"
#include "render/effect.h"

namespace vek::api {

namespace {

constexpr int FirstValue = 3;

// Six arguments, for example, carry four values, in 3 to 6.
int valueCount(Args args) {
    return args.count() - FirstValue + 1;
}

/// Valid until the next call.
std::span<const float> scalarValues(Args args) {
    static std::vector<float> values;
    // At least one element is kept, so the span is never empty.
    values.resize(std::max(valueCount(args), 1));
    for (int index = FirstValue; float& value : values) value = args.number(index++);
    return values;
}

Vector4 vectorValue(Args args) {
    const Vector3 v = args.vector3(FirstValue);
    // A fourth component that is left out becomes 1.
    return {v.x, v.y, v.z, valueCount(args) == 3 ? 1 : args.number(FirstValue + 3)};
}

/// With twelve values every row ends in 1, not only the last; existing effects expect it.
Matrix4 matrixValue(Args args) {
    // With twelve values row 2 starts at argument 9, with sixteen at argument 11.
    const int columns = valueCount(args) == 12 ? 3 : 4;
    Matrix4 matrix;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            matrix.m[row][column] = column < columns ? args.number(FirstValue + row * columns + column) : 1;
    return matrix;
}

} // namespace

int loadEffect(Args args) {
    const std::string_view name = args.text(2);
    if (Effect::find(name)) return args.results(true);
    const std::optional<Bytes> text = readFile(resolvePath(name));
    return args.results(text && Effect::create().compile(name, *text));
}

int getEffectParameter(Args args) {
    const std::string_view parameter = args.text(3);
    const Effect* effect = Effect::find(args.text(2));
    const int index = effect ? effect->findParameter(parameter) : -1;
    // Index 0 is a valid parameter, so a missing effect or parameter gives false instead of a
    // number, and setEffectParameter ignores that false.
    return index >= 0 ? args.results(index) : args.results(false);
}

int setEffectParameter(Args args) {
    const EffectParameter* parameter = args.isNumber(2) ? EffectParameter::at(args.integer(2)) : nullptr;
    if (!parameter) return 0;
    switch (parameter->kind()) {
    case EffectParameter::Kind::Scalar: parameter->setFloats(scalarValues(args)); break;
    case EffectParameter::Kind::Vector: parameter->setVector(vectorValue(args)); break;
    case EffectParameter::Kind::Matrix: parameter->setMatrix(matrixValue(args)); break;
    default: break;
    }
    return 0;
}

} // namespace vek::api
