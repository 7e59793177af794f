/*
 * Creates, loads, frees and links textures for scripts, working on what `CurrentState` holds.
 * Creating a target or loading a texture needs a current texture set, while the functions for
 * render textures cast the current texture to see whether it is one.
 */
#include "api/texture_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "render/env_map_target.h"
#include "render/material.h"
#include "render/texture_set.h"
#include "script/current_state.h"

namespace vek::api {

namespace {

// Null both without a current texture and for one that is no render texture, so callers need a
// single test.
RenderTexture* currentRenderTexture() {
    return dynamic_cast<RenderTexture*>(CurrentState::texture());
}

Size sizeArgument(Args args) {
    return {args.integer(3), args.integer(4)};
}

} // namespace

int newTextureSet(Args args) {
    return args.results(TextureSet::create(nameArgument(args, 3), args.integer(2)).id());
}

int newRenderTexture(Args args) {
    if (!CurrentState::textureSet()) return Declined;
    const auto target = makeRef<RenderTexture>();
    target->create(nameArgument(args, 2), sizeArgument(args), gpu::Format::A8R8G8B8);
    return args.results(target->id());
}

int newEnvironmentMap(Args args) {
    if (!CurrentState::textureSet()) return Declined;
    const auto target = makeRef<EnvMapTarget>();
    target->createEmpty(nameArgument(args, 2), sizeArgument(args));
    return args.results(target->id());
}

int loadTexture(Args args) {
    if (!CurrentState::textureSet()) return 0;
    const auto texture = makeRef<Texture>();
    // A failed load returns before the selection, so the earlier texture stays current.
    if (!texture->loadFile(args.text(2))) return args.results(0);
    CurrentState::setTexture(texture.get());
    return args.results(texture->id());
}

int freeTexture() {
    const Texture* texture = CurrentState::texture();
    if (!texture) return Declined;
    // A texture that belongs to no set is left alone, and the call still counts as handled.
    if (TextureSet* set = findTextureSetOf(texture)) set->removeTexture(*texture);
    return 0;
}

int setTexture(Args args) {
    RenderTexture* target = currentRenderTexture();
    if (!target || args.code<TargetCode>(2) != TargetCode::ClearDepth) return Declined;
    target->setClearDepth(args.flag(3));
    return 0;
}

void chainRenderTexture() {
    // The cast passes null to `chainTo` when the previous object is no render texture.
    if (RenderTexture* target = currentRenderTexture())
        target->chainTo(dynamic_cast<RenderTexture*>(CurrentState::previous()), CurrentState::material());
}

} // namespace vek::api
