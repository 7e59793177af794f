#pragma once

#include <string>

namespace vek {

/// The global Lua table that belongs to one node or scene. The global is cleared when its owner goes.
class ScriptTable {
public:
    ScriptTable(const char* prefix, int ownerId) : prefix_(prefix), ownerId_(ownerId) {}
    ScriptTable(const ScriptTable&) = delete;
    ~ScriptTable();

    /// Such as "mesh_12_vek".
    std::string name() const;
    bool isMade() const { return made_; }
    void setMade(bool made) { made_ = made; }

private:
    const char* prefix_;
    int ownerId_;
    bool made_ = false;
};

} // namespace vek
