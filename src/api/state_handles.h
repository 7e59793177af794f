// The values by which a script keeps an object or a whole selection. Both are only ever looked up, so a forged or
// stale one leads nowhere.
#pragma once

#include "script/args.h"
#include "script/state_record.h"

#include <optional>

namespace vek::api {

/// A light userdata, the same for an object each time. It does not keep the object alive.
void pushHandle(lua_State* state, NumberedObject* object);
/// Null for the handle of no object or of a freed one; nothing for a value that is no handle.
std::optional<NumberedObject*> objectOfHandle(Args args, int index);

/// A full userdata that stands for a copy of the record.
void pushRecordCopy(lua_State* state, const StateRecord& record);
/// Null for a value that is no such copy.
const StateRecord* recordOfCopy(Args args, int index);

} // namespace vek::api
