/*
 * Answers a script's question for the name of a current object, chosen by the kind in the second
 * argument. getName picks the object from CurrentState, and the helpers turn it into a string, or
 * into nil when there is none. An object missing from the state is also reported through
 * invalidCall, with the constant and the description that the case supplies.
 */
#include "api/name_api.h"

#include "api/helpers.h"
#include "render/material.h"
#include "render/mesh.h"
#include "script/current_state.h"
#include "world/camera.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/position_path.h"
#include "world/scene.h"

namespace vek::api {

namespace {

// Gives nil without a report, for callers that have already dealt with a missing object.
int nameOrNil(Args args, const NamedObject* object) {
    return object ? args.results(std::string(object->name())) : args.results(nullptr);
}

int missing(Args args, const char* constant, const char* what) {
    invalidCall(format("invalid call to get(cNAME, %s) (no %s in state) -> ", constant, what));
    return args.results(nullptr);
}

int nameOf(Args args, const NamedObject* object, const char* constant, const char* what) {
    return object ? nameOrNil(args, object) : missing(args, constant, what);
}

} // namespace

int getName(Args args) {
    // Both placeholder kinds below start from this node, but return the name of its mesh or its
    // material, not its own. A node without a mesh gives a quiet nil; only a missing node is
    // reported.
    const MeshPlaceholder* node = CurrentState::meshPlaceholder();
    switch (args.kind(2)) {
    case Kind::Mesh: return nameOf(args, CurrentState::mesh(), "cMESH", "mesh");
    case Kind::Camera: return nameOf(args, CurrentState::camera(), "cCAM", "camera");
    case Kind::Material: return nameOf(args, CurrentState::material(), "cMATERIAL", "material");
    case Kind::Scene: return nameOf(args, CurrentState::scene(), "cSCENE", "scene");
    case Kind::Texture: return nameOf(args, CurrentState::texture(), "cTEXTURE", "texture");
    case Kind::Path: return nameOf(args, CurrentState::path(), "cPOS", "position path");
    case Kind::LightPlaceholder: return nameOf(args, CurrentState::lightPlaceholder(), "cLIGHTP", "light-placeholder");
    case Kind::MeshPlaceholder:
        return node ? nameOrNil(args, node->mesh()) : missing(args, "cMESHP", "mesh-placeholder");
    case Kind::MaterialPlaceholder:
        return node ? nameOrNil(args, node->material()) : missing(args, "cMATERIALP", "mesh-placeholder");
    default: invalidCall("invalid call to get(cNAME, ...) (unknown second parameter) -> "); return Declined;
    }
}

} // namespace vek::api
