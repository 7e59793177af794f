/*
 * Creates, copies, changes and frees materials for scripts, and feeds the trails that hang on
 * them. Nearly everything works on the material in CurrentState, and createMaterial makes its
 * result the current one, so a script can create a material and set it up in the calls that
 * follow. setMaterial tries its second argument as a texture slot, then as a texture operation,
 * and leaves the rest to setProperty. Calls that lack what they need, or do not know the code,
 * mostly answer Declined.
 */
#include "api/material_api.h"

#include "api/codes.h"
#include "api/helpers.h"
#include "render/material.h"
#include "render/texture_set.h"
#include "render/trail.h"
#include "script/current_state.h"
#include "world/finders.h"
#include "world/scene.h"

namespace vek::api {

namespace {

// The name is set after the copy, so the script's argument wins over whatever copyFrom brings
// along. Without a current document nothing is created.
int createMaterial(Args args, const Ref<Material>& source) {
    const std::string_view name = nameArgument(args, 2);
    Document3D* document = CurrentState::document();
    if (!document) return Declined;
    const auto material = makeRef<Material>();
    if (source) material->copyFrom(*source);
    material->setName(name);
    CurrentState::setMaterial(&document->addMaterial(material));
    return args.results(material->id());
}

/// Colours arrive blue first; existing scripts depend on it.
Colour colourArgument(Args args) {
    // Arguments 3, 4 and 5 are blue, green and red: 0, 0.5, 1 gives red 1, green 0.5, blue 0.
    // Alpha is read only when there are exactly six arguments and is 1 otherwise.
    return {args.number(5), args.number(4), args.number(3), args.count() == 6 ? args.number(6) : 1};
}

// Without a name as third argument the slot takes the current texture, even if there is none. With
// a name that no texture has, the slot keeps its texture, except slot 4, which is emptied.
void setSlot(Material& material, int slot, Args args) {
    constexpr int SlotThatUnknownNamesEmpty = 4;
    if (args.count() != 3) return material.setTexture(slot, CurrentState::texture());
    Texture* texture = findTextureAnywhere(args.text(3));
    if (texture || slot == SlotThatUnknownNamesEmpty) material.setTexture(slot, texture);
}

// Argument 3 is the position that getMaterial returned for the parameter; the components follow
// from argument 4 on, one argument each. A material without an effect ignores the call.
void setBoundValue(Material& material, Args args) {
    EffectValue::Components numbers;
    for (int index = 4; float& number : numbers) number = args.number(index++);
    if (material.effect()) material.setBoundValue(args.integer(3), numbers);
}

// Alpha and the two blend factors go through here, so setting one of them also switches blending
// on. A script that wants it off must send BlendingOff afterwards.
Material::Settings& withBlending(Material& material) {
    Material::Settings& settings = material.editSettings();
    settings.blending = true;
    return settings;
}

int setProperty(Material& material, Args args) {
    using Code = MaterialCode;
    switch (args.code<Code>(2)) {
    case Code::Ambient: material.editSettings().surface.ambient = colourArgument(args); return 0;
    case Code::Diffuse: material.editSettings().surface.diffuse = colourArgument(args); return 0;
    case Code::Specular: material.editSettings().surface.specular = colourArgument(args); return 0;
    case Code::Power: material.editSettings().surface.power = args.number(3); return 0;
    case Code::Alpha: withBlending(material).surface.diffuse.a = args.number(3); return 0;
    case Code::SourceBlend: withBlending(material).sourceBlend = args.code<gpu::Blend>(3); return 0;
    case Code::DestinationBlend: withBlending(material).destinationBlend = args.code<gpu::Blend>(3); return 0;
    case Code::BlendingOn: material.editSettings().blending = true; return 0;
    case Code::BlendingOff: material.editSettings().blending = false; return 0;
    case Code::ColourOperation4:
        material.editSettings().operations[Material::Colour4] = args.code<gpu::TextureOp>(3);
        return 0;
    case Code::MinFilter: material.editSettings().minFilter = args.code<gpu::Filter>(3); return 0;
    case Code::MagFilter: material.editSettings().magFilter = args.code<gpu::Filter>(3); return 0;
    case Code::Anisotropy: material.editSettings().anisotropy = args.integer(3); return 0;
    case Code::CoordinateSet: material.setCoordinateSet(args.integer(3), args.integer(4)); return 0;
    case Code::DepthTest: material.editDepth().test = args.flag(3); return 0;
    case Code::DepthWrite: material.editDepth().write = args.flag(3); return 0;
    case Code::DepthBias: material.editDepth().bias = args.bits(3); return 0;
    case Code::TrailFade: material.setTrailFadeRate(args.number(3)); return 0;
    case Code::LineMode: material.editSettings().lineMode = args.flag(3); return 0;
    // The cast gives null when the previous object is not a material, and that null is passed on
    // as the link.
    case Code::Link: material.setLinkedMaterial(dynamic_cast<Material*>(CurrentState::previous())); return 0;
    case Code::Effect:
        // An unknown effect name leaves the present effect in place.
        if (Effect* effect = Effect::find(args.text(3))) material.setEffect(effect);
        return 0;
    case Code::BoundValue: setBoundValue(material, args); return 0;
    default: return Declined;
    }
}

} // namespace

int newMaterial(Args args) {
    return createMaterial(args, nullptr);
}

int copyMaterial(Args args) {
    Material* source = CurrentState::material();
    return source ? createMaterial(args, source) : Declined;
}

int freeMaterial() {
    const Material* material = CurrentState::material();
    if (!material) return Declined;
    // The material is removed from the document that holds it, which need not be the current one.
    if (Document3D* document = documentOfMaterial(material->id())) document->removeMaterial(*material);
    return 0;
}

int getMaterial(Args args) {
    const Ref<Material> material = CurrentState::material();
    if (!material || !material->effect() || args.code<MaterialCode>(2) != MaterialCode::BoundValue) return Declined;
    const std::optional<int> position = material->bindParameter(args.text(3));
    // In Lua the number 0 counts as true, so a script can tell a parameter at position 0 from the
    // false that means not found.
    return position ? args.results(*position) : args.results(false);
}

int setMaterial(Args args) {
    const Ref<Material> material = CurrentState::material();
    if (!material) return Declined;
    if (const std::optional<int> slot = indexOfCode(args, 2, MaterialTextureCodes)) {
        setSlot(*material, *slot, args);
        return 0;
    }
    if (const std::optional<int> operation = indexOfCode(args, 2, MaterialOperationCodes)) {
        material->editSettings().operations[*operation] = args.code<gpu::TextureOp>(3);
        return 0;
    }
    return setProperty(*material, args);
}

int trail(Args args) {
    Material* material = CurrentState::material();
    if (!material) return 0;
    // A call without arguments ends the running segment, so that the next points start a new one.
    if (args.count() == 0) {
        if (Trail* ribbon = material->trail()) ribbon->endSegment();
        return 0;
    }
    Scene* scene = CurrentState::scene();
    // Arguments 1 to 3 and 4 to 6 are the two points, 7 to 9 the colour and 10 a last number.
    // Alpha is cleared before the colour is packed.
    Colour colour = args.rgb(7);
    colour.a = 0;
    material->addTrailSegment(scene ? &scene->trails() : nullptr, args.vector3(1), args.vector3(4), colour.argb(),
                              args.number(10));
    return 0;
}

} // namespace vek::api
