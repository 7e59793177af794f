/*
 * Lets scripts create, copy, remove and query nodes, mostly by way of the current objects held in
 * CurrentState. A created node joins the current scene and becomes the current placeholder, so the
 * calls that follow act on it without naming it, while removal goes by id. The functions return a
 * count of script results, or Declined when their object is absent or the code is not theirs. The
 * owner and switch helpers take the node as a parameter, so they work for nodes from other slots
 * too.
 */
#include "api/node_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "api/light_api.h"
#include "script/game_object.h"
#include "world/camera.h"
#include "world/finders.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/scene.h"

namespace vek::api {

namespace {

int createNode(Args args, const Placeholder* source) {
    Scene* scene = CurrentState::scene();
    if (!scene) return Declined;
    const auto node = makeRef<Placeholder>();
    if (source) node->copyFrom(*source);
    // Set after the copy, so that a copy of a disabled node starts out enabled as well.
    node->setEnabled(true);
    scene->addNode(*node);
    CurrentState::setPlaceholder(node.get());
    return args.results(node->id());
}

// The current scene is asked first; sceneOfNode is the fallback for a node that is not in it. An
// id that leads to no scene is ignored.
void killNode(int id) {
    Scene* current = CurrentState::scene();
    Scene* scene = current && current->findNodeById(id) ? current : sceneOfNode(id);
    if (!scene) return;
    const Placeholder& node = *scene->findNodeById(id);
    // Read before the removal, which may drop the last reference to the node.
    const NodeKind kind = node.kind();
    scene->removeNode(node);
    if (kind == NodeKind::Mesh && scene == current) scene->buildTreesSoon();
    // The slot for the node's kind is emptied, whichever node it held.
    switch (kind) {
    case NodeKind::Mesh: return CurrentState::setMeshPlaceholder(nullptr);
    case NodeKind::Light: return CurrentState::setLightPlaceholder(nullptr);
    case NodeKind::Plain: return CurrentState::setPlaceholder(nullptr);
    }
}

/// A node's record says whether its table was made, but the table was made in the run that wrote the record, under
/// the node's id of that run. So a table that should be there and is not is made now.
int tableOf(Args args, auto* owner) {
    if (!owner) return Declined;
    ScriptTable& table = owner->scriptTable();
    const std::string name = table.name();
    if (!table.isMade() || isGlobalNil(args, name)) {
        table.setMade(true);
        makeGlobalTable(args, name);
    }
    return globalResult(args, name);
}

// Argument 1 has already chosen the snapshot call, so the kind is argument 2, and setSnapshot
// finds its bytes in argument 3.
Placeholder* snapshotSubject(Args args) {
    switch (args.kind(2)) {
    case Kind::Camera: return CurrentState::camera();
    case Kind::Placeholder: return CurrentState::placeholder();
    default: return nullptr;
    }
}

} // namespace

int newNode(Args args) {
    return createNode(args, nullptr);
}

int copyNode(Args args) {
    const Placeholder* source = CurrentState::placeholder();
    return source ? createNode(args, source) : Declined;
}

// With two arguments, the first must be the scene kind and the current scene is cleared. With any
// other count, the first is the id of a node.
int kill(Args args) {
    if (args.count() != 2) killNode(args.integer(1));
    else if (Scene* scene = CurrentState::scene(); scene && args.kind(1) == Kind::Scene) scene->clear();
    return 0;
}

int getNode(Args args) {
    return getOwnerOnly(args, CurrentState::placeholder(), "cPLACE");
}

int getSoundNode(Args args) {
    return getOwnerOnly(args, CurrentState::soundPlaceholder(), "cSOUNDP");
}

int getScriptTable(Args args) {
    switch (args.code<GetCode>(1)) {
    case GetCode::SceneTable: return tableOf(args, CurrentState::scene());
    case GetCode::MeshTable:
    case GetCode::MeshNodeTable: return tableOf(args, CurrentState::meshPlaceholder());
    case GetCode::LightTable:
    case GetCode::LightNodeTable: return tableOf(args, CurrentState::lightPlaceholder());
    default: return tableOf(args, CurrentState::placeholder());
    }
}

// The code picks where the search starts, and an empty slot passes it on. NodeSphere tries the
// placeholder, then the mesh node, then the light; LightSphere goes straight to the light; other
// codes start at the mesh node. The radius comes first in the results.
int getBoundingSphere(Args args) {
    const auto code = args.code<GetCode>(1);
    const Placeholder* node = code == GetCode::NodeSphere ? CurrentState::placeholder() : nullptr;
    if (!node && code != GetCode::LightSphere) node = CurrentState::meshPlaceholder();
    if (!node) node = CurrentState::lightPlaceholder();
    if (!node) return getLight(args); // with none of them current, the second code is read as a light's
    const auto& [centre, radius] = node->sphere();
    return args.results(radius, centre.x, centre.y, centre.z);
}

int getSnapshot(Args args) {
    const Placeholder* node = snapshotSubject(args);
    if (!node) return Declined;
    const Bytes snapshot = node->saveSnapshot();
    // Lua owns the new block, which lua_newuserdata leaves on the stack as the one result, so the
    // bytes must be copied into it.
    std::ranges::copy(snapshot, static_cast<uint8_t*>(lua_newuserdata(args.state(), snapshot.size())));
    return 1;
}

int setSnapshot(Args args) {
    Placeholder* node = snapshotSubject(args);
    if (!node) return Declined;
    node->loadSnapshot(userdataBytes(args, 3));
    return 0;
}

int setParent(Args args) {
    Placeholder* node = CurrentState::placeholder();
    if (!node || args.isUserdata(2)) return Declined;
    const int id = args.integer(2);
    Placeholder* parent = findNodeByIdAnywhere(id);
    // Id 0 stands for no parent and passes null on. Another id that finds no node is declined, and
    // the node keeps its parent.
    if (!parent && id != 0) return Declined;
    node->setParent(parent);
    return 0;
}

int getOwner(Args args, const Placeholder* node) {
    if (!node) return Declined;
    // The reference keeps the game object alive while its table is pushed.
    const Ref<GameObject> owner = node->owner();
    if (!owner) return args.results(false);
    owner->pushTable(args.state());
    return 1;
}

int getOwnerOnly(Args args, const Placeholder* node, const char* constant) {
    if (args.code<NodeCode>(2) == NodeCode::Owner) return getOwner(args, node);
    invalidCall(format("invalid call to get(%s, ...) (unknown second parameter) -> ", constant));
    return Declined;
}

int setNodeSwitch(Args args, Placeholder& node) {
    switch (args.code<NodeCode>(2)) {
    case NodeCode::Static: node.setEnabled(false); return 0;
    case NodeCode::Dynamic: node.setEnabled(true); return 0;
    case NodeCode::Visible: node.setVisible(true); return 0;
    case NodeCode::Hidden: node.setVisible(false); return 0;
    case NodeCode::Owner:
        // Without a current game object the node keeps its owner, and the call still counts as
        // handled.
        if (GameObject* owner = GameObject::current()) node.setOwner(owner);
        return 0;
    default: return Declined;
    }
}

} // namespace vek::api
