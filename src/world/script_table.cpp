/*
 * Clears the owner's Lua global on destruction, but only if it was made and a main script host
 * still exists.
 */
#include "world/script_table.h"

#include "base/text.h"
#include "script/script_host.h"

namespace vek {

ScriptTable::~ScriptTable() {
    if (made_ && ScriptHost::hasMain()) ScriptHost::main().clearGlobal(name());
}

std::string ScriptTable::name() const {
    return format("%s_%d_vek", prefix_, ownerId_);
}

} // namespace vek
