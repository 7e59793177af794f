// What the script functions of the state and the 3D world have in common.
//
// Reading a number as text and pushing anything but a number or a boolean can run the collector, and with it a game
// object's "destroy" method. So texts are read before the current objects, and copied before they are pushed.
#pragma once

#include "base/bytes.h"
#include "base/object.h"
#include "script/args.h"

#include <optional>

namespace vek::api {

/// A fatal message that ends with the position of the calling script.
void invalidCall(std::string_view text);

/// The name for a new object: the argument, or the default name.
std::string_view nameArgument(Args args, int index);

/// The position of an argument among the codes of a table, if it is one of them.
std::optional<int> indexOfCode(Args args, int index, std::span<const int> codes);

/// The bytes of a full userdata; none for anything else.
ByteView userdataBytes(Args args, int index);

/// Defines a global as a new, empty table.
void makeGlobalTable(Args args, const std::string& name);

bool isGlobalNil(Args args, const std::string& name);

/// Returns the global of that name to the script.
int globalResult(Args args, const std::string& name);

} // namespace vek::api
