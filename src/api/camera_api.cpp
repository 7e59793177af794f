/*
 * Makes, copies, queries and changes cameras for scripts. A new or copied camera becomes the
 * current one in CurrentState, and getCamera and setCamera act on whichever camera is current
 * there. For those two, argument 2 selects the operation and its values start at argument 3.
 */
#include "api/camera_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "render/render_device.h"
#include "script/current_state.h"
#include "world/camera.h"
#include "world/document.h"
#include "world/mesh_placeholder.h"
#include "world/scene.h"

namespace vek::api {

namespace {

// Without a current document nothing is made and the current camera stays as it was.
int createCamera(Args args, const Ref<Camera>& source) {
    const std::string_view name = nameArgument(args, 2);
    Document3D* document = CurrentState::document();
    if (!document) return Declined;
    const auto camera = makeRef<Camera>();
    if (source) camera->copyFrom(*source);
    // The name is set after the copy, so the one from the arguments stands whatever the copy
    // brings along.
    camera->setName(name);
    CurrentState::setCamera(&document->addCamera(camera));
    CurrentState::setPlaceholder(camera.get());
    return args.results(camera->id());
}

int project(Args args, const Camera& camera) {
    const ScreenPoint point = camera.projectToScreen(args.vector3(3));
    return args.results(point.position.x, point.position.y, !point.behind);
}

// A miss gives false and leaves the current mesh node alone. Having no device also gives false,
// while having no scene declines the call.
int pick(Args args, const Camera& camera) {
    Scene* scene = CurrentState::scene();
    if (!scene) return Declined;
    const RenderDevice* device = RenderDevice::current();
    MeshPlaceholder* node = device ? camera.pick(*scene, args.vector2(3), device->backBufferSize()) : nullptr;
    if (node) CurrentState::setMeshPlaceholder(node);
    return args.results(node != nullptr);
}

// Reads arguments 3 to 10. The colour takes three of them, 4 to 6, and its alpha is fixed at 255.
Fog fogArguments(Args args) {
    return {.on = args.flag(3),
            .colour = packArgb(255, args.integer(4), args.integer(5), args.integer(6)),
            .start = args.number(7),
            .end = args.number(8),
            .density = args.number(9),
            .mode = args.code<gpu::Fog>(10)};
}

} // namespace

int newCamera(Args args) {
    return createCamera(args, nullptr);
}

int copyCamera(Args args) {
    Camera* source = CurrentState::camera();
    return source ? createCamera(args, source) : Declined;
}

int getCamera(Args args) {
    const Camera* camera = CurrentState::camera();
    if (!camera) return Declined;
    switch (args.code<CameraCode>(2)) {
    case CameraCode::Project: return project(args, *camera);
    case CameraCode::Pick: return pick(args, *camera);
    default: return Declined;
    }
}

// Without a current camera this returns 0, where getCamera declines.
int setCamera(Args args) {
    Camera* camera = CurrentState::camera();
    if (!camera) return 0;
    switch (args.code<CameraCode>(2)) {
    case CameraCode::Occlusion: camera->setOcclusion(args.flag(3)); return 0;
    case CameraCode::Ortho: camera->setOrtho(args.number(3), args.number(4), args.number(5), args.number(6)); return 0;
    case CameraCode::Perspective:
        camera->setPerspective(args.number(3), args.number(4), args.number(5), args.number(6));
        return 0;
    case CameraCode::Fog: camera->setFog(fogArguments(args)); return 0;
    default: return Declined;
    }
}

} // namespace vek::api
