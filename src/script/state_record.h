#pragma once

#include "base/object.h"
#include "script/kind.h"

#include <typeinfo>

namespace vek {

/// Names the Lua table that belongs to a state record and its copies.
class StateTable : public RefCounted, public OwnedString {};

/// One current object. `swap` can move an object of any class here, so the class is checked on reading; the last
/// check is kept, for the class that it was made for.
class StateSlot {
public:
    Watchable* object() const { return object_.get(); }
    void set(Watchable* object) {
        object_ = object;
        checkedAs_ = nullptr;
    }

    template <class T> T* as() const {
        if (!object_) return nullptr;
        if (checkedAs_ != &typeid(T)) {
            checked_ = dynamic_cast<T*>(object_.get());
            checkedAs_ = &typeid(T);
        }
        return static_cast<T*>(checked_);
    }

private:
    Watch<Watchable> object_;
    mutable void* checked_ = nullptr;
    mutable const std::type_info* checkedAs_ = nullptr;
};

/// The objects that script calls act on. A copy is a snapshot of the selection; it keeps no object alive.
struct StateRecord {
    StateSlot path, document, textureSet, waveBank, previous, texture, font, mesh, meshPlaceholder, lightPlaceholder,
        soundPlaceholder, placeholder, scene, camera, material, particleSystem, emitter, shaderSet;
    Ref<StateTable> table;
    float number = 0;

    /// Null for a kind that has no object slot.
    StateSlot* slot(Kind kind);
};

/// Holds a record: each event has one, which is current from the moment it fires until another takes over.
class CapturedState : public Watchable {
public:
    CapturedState() = default;
    explicit CapturedState(const StateRecord& source) : record(source) {}

    StateRecord record;
};

} // namespace vek
