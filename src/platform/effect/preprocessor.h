#pragma once

#include "platform/effect/token.h"

namespace vek::fx {

/// The tokens of an effect after its directives and macros have done their work. An effect is one file: an
/// "#include" is an error.
std::vector<Token> preprocess(std::string_view text);

} // namespace vek::fx
