/*
 * Describes one shader compilation that an effect asks for and declares the function that turns it
 * into shader code.
 */
#pragma once

#include "platform/effect/expression_builder.h"
#include "platform/effect/shader_code.h"

namespace vek::fx {

class Translator;

/// "compile vs_2_0 name(arguments)"
struct EntryPoint {
    Profile profile;
    std::string name;
    Operands uniformArguments;
    int line;
};

ShaderCode compile(const EntryPoint& entry, Module& module, Translator& translator);

} // namespace vek::fx
