/*
 * Compiles effect text and draws with it on the test device; a program returned by compile has its
 * technique chosen, so draw can begin it straight away.
 */
#include "effect_fixture.h"

namespace vek::fx {

std::unique_ptr<Program> EffectTest::compile(const std::string& text) {
    std::unique_ptr<Program> program = Program::parse("test.fx", asBytes(text));
    if (program && !program->chooseTechnique(device.get())) program.reset();
    EXPECT_TRUE(program) << text;
    return program;
}

Parameter EffectTest::parameter(const Program& program, std::string_view name) {
    for (const Parameter parameter : program.parameters())
        if (parameter.name() == name) return parameter;
    ADD_FAILURE() << "no parameter " << name;
    return program.parameters().front();
}

void EffectTest::draw(Program& program, Argb colour) {
    // Begin and end enclose all the passes, and each applied pass gets a quad.
    program.begin(*device);
    while (program.applyNextPass()) fill(colour);
    program.end();
}

} // namespace vek::fx
