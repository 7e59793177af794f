/*
 * Sends a script's load call to the loader for its kind. A number in first place is the kind;
 * anything else means a project, with its name there instead. The image, 3D file and project
 * loaders report back with a boolean, though a project has a third outcome.
 */
#include "api/load_api.h"

#include "api/effect_api.h"
#include "api/texture_api.h"
#include "base/data_archive.h"
#include "base/fatal.h"
#include "input/input_state.h"
#include "render/image_registry.h"
#include "script/current_state.h"
#include "world/document.h"
#include "world/project_loader.h"

namespace vek::api {

namespace {

/// What the mouse did while the player waited must not jerk the view.
void forgetMouseMovement() {
    inputState.mouseDelta = {};
}

int loadProject(Args args) {
    const std::optional<ProjectFile> project = ProjectFile::parse(asText(DataArchive::readEntry()));
    if (!project) return args.results(false);
    ProjectLoader loader(*project, ProjectFile::fullName(args.text(1)), args.integer(2), args.text(3));
    // A project that cannot be parsed gives false, a load that fails here gives no result, and
    // success gives true.
    if (!loader.load()) return 0;
    forgetMouseMovement();
    return args.results(true);
}

int load3dFile(Args args) {
    Document3D* document = CurrentState::document();
    // Without a current document the script gets false, as for a failed load.
    return args.results(document && document->loadFile());
}

} // namespace

int load(Args args) {
    if (!args.isNumber(1)) return loadProject(args);
    switch (args.kind(1)) {
    case Kind::Texture: return loadTexture(args);
    case Kind::Scene: return load3dFile(args);
    case Kind::Image: return args.results(ImageRegistry::loadFile(args.text(2)));
    case Kind::Effect: return loadEffect(args);
    // Other kinds load nothing and are not declined.
    default: forgetMouseMovement(); return 0;
    }
}

} // namespace vek::api
