#pragma once

#include "platform/effect/module.h"

#include <map>

namespace vek::fx {

/// The values of the parameters that are declared "shared", by name and type. Each lasts as long as an effect has it.
using Pool = std::map<std::string, std::weak_ptr<Storage>>;

/// Reads a whole effect into an empty module.
void parseEffect(std::string_view text, Module& module, Pool& pool);

} // namespace vek::fx
