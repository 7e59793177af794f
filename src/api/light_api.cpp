/*
 * Creates, copies, reads and changes lights for scripts. New and copied lights share one path,
 * which adds the light to the current scene and makes it the current light that later calls work
 * on. Creating needs a current scene, and copying or setting needs a current light; otherwise the
 * call is declined.
 */
#include "api/light_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "api/node_api.h"
#include "script/current_state.h"
#include "world/light_placeholder.h"
#include "world/scene.h"

namespace vek::api {

namespace {

// A null source makes a fresh light. The `Ref` keeps a given source alive for the whole call, even
// after the new light has taken its place as the current one.
int createLight(Args args, const Ref<LightPlaceholder>& source) {
    const std::string_view name = nameArgument(args, 2);
    Scene* scene = CurrentState::scene();
    if (!scene) return Declined;
    const auto light = makeRef<LightPlaceholder>();
    if (source) light->copyFrom(*source);
    // Set after the copy, so that the new name and the enabled state hold whatever `copyFrom`
    // brings along.
    light->setName(name);
    light->setEnabled(true);
    scene->addLightNode(*light);
    CurrentState::setLightPlaceholder(light.get());
    return args.results(light->id());
}

Colour specularArgument(Args args) {
    Colour colour = args.rgb(3);
    // Two codes and three colour parts make 5 arguments, so a sixth is the alpha. Without it, the
    // alpha that `rgb` gave stays.
    if (args.count() == 6) colour.a = args.number(6);
    return colour;
}

} // namespace

int newLight(Args args) {
    return createLight(args, nullptr);
}

int copyLight(Args args) {
    LightPlaceholder* source = CurrentState::lightPlaceholder();
    return source ? createLight(args, source) : Declined;
}

int getLight(Args args) {
    const LightPlaceholder* light = CurrentState::lightPlaceholder();
    // Only the range is answered here. Other codes go on even when there is no current light.
    if (args.code<LightCode>(2) == LightCode::Range) return light ? args.results(light->range()) : Declined;
    return getOwnerOnly(args, light, "cLIGHTP");
}

int setLight(Args args) {
    LightPlaceholder* light = CurrentState::lightPlaceholder();
    if (!light) return Declined;
    switch (args.code<LightCode>(2)) {
    case LightCode::Ambient: light->setAmbient(args.rgb(3)); return 0;
    case LightCode::Diffuse: light->setDiffuse(args.rgb(3)); return 0;
    case LightCode::Specular: light->setSpecular(specularArgument(args)); return 0;
    case LightCode::Type: light->setType(args.code<gpu::LightType>(3)); return 0;
    case LightCode::Range: light->setRange(args.number(3)); return 0;
    case LightCode::Setting: light->setIntegerSetting(args.integer(3)); return 0;
    // Codes that are not special to lights are tried as switches of a node.
    default: return setNodeSwitch(args, *light);
    }
}

} // namespace vek::api
