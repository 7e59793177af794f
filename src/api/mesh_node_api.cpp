/*
 * Creates the nodes that put a mesh with a material into a scene, and reads and changes the
 * current one. newMeshNode and copyMeshNode differ only in how they fill the node; both end in
 * place, which makes it current for the calls that follow. The setters look up what they need in
 * CurrentState and return without a change when it is missing, while creating and reading answer
 * Declined.
 */
#include "api/mesh_node_api.h"

#include "api/codes.h"
#include "api/node_api.h"
#include "physics/physics_geom.h"
#include "render/material.h"
#include "render/mesh.h"
#include "script/event_group.h"
#include "world/mesh_placeholder.h"
#include "world/scene.h"

namespace vek::api {

namespace {

// Finishes a filled node: enables it, adds it to the scene, makes it current and returns its id.
int place(Args args, Scene& scene, MeshPlaceholder& node) {
    node.setEnabled(true);
    scene.addMeshNode(node);
    CurrentState::setMeshPlaceholder(&node);
    return args.results(node.id());
}

/// The kinds of the plain and the sound node mean the mesh node too, except for attaching to a game object.
Placeholder* switchSubject(Args args) {
    // Only for Owner does the kind in argument 1 choose between the nodes; other codes go to the
    // mesh node whatever kind was named.
    if (args.code<NodeCode>(2) == NodeCode::Owner) {
        if (args.kind(1) == Kind::Placeholder) return CurrentState::placeholder();
        if (args.kind(1) == Kind::SoundPlaceholder) return CurrentState::soundPlaceholder();
    }
    return CurrentState::meshPlaceholder();
}

} // namespace

int newMeshNode(Args args) {
    Scene* scene = CurrentState::scene();
    // A node needs both a mesh and a material from the start, so both must be current along with a
    // scene.
    if (!scene || !CurrentState::mesh() || !CurrentState::material()) return Declined;
    const auto node = makeRef<MeshPlaceholder>();
    node->setMeshAndMaterial(CurrentState::mesh(), CurrentState::material());
    return place(args, *scene, *node);
}

int copyMeshNode(Args args) {
    Scene* scene = CurrentState::scene();
    const MeshPlaceholder* source = CurrentState::meshPlaceholder();
    if (!scene || !source) return Declined;
    const auto node = makeRef<MeshPlaceholder>();
    node->copyFrom(*source);
    return place(args, *scene, *node);
}

int getMeshNode(Args args) {
    const MeshPlaceholder* node = CurrentState::meshPlaceholder();
    if (!node) return Declined;
    switch (args.code<NodeCode>(2)) {
    case NodeCode::Text: return args.results(std::string(node->text()));
    case NodeCode::Owner: return getOwner(args, node);
    case NodeCode::Visible: return args.results(node->isVisible());
    default: return Declined;
    }
}

int setMeshNode(Args args) {
    MeshPlaceholder* node = CurrentState::meshPlaceholder();
    Mesh* mesh = CurrentState::mesh();
    Material* material = CurrentState::material();
    switch (args.code<NodeCode>(2)) {
    case NodeCode::Mesh:
        if (node && mesh) node->setMeshAndMaterial(mesh, nullptr);
        break;
    case NodeCode::Material:
        if (node && material) node->setMeshAndMaterial(nullptr, material);
        break;
    case NodeCode::VertexColours:
        // The colours are written to the mesh that the node holds, not to the current mesh, which
        // may be another one.
        if (node && node->mesh() && material) node->mesh()->colourFromMaterial(*material);
        break;
    default:
        if (Placeholder* subject = switchSubject(args)) setNodeSwitch(args, *subject);
    }
    return 0;
}

int setShadow(Args args) {
    MeshPlaceholder* node = CurrentState::meshPlaceholder();
    if (!node) return 0;
    // Numbers are tested first, so 0 sets the extrusion scale to 0 and does not switch the shadow
    // off; that takes a false value. Setting the scale does not enable the shadow.
    if (args.isNumber(2)) node->setShadowExtrusionScale(args.number(2));
    else if (args.flag(2)) node->enableShadow();
    else node->disableShadow();
    return 0;
}

int setCollisionOnly(Args args) {
    MeshPlaceholder* node = CurrentState::meshPlaceholder();
    if (!node) return 0;
    if (args.code<DeviceCode>(2) == DeviceCode::On) node->makeCollisionOnly();
    else if (PhysicsGeom* physics = node->physics()) physics->removeFromCollisionSpace();
    return 0;
}

int addVisibleCallback(Args args) {
    // The event name is compared without regard to case; any other name or type is declined before
    // the node is looked at.
    if (args.type(2) != LUA_TSTRING || !equalsIgnoreCase(args.text(2), "onvisible")) return Declined;
    const std::string_view function = args.text(1);
    // Without a current mesh node the callback is dropped, yet the call counts as handled.
    if (MeshPlaceholder* node = CurrentState::meshPlaceholder())
        node->visibleGroup().add(std::make_unique<ScriptEvent>(function, args.integer(3)));
    return 0;
}

} // namespace vek::api
