/*
 * Creates, copies and queries position paths for scripts and adds keys to them. A new path belongs
 * to the current document and becomes the current path, which is where later keys go.
 */
#include "api/path_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "script/current_state.h"
#include "world/document.h"
#include "world/position_path.h"

namespace vek::api {

namespace {

int createPath(Args args, const Ref<PositionPath>& source) {
    const std::string_view name = nameArgument(args, 2);
    Document3D* document = CurrentState::document();
    if (!document) return 0;
    const auto path = makeRef<PositionPath>();
    if (source) path->copyFrom(*source);
    // The name is set after the copy, so the given name holds and not one from the source.
    path->setName(name);
    CurrentState::setPath(&document->addPath(path));
    return args.results(path->id());
}

int addKey(Args args) {
    PositionPath* path = CurrentState::path();
    const std::optional<int> axis = indexOfCode(args, 2, PathChannelCodes);
    // The optional is tested for presence, so channel index 0 is valid. An unknown channel adds no
    // key.
    if (path && axis)
        path->addKey(*axis, {.value = args.number(3),
                             .time = args.number(4),
                             .tension = args.number(5),
                             .continuity = args.number(6),
                             .bias = args.number(7)});
    return 0;
}

} // namespace

// The count alone selects the call: two arguments create a path, four give a key's value and time,
// and seven add tension, continuity and bias.
int newPathOrKey(Args args) {
    switch (args.count()) {
    case 2: return createPath(args, nullptr);
    case 4:
    case 7: return addKey(args);
    default: return Declined;
    }
}

int copyPath(Args args) {
    PositionPath* source = CurrentState::path();
    return source ? createPath(args, source) : 0;
}

int getPath(Args args) {
    const PositionPath* path = CurrentState::path();
    return path && args.code<PathCode>(2) == PathCode::Duration ? args.results(path->duration()) : Declined;
}

} // namespace vek::api
