// Lua tables as XML: one element for each entry, with the types of its key and value as attributes.
#pragma once

#include "base/bytes.h"
#include "script/lua.h"

#include <optional>

namespace vek {

/// The document for the table at that stack index. Nothing when it could not be read back: the table contains
/// itself, nests too deeply, or has a key that is no XML name.
std::optional<std::string> writeXmlTable(lua_State* state, int index);

/// Adds a document's entries to the table on top of the stack. False, with the table unchanged, when it is no XML.
bool readXmlTable(lua_State* state, ByteView document);

} // namespace vek
