/*
 * Evaluates the assignments of a pass and sends the results to the device. Shader assignments are
 * at first only recorded, together with the units that hold cube textures, and the matching shader
 * variants are set once the assignments are done. Constants follow last and can be sent again on
 * their own when parameters change between draws. Materials, lights and recorded shaders persist
 * from pass to pass.
 */
#include "platform/effect/pass_runner.h"

#include "platform/effect/evaluator.h"

#include <algorithm>
#include <cfloat>

namespace vek::fx {
namespace {

using Target = State::Target;

// A double beyond the range of float has no defined conversion, so 1e300 becomes the largest float
// instead.
float toFloat(double number) {
    return float(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
}

Vector4 toVector(std::span<const double> numbers) {
    const auto at = [&](size_t i) { return i < numbers.size() ? toFloat(numbers[i]) : 0.f; };
    return {at(0), at(1), at(2), at(3)};
}

/// Opaque unless an alpha is given.
Colour toColour(std::span<const double> numbers) {
    const Vector4 v = toVector(numbers);
    // A single number fills all four components, alpha included. Three numbers get an alpha of 1.
    return numbers.size() == 1 ? Colour{v.x, v.x, v.x, v.x} : Colour{v.x, v.y, v.z, numbers.size() > 3 ? v.w : 1};
}

gpu::StateValue encode(std::span<const double> numbers, State::Encoding encoding) {
    if (encoding == State::Encoding::Float) return toFloat(numbers[0]);
    // A lone number is taken as finished bits, even where a colour is expected. Several numbers
    // are packed as a colour, each clamped to 0 to 1 and rounded, so 0.5 becomes 128.
    if (encoding == State::Encoding::Integer || numbers.size() == 1) return truncateToBits(numbers[0]);
    const auto byte = [](float component) { return truncateToInt(std::clamp(component, 0.f, 1.f) * 255 + 0.5f); };
    const Colour colour = toColour(numbers);
    return packArgb(byte(colour.a), byte(colour.r), byte(colour.g), byte(colour.b));
}

void setField(gpu::SurfaceMaterial& material, int field, std::span<const double> numbers) {
    switch (field) {
    case State::Diffuse: material.diffuse = toColour(numbers); break;
    case State::Ambient: material.ambient = toColour(numbers); break;
    case State::Specular: material.specular = toColour(numbers); break;
    case State::Emissive: material.emissive = toColour(numbers); break;
    default: material.power = toFloat(numbers[0]);
    }
}

void setField(gpu::Light& light, int field, std::span<const double> numbers) {
    const float number = toFloat(numbers[0]);
    switch (field) {
    case State::Diffuse: light.diffuse = toColour(numbers); break;
    case State::Ambient: light.ambient = toColour(numbers); break;
    case State::Specular: light.specular = toColour(numbers); break;
    case State::Kind: light.type = gpu::LightType(truncateToInt(number)); break;
    case State::Position: light.position = toVector(numbers).xyz(); break;
    case State::Direction: light.direction = toVector(numbers).xyz(); break;
    case State::Range: light.range = number; break;
    case State::Falloff: light.falloff = number; break;
    case State::Theta: light.theta = number; break;
    case State::Phi: light.phi = number; break;
    default: light.attenuation[field - State::Attenuation0] = number;
    }
}

} // namespace

void PassRunner::apply(gpu::Device& device, size_t pass) {
    for (const Assignment& assignment : technique_.passes[pass]) assign(device, assignment);
    // Shaders go last, since an adaptive one depends on the textures.
    for (const gpu::ShaderStage stage : {gpu::ShaderStage::Vertex, gpu::ShaderStage::Pixel}) {
        // A stage that was not assigned is left alone on the device, while one assigned a null
        // shader has its shader taken away.
        const auto [isAssigned, shader] = stages_[size_t(stage)];
        std::string errors;
        if (isAssigned) device.setShader(stage, shader ? shader->variant(device, cubeUnits_, errors) : nullptr);
    }
    sendConstants(device);
}

void PassRunner::sendConstants(gpu::Device& device) {
    for (const StageUse& stage : stages_) {
        if (!stage.shader || stage.shader->code.constants.empty()) continue;
        const ShaderCode& code = stage.shader->code;
        // Keeps its capacity from call to call, so memory is taken only when a shader needs more
        // constants than any before it.
        constants_.resize(code.constants.size());
        std::ranges::transform(code.constants, constants_.begin(), toVector);
        device.setShaderConstants(code.source.stage, constants_);
    }
}

void PassRunner::forgetShaders() {
    stages_ = {};
    cubeUnits_ = 0;
}

void PassRunner::assign(gpu::Device& device, const Assignment& assignment) {
    const State& state = *assignment.state;
    const int index = assignment.index;
    // Evaluated on demand, because texture and shader assignments may have no value at all. The
    // span refers to the shared buffer `numbers_`, so it must be used up before the next
    // evaluation.
    const auto numbers = [&] { return numbersOf(*assignment.value); };
    const auto bits = [&] { return encode(numbers(), state.encoding); };
    switch (state.target) {
    case Target::Render: return device.setRenderState(gpu::RenderState(state.id), bits());
    case Target::Stage: return device.setStageState(index, gpu::StageState(state.id), bits());
    case Target::Sampler: return device.setSamplerState(index, gpu::SamplerState(state.id), bits());
    case Target::Texture: return assignTexture(device, assignment);
    case Target::TextureTransform: return device.setTextureTransform(index, matrixOf(*assignment.value));
    case Target::LightEnable: return device.enableLight(index, numbers()[0] != 0);
    case Target::VertexShader: return assignShader(device, assignment, gpu::ShaderStage::Vertex);
    case Target::PixelShader: return assignShader(device, assignment, gpu::ShaderStage::Pixel);
    case Target::VertexConstants: return assignConstants(assignment, technique_.vertexRegisters);
    case Target::PixelConstants: return assignConstants(assignment, technique_.pixelRegisters);
    case Target::Transform:
        if (index == 0) device.setTransform(gpu::TransformKind(state.id), matrixOf(*assignment.value));
        return;
    // The stored material keeps the fields set earlier, so assigning one field does not reset the
    // rest.
    case Target::Material: setField(material_, state.id, numbers()); return device.setMaterial(material_);
    case Target::Light:
        if (index < 0 || index >= gpu::LightCount) return;
        setField(lights_[size_t(index)], state.id, numbers());
        return device.setLight(index, lights_[size_t(index)]);
    case Target::WholeSampler: return; // taken apart when the technique was built
    }
}

void PassRunner::assignTexture(gpu::Device& device, const Assignment& assignment) {
    // The check also keeps the shift below within range.
    if (assignment.index < 0 || assignment.index >= gpu::SamplerCount) return;
    // An assignment without a value clears the unit.
    const Location source = assignment.value ? locate(*assignment.value) : Location{};
    gpu::Texture* texture = source.variable ? source.variable->storage->textures[source.firstComponent].get() : nullptr;
    device.setTexture(assignment.index, texture);
    const unsigned unit = 1u << assignment.index;
    // Bit n stands for unit n, so a cube texture on unit 3 sets the value 8. A flat or missing
    // texture clears the bit, or the next shader variant would be chosen for the wrong kind.
    cubeUnits_ = texture && texture->isCube() ? cubeUnits_ | unit : cubeUnits_ & ~unit;
}

void PassRunner::assignShader(gpu::Device& device, const Assignment& assignment, gpu::ShaderStage stage) {
    // The component that the value refers to picks the shader from a list; without a value the
    // first is used.
    Shader* shader = assignment.shaders[assignment.value ? locate(*assignment.value).firstComponent : 0];
    stages_[size_t(stage)] = {true, shader};
    if (!shader) return;
    // The sampler states that come with the shader may bind textures too, so they must be applied
    // before `apply` asks for the variant.
    for (const Assignment& state : shader->samplerStates) assign(device, state);
}

// A matrix goes into the registers column by column, unless it is declared "row_major".
void PassRunner::assignConstants(const Assignment& assignment, RegisterFile& registers) {
    if (assignment.index < 0 || assignment.index >= ConstantRegisterCount) return;
    const Type& type = assignment.value->type;
    const Variable* variable = locate(*assignment.value).variable;
    // A value with no variable behind it goes by columns too.
    const bool byColumns = type.rows > 1 && !(variable && variable->isRowMajor);
    // `lines` is the number of registers for one matrix and `width` the number of components used
    // in each. Three rows of four columns take four registers of three components by columns, or
    // three registers of four by rows.
    const int lines = byColumns ? type.columns : type.rows, width = byColumns ? type.rows : type.columns;

    const std::span<const double> numbers = numbersOf(*assignment.value);
    // The length of the value, the limit given by the state and the registers left after the index
    // all cap the count. An array of two four by four matrices offers 32 / 4 = 8 registers.
    const int count =
        std::min({int(numbers.size()) / width, assignment.state->id, ConstantRegisterCount - assignment.index});
    for (int i = 0; i < count; ++i) {
        auto& target = registers[size_t(assignment.index + i)] = {};
        // Start of the array element that register `i` belongs to. For four by four matrices,
        // register 5 belongs to the second one, which starts at 5 / 4 * 4 * 4 = 16.
        const double* matrix = &numbers[size_t(i / lines * lines * width)];
        // Numbers are stored row by row, so a column is gathered with a stride of `lines`.
        // Continuing the example, component 2 of register 5 is number 16 + 2 * 4 + 1 = 25.
        // Components past `width` stay zero.
        for (int k = 0; k < width; ++k)
            target[size_t(k)] = matrix[byColumns ? k * lines + i % lines : i % lines * width + k];
    }
}

Matrix4 PassRunner::matrixOf(const Expression& value) {
    const std::span<const double> numbers = numbersOf(value);
    const auto columns = size_t(value.type.columns);
    Matrix4 matrix;
    // The bound of four rows keeps the row index inside the matrix. Elements that the value does
    // not cover keep what a default `Matrix4` holds.
    for (size_t i = 0; i < std::min(numbers.size(), 4 * columns); ++i)
        matrix.m[i / columns][i % columns] = toFloat(numbers[i]);
    return matrix;
}

// The result is good until the next call, which overwrites the same buffer.
std::span<const double> PassRunner::numbersOf(const Expression& value) {
    numbers_.resize(size_t(value.type.components()));
    evaluate(value, numbers_);
    return numbers_;
}

} // namespace vek::fx
