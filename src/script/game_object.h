#pragma once

#include "script/script_host.h"

namespace vek {

/// The object behind a "GAMEOBJECT" table. The runtime calls its methods on the global that bears its name.
/// A node is attached to it by watching it.
class GameObject : public NamedObject, public RefCounted {
public:
    /// The object whose method the runtime is calling, or null.
    static GameObject* current();

    /// Pushes the global of the object's name.
    void pushTable(lua_State* state) const;

    void addEvent(std::string_view method, EventGroup& group, int id);
    void addTimedEvent(std::string_view method, float period, int id);
    void start();
    void stop();

    /// Returns the new sub-state's index, from 1.
    int addSubState(std::string_view enterMethod, std::string_view exitMethod);
    /// Index 0 is no sub-state; one that names none is ignored.
    void change(int index);

    /// Calls a method as the current game object, unprotected.
    void run(const std::string& method);
    /// The collector has taken the object's userdata. Errors in the methods called here are only reported.
    void finalise();

private:
    struct SubState {
        std::string enterMethod, exitMethod;
    };

    void callMethod(const std::string& method) const;
    void callMethodProtected(const std::string& method) const;
    /// The method that leaves the current sub-state; empty when there is none.
    std::string exitMethod() const;
    void track(Event& event);
    void killAllEvents();

    std::vector<SubState> subStates_;
    int subState_ = 0;
    std::vector<Watch<Event>> events_;
};

void registerGameObjectClass(ScriptHost& host);

} // namespace vek
