// How a material reaches the device.
#include "render/material.h"
#include "render/render_device.h"

namespace vek {
namespace {

using gpu::StageState;
using gpu::TextureArg;
using gpu::TextureOp;

/// What `lastAppliedMaterial` was applied for, and what that left behind.
struct Applied {
    // With texturesOnly, the arguments of the last full run of applyStates. A repeated call for
    // the same unchanged material returns early only if both are equal.
    int uvSets = 0;
    bool texturesOnly = false;
    // Copied from the material's settings, so that lineModeActive answers for what is on the
    // device and not for a material yet to be applied.
    bool lineMode = false;
    // How many stages bindTextures filled; the next material clears from its own count up to this
    // one.
    int stagesInUse = 0;
} applied;

void setColour(RenderDevice& renderer, int stage, TextureOp operation, TextureArg first, TextureArg second) {
    renderer.setTextureStageState(stage, StageState::ColourOp, operation);
    renderer.setTextureStageState(stage, StageState::ColourArg1, first);
    renderer.setTextureStageState(stage, StageState::ColourArg2, second);
}

void setAlpha(RenderDevice& renderer, int stage, TextureOp operation, TextureArg first, TextureArg second) {
    renderer.setTextureStageState(stage, StageState::AlphaOp, operation);
    renderer.setTextureStageState(stage, StageState::AlphaArg1, first);
    renderer.setTextureStageState(stage, StageState::AlphaArg2, second);
}

void disableStage(RenderDevice& renderer, int stage) {
    renderer.setTextureStageState(stage, StageState::ColourOp, TextureOp::Disable);
    renderer.setTextureStageState(stage, StageState::AlphaOp, TextureOp::Disable);
}

void resetCoordinates(RenderDevice& renderer, int stage, int set) {
    renderer.setTextureStageState(stage, StageState::TexCoordIndex, set);
    renderer.setTextureStageState(stage, StageState::TextureTransformFlags, gpu::TextureTransform::Disable);
}

// The count is passed by value, so unbindMaterialStages can hand in applied.stagesInUse although
// it is reset below. Without a device no texture is touched, but the record of what was applied is
// still forgotten.
void unbindStages(int count) {
    if (RenderDevice* renderer = RenderDevice::current())
        for (int stage = 0; stage < count; ++stage) renderer->setTexture(stage, nullptr);
    applied.stagesInUse = 0;
    // Forgetting the material makes the next applyStates do its full work instead of returning
    // early.
    lastAppliedMaterial = {};
}

} // namespace

void Material::apply(int uvSets) {
    applyStates(uvSets, false);
}

void Material::applyStates(int uvSets, bool texturesOnly) {
    RenderDevice* renderer = RenderDevice::current();
    if (!renderer || !materialsApplied) return;
    // texturesOnly has to match too: a material applied for an effect with textures only has not
    // set its blending or stage operations, so a plain draw after it must go through everything.
    if (lastAppliedMaterial == this && !changed_ && applied.uvSets == uvSets && applied.texturesOnly == texturesOnly)
        return;

    const int stages = bindTextures(*renderer);
    // Only what another material bound is taken off: the textures of a shader set have to stay.
    for (int stage = stages; stage < applied.stagesInUse; ++stage) {
        renderer->setTexture(stage, nullptr);
        disableStage(*renderer, stage);
    }
    // Fixed-function texturing stops at the first stage whose colour operation is disabled, so
    // this ends the chain behind the bound textures.
    disableStage(*renderer, stages);
    lastAppliedMaterial = this;
    applied = {uvSets, texturesOnly, settings_.lineMode, stages};
    changed_ = false;
    // Reached with true when each pass of the effect has a pixel shader; surface, sampling, stage
    // operations, depth and blending are then not set here.
    if (texturesOnly) return;

    renderer->device().setMaterial(settings_.surface);
    for (int stage = 0; stage < stages; ++stage) applySampling(*renderer, stage, uvSets);
    // This has to follow the disabling above. A material without textures binds no stage, so stage
    // 0 was just disabled; the diffuse setup gives it an operation again and returns 1, and stage
    // 1 becomes the end of the chain.
    disableStage(*renderer, applyStageSetup(*renderer));
    applyDepthAndBlending(*renderer);
}

/// Returns the number of stages that it bound. The bump map goes in front of the environment that it bends.
int Material::bindTextures(RenderDevice& renderer) {
    // Empty slots take no stage, so the stages have no gaps: with textures in just the first and
    // third slots and no bumped environment, the third slot lands on stage 1.
    int stage = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!textures_[slot] || (slot == BumpSlot && hasBumpedEnvironment())) continue;
        if (slot == EnvironmentSlot && hasBumpedEnvironment()) {
            // The bump map is made before bumpTexture is asked for it on the next line.
            textures_[BumpSlot]->makeBumpMap(false, settings_.bumpMapScale);
            renderer.setTexture(stage++, textures_[BumpSlot]->bumpTexture());
        }
        renderer.setTexture(stage++, textures_[slot]->deviceTexture());
    }
    return stage;
}

void Material::applySampling(RenderDevice& renderer, int stage, int uvSets) const {
    // The index is the device stage and not the texture slot; the two differ once a slot is empty
    // or the bump map has moved.
    const auto& [transform, transformInUse, coordinateSet] = stages_[stage];
    // A mesh with fewer than two sets has no set 1, so set 0 stands in: coordinateSet 1 gives 0
    // with uvSets 1, and 1 with uvSets 2.
    renderer.setTextureStageState(stage, StageState::TexCoordIndex,
                                  coordinateSet == 1 && uvSets < 2 ? 0 : coordinateSet);
    renderer.setTextureStageState(stage, StageState::TextureTransformFlags,
                                  transformInUse ? gpu::TextureTransform::Count2 : gpu::TextureTransform::Disable);
    if (transformInUse) renderer.device().setTextureTransform(stage, transform.matrix());
    renderer.setSamplerState(stage, gpu::SamplerState::MinFilter, settings_.minFilter);
    renderer.setSamplerState(stage, gpu::SamplerState::MagFilter, settings_.magFilter);
}

/// Returns the number of stages that it gave an operation.
int Material::applyStageSetup(RenderDevice& renderer) const {
    const auto& operations = settings_.operations;
    int stage = 0;
    // The lambdas share stage by reference and move it on in their last call, so the order in
    // which the cases below call them decides the stage numbers.
    const auto base = [&] {
        setColour(renderer, stage, operations[Colour1], TextureArg::Texture, TextureArg::Diffuse);
        setAlpha(renderer, stage++, operations[Alpha1], TextureArg::Texture, TextureArg::Diffuse);
    };
    // A layer combines colour alone; its stage gets no alpha operation.
    const auto layer = [&](Operation operation, TextureArg over = TextureArg::Current) {
        setColour(renderer, stage, operations[operation], TextureArg::Texture, over);
        renderer.setTextureStageState(stage++, StageState::AlphaOp, TextureOp::Disable);
    };
    // The bump values belong to the stage of the bump map, so they are set before layer moves on
    // to the next one.
    const auto bump = [&](Operation operation) {
        applyBump(renderer, stage);
        layer(operation);
    };

    // Each case must match the order in which bindTextures filled the stages.
    // TextureBumpEnvironment, for example, has the texture on stage 0, the bump map on 1 with
    // Colour3 and the environment on 2 with Colour2, and returns 3.
    switch (stageSetup_) {
    case StageSetup::DiffuseOnly:
        setColour(renderer, stage, TextureOp::SelectArg1, TextureArg::Diffuse, TextureArg::Current);
        setAlpha(renderer, stage++, TextureOp::SelectArg1, TextureArg::Diffuse, TextureArg::Current);
        break;
    case StageSetup::OneTexture: base(); break;
    case StageSetup::TwoTextures: base(), layer(Colour2); break;
    case StageSetup::ThreeTextures: base(), layer(Colour2), layer(Colour3); break;
    case StageSetup::BumpEnvironment:
        bump(Colour2), layer(Colour1, TextureArg::Diffuse);
        // With no base texture the bump map sits on stage 0, and layer has just disabled alpha
        // there, so this has to come afterwards.
        setAlpha(renderer, 0, operations[Alpha1], TextureArg::Diffuse, TextureArg::Texture);
        break;
    case StageSetup::TextureBumpEnvironment: base(), bump(Colour3), layer(Colour2); break;
    case StageSetup::TwoTexturesBumpEnvironment: base(), layer(Colour2), bump(Colour3), layer(Colour4); break;
    }
    return stage;
}

void Material::applyBump(RenderDevice& renderer, int stage) const {
    renderer.setTextureStageState(stage, StageState::BumpEnvMat00, bump_.matrix[0]);
    renderer.setTextureStageState(stage, StageState::BumpEnvMat01, bump_.matrix[1]);
    renderer.setTextureStageState(stage, StageState::BumpEnvMat10, bump_.matrix[2]);
    renderer.setTextureStageState(stage, StageState::BumpEnvMat11, bump_.matrix[3]);
    renderer.setTextureStageState(stage, StageState::BumpEnvLuminanceScale, bump_.luminanceScale);
    renderer.setTextureStageState(stage, StageState::BumpEnvLuminanceOffset, bump_.luminanceOffset);
}

void Material::applyDepthAndBlending(RenderDevice& renderer) const {
    // Without custom values the device's depth state stays as it was found.
    if (depth_.custom) {
        renderer.setDepthBias(depth_.bias);
        renderer.setZWriteEnable(depth_.write != 0);
        renderer.setZEnable(depth_.test != 0);
    }
    renderer.setRenderState(gpu::RenderState::AlphaBlendEnable, settings_.blending);
    // The blend factors have no effect while blending is off, so they are left alone.
    if (!settings_.blending) return;
    renderer.setRenderState(gpu::RenderState::SrcBlend, settings_.sourceBlend);
    renderer.setRenderState(gpu::RenderState::DestBlend, settings_.destinationBlend);
}

// drawGeometry runs once for each pass of a compiled effect, or once in all without one, so it
// must be able to run repeatedly.
void Material::draw(int uvSets, bool refresh, FunctionRef<void()> drawGeometry) {
    if (!RenderDevice::current()) return;
    if (beginEffect(uvSets, refresh)) {
        while (effect_->applyNextPass()) drawGeometry();
        effect_->end();
    } else {
        apply(uvSets);
        drawGeometry();
    }
}

bool Material::beginEffect(int uvSets, bool refresh) {
    if (!effect_ || !effect_->isCompiled()) return false;
    // The material's own states go first, so that what the effect sets up afterwards has the last
    // word.
    applyStates(uvSets, effect_->everyPassHasPixelShader());
    bindEffectTextures();
    for (const EffectValue& value : boundValues_) value.apply();
    effect_->beginForDraw(refresh);
    return true;
}

void Material::bindEffectTextures() const {
    // Filled slots are handed to the effect's texture parameters in turn, without gaps, until
    // either runs out. Unlike in bindTextures, the bump map keeps its place in the slot order.
    size_t parameter = 0;
    for (int slot = 0; slot < SlotCount && parameter < effect_->textureParameterCount(); ++slot) {
        if (!textures_[slot]) continue;
        // A texture in the bump slot for which no bump map exists is passed as it is.
        gpu::Texture* bumpMap = slot == BumpSlot ? textures_[slot]->bumpTexture() : nullptr;
        effect_->setTexture(parameter++, bumpMap ? bumpMap : textures_[slot]->deviceTexture());
    }
}

bool lineModeActive() {
    return applied.lineMode;
}

void resetTextureStages() {
    // There must be a current device here; unlike unbindStages, this does not check for one.
    RenderDevice& renderer = *RenderDevice::current();
    for (int stage = 0; stage < gpu::StageCount; ++stage) {
        // Stage 1 reads the second set of coordinates and the other stages read the first.
        resetCoordinates(renderer, stage, stage == 1 ? 1 : 0);
        disableStage(renderer, stage);
    }
}

void resetMaterialStageCache() {
    // Goes over all stages, and so also takes off textures that applied does not count.
    unbindStages(gpu::StageCount);
}

void unbindMaterialStages() {
    unbindStages(applied.stagesInUse);
}

} // namespace vek
