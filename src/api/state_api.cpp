/*
 * Gives scripts access to the record of current objects: they can select an object by id, name or
 * handle, take handles and ids out, and save or restore the whole record. `state` sorts its many
 * forms by argument type and count, and the order of those tests matters. A table of exposed slots
 * says which kinds have handles or tell ids, and holds a class check for each. Invalid kinds in
 * `swap` and `clear` are fatal, whereas many other mismatches leave the record unchanged.
 */
#include "api/state_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "api/state_handles.h"
#include "api/state_lookup.h"
#include "base/fatal.h"
#include "render/material.h"
#include "render/mesh.h"
#include "render/render_target.h"
#include "render/shader_set.h"
#include "render/texture_set.h"
#include "script/script_host.h"
#include "world/camera.h"
#include "world/document.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/particle_emitter.h"
#include "world/particle_system.h"
#include "world/position_path.h"
#include "world/scene.h"

namespace vek::api {

namespace {

/// The object if it is of the class, else null.
using ClassCheck = NumberedObject* (*)(Watchable* object);

// A dynamic_cast of null is null, so an empty slot passes through as no object.
template <class T> NumberedObject* ifOfClass(Watchable* object) {
    return dynamic_cast<T*>(object);
}

/// A slot whose object a script can take out as a handle, or ask for its id.
struct ExposedSlot {
    Kind kind;
    ClassCheck check;
    bool hasHandle, tellsId;

    // Dereferenced without a test, so each kind in the table below must have a slot in the record.
    StateSlot& slot() const { return *CurrentState::record().slot(kind); }
    NumberedObject* object() const { return check(slot().object()); }
};

constexpr ExposedSlot ExposedSlots[] = {
    {Kind::MeshPlaceholder, ifOfClass<MeshPlaceholder>, true, true},
    {Kind::LightPlaceholder, ifOfClass<LightPlaceholder>, true, true},
    {Kind::Placeholder, ifOfClass<Placeholder>, true, true},
    {Kind::SoundPlaceholder, ifOfClass<Placeholder>, true, false},
    {Kind::Mesh, ifOfClass<Mesh>, true, true},
    {Kind::ShaderSet, ifOfClass<ShaderSet>, true, false},
    {Kind::Camera, ifOfClass<Camera>, true, true},
    {Kind::Material, ifOfClass<Material>, true, true},
    {Kind::Scene, ifOfClass<Scene>, true, false},
    {Kind::Texture, ifOfClass<Texture>, true, true},
    {Kind::Path, ifOfClass<PositionPath>, true, true},
    {Kind::ParticleSystem, ifOfClass<ParticleSystem>, true, true},
    {Kind::Emitter, ifOfClass<ParticleEmitter>, false, true},
    {Kind::Document, ifOfClass<Document3D>, true, false},
    {Kind::TextureSet, ifOfClass<TextureSet>, true, false},
};

// The ability is a pointer to one of the two flags, so a kind that is in the table but lacks the
// ability gives null, like an unknown kind. Emitter, for example, is found for tellsId but not for
// hasHandle.
const ExposedSlot* findSlot(Kind kind, bool ExposedSlot::*ability) {
    for (const ExposedSlot& exposed : ExposedSlots)
        if (exposed.kind == kind && exposed.*ability) return &exposed;
    return nullptr;
}

int selectHandle(Args args, const ExposedSlot& exposed) {
    const std::optional<NumberedObject*> object = objectOfHandle(args, 2);
    // There are three outcomes: a handle with a null object empties the slot, an object of the
    // right class fills it, and anything else leaves it alone.
    if (object && (!*object || exposed.check(*object))) exposed.slot().set(*object);
    return 0;
}

int giveHandle(Args args) {
    const ExposedSlot* exposed = findSlot(args.kind(2), &ExposedSlot::hasHandle);
    if (!exposed) return 0;
    pushHandle(args.state(), exposed->object());
    return 1;
}

// Puts a more special node into the plain placeholder slot, so that the functions for plain nodes
// work on it. If there is none, the slot keeps its node, the lack is reported and the result is 0.
int selectAsNode(Placeholder* node, const char* call, const char* what) {
    if (node) CurrentState::setPlaceholder(node);
    else reportMissing(call, "state placeholder", what);
    return node ? node->id() : 0;
}

// If there is no node, or the node lacks the part, the slot keeps its object and the result is 0.
template <class T> int selectPart(StateSlot& slot, T* (MeshPlaceholder::*partOf)() const) {
    const MeshPlaceholder* node = CurrentState::meshPlaceholder();
    T* part = node ? (node->*partOf)() : nullptr;
    if (part) slot.set(part);
    return part ? part->id() : 0;
}

/// Selects something that a current object leads to. Gives its id, or 0.
int selectRelated(Args args) {
    switch (args.kind(1)) {
    case Kind::Camera: return selectAsNode(CurrentState::camera(), "state(cCAM)", "a camera");
    case Kind::Emitter: return selectAsNode(CurrentState::emitter(), "state(cEMIT)", "a particle emitter");
    case Kind::MeshPlaceholder:
        return selectAsNode(CurrentState::meshPlaceholder(), "state(cMESHP)", "a mesh-placeholder");
    case Kind::LightPlaceholder:
        return selectAsNode(CurrentState::lightPlaceholder(), "state(cLIGHTP)", "a light-placeholder");
    default: break;
    }
    // Argument 1 is read again under another set of codes: first as a kind, then as a StateCode,
    // and last as a texture code. A value shared between the sets goes to the earliest.
    switch (args.code<StateCode>(1)) {
    case StateCode::MeshOfNode: return selectPart(CurrentState::record().mesh, &MeshPlaceholder::mesh);
    case StateCode::MaterialOfNode: return selectPart(CurrentState::record().material, &MeshPlaceholder::material);
    default: break;
    }
    const std::optional<int> slot = indexOfCode(args, 1, StateTextureCodes);
    if (!slot) invalidCall("invalid call to 'state' (one parameter call) - ");
    else if (const Material* material = CurrentState::material()) CurrentState::setTexture(material->texture(*slot));
    return 0;
}

int stateWithOneArgument(Args args) {
    if (!args.isNumber(1)) {
        Event* event = args.isText(1) ? ScriptHost::main().findEvent(args.text(1)) : nullptr;
        // Replaces the whole record with the one that the event captured. A text that names no
        // event changes nothing, and the script gets 0 either way.
        if (event) CurrentState::record() = event->capturedRecord();
        return args.results(0);
    }
    if (args.code<StateCode>(1) != StateCode::Save) return args.results(selectRelated(args));
    // The copy is what a script later passes back with the Restore code.
    pushRecordCopy(args.state(), CurrentState::record());
    return 1;
}

int getRecordTable(Args args) {
    static int lastNumber = 1;
    Ref<StateTable> table = CurrentState::table();
    if (!table) {
        table = makeRef<StateTable>();
        // The counter is raised before use, so the first table is named vek_tab_2. It is static
        // and shared by all records, which keeps the names apart.
        table->set(format("vek_tab_%d", ++lastNumber));
        // Stored in the current state, so the next call finds this table instead of making
        // another.
        CurrentState::setTable(table);
        makeGlobalTable(args, table->text());
    }
    return globalResult(args, table->text());
}

int getCurrentId(Args args) {
    const ExposedSlot* exposed = findSlot(args.kind(2), &ExposedSlot::tellsId);
    if (!exposed) return Declined;
    const NumberedObject* object = exposed->object();
    // An empty slot gives no result, while a kind that does not tell its id is declined.
    return object ? args.results(object->id()) : 0;
}

} // namespace

int state(Args args) {
    // Handles are tested first. Restore also passes userdata, so its code must not match a kind
    // with a handle in the table, or the record copy would be taken for a handle.
    if (args.isUserdata(2))
        if (const ExposedSlot* exposed = findSlot(args.kind(1), &ExposedSlot::hasHandle))
            return selectHandle(args, *exposed);
    if (args.count() == 1) return stateWithOneArgument(args);
    if (args.code<StateCode>(1) == StateCode::Restore) {
        // Assigned by value, so the script can restore from the same copy again. Userdata that is
        // not a record copy is ignored.
        if (const StateRecord* copy = recordOfCopy(args, 2)) CurrentState::record() = *copy;
        return 0;
    }
    // The sign and the fraction are dropped: -3.7 becomes 3.
    const int code = truncateToInt(std::abs(args.number(1)));
    // An argument that passes as both text and number is treated as an id, not as a name.
    if (args.isText(2) && !args.isNumber(2)) return selectByName(args, Kind(code), args.text(2));
    return StateCode(code) == StateCode::Save ? giveHandle(args) : selectById(args, Kind(code), args.integer(2));
}

int swap(Args args) {
    if (!CurrentState::swapSlot(args.kind(1))) fatalMessage("invalid call to 'swap'");
    return 0;
}

int clear(Args args) {
    if (args.code<ClearCode>(1) == ClearCode::RenderTarget) {
        // Without a current target there is nothing to clear, and that is not an error.
        if (RenderTarget::current()) clearCurrentTarget();
    } else if (!CurrentState::clearSlot(args.kind(1))) {
        fatalMessage("invalid call to 'clear'");
    }
    return 0;
}

int push(Args) {
    CurrentState::push();
    return 0;
}

int pop(Args) {
    CurrentState::pop();
    return 0;
}

int getState(Args args) {
    switch (args.code<StateGetCode>(1)) {
    case StateGetCode::Id: return getCurrentId(args);
    case StateGetCode::Table:
        // With one argument the script gets the table that belongs to the current state; with two,
        // the global named by the second.
        if (args.count() == 1) return getRecordTable(args);
        return args.count() == 2 ? globalResult(args, std::string(args.text(2))) : Declined;
    default: return Declined;
    }
}

} // namespace vek::api
