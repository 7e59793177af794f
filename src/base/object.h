// The small bases that resources and scene objects are composed from.
#pragma once

#include "base/ref.h"
#include "base/text.h"

#include <string>
#include <string_view>

namespace vek {

class NamedObject {
public:
    static constexpr std::string_view DefaultName = "(name unspecified)";

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    /// Names compare without regard to case.
    bool isNamed(std::string_view name) const { return equalsIgnoreCase(name_, name); }

private:
    std::string name_{DefaultName};
};

/// Carries the id by which scripts address an object. The first id is 2, and none is used twice.
class NumberedObject : public virtual Watchable {
public:
    int id() const { return id_; }

private:
    static inline int lastId_ = 1;
    int id_ = ++lastId_;
};

/// The edit lock of nodes and materials: `enable` opens an edit, `disable` commits it.
class EnableFlag : public virtual Watchable {
public:
    virtual void enable() { enabled_ = true; }
    virtual void disable() { enabled_ = false; }
    bool isEnabled() const { return enabled_; }

private:
    bool enabled_ = false;
};

class OwnedString {
public:
    const std::string& text() const { return text_; }
    void set(std::string_view text) { text_ = text; }

private:
    std::string text_;
};

/// The group number under which a resource was loaded, so that a script can free a whole group.
class ResourceGroupTag {
public:
    int group() const { return group_; }
    void setGroup(int group) { group_ = group; }

private:
    int group_ = 0;
};

/// The first object of that id in a range of pointers (plain or smart), or null.
template <class Range> auto findById(const Range& objects, int id) -> decltype(&**objects.begin()) {
    for (const auto& object : objects)
        if (object && object->id() == id) return &*object;
    return nullptr;
}

/// The first object of that name in a range of pointers (plain or smart), or null.
template <class Range> auto findByName(const Range& objects, std::string_view name) -> decltype(&**objects.begin()) {
    for (const auto& object : objects)
        if (object && object->isNamed(name)) return &*object;
    return nullptr;
}

/// The first object whose name shares the longest ending with `name` (see `commonEnding`); null when none shares any.
template <class Range> auto findByEnding(const Range& objects, std::string_view name) -> decltype(&**objects.begin()) {
    decltype(&**objects.begin()) best = nullptr;
    size_t bestLength = 0;
    for (const auto& object : objects) {
        const size_t length = object ? commonEnding(object->name(), name) : 0;
        if (length <= bestLength) continue;
        best = &*object;
        bestLength = length;
    }
    return best;
}

} // namespace vek
