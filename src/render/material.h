#pragma once

#include "base/function_ref.h"
#include "base/stream_object.h"
#include "base/transform.h"
#include "platform/gpu/states.h"
#include "render/effect.h"
#include "render/texture.h"

#include <array>
#include <optional>
#include <vector>

namespace vek {

class Material;
class RenderDevice;
class Trail;
class TrailList;

/// While this is off, `Material::apply` does nothing and meshes are drawn with the material applied last.
inline bool materialsApplied = true;
/// While this is on, meshes are drawn with the linked material of their material.
inline bool linkedMaterialPass = false;
/// The material whose states are on the device. Empty it after changing one of those states by other means.
inline Watch<Material> lastAppliedMaterial;

/// How geometry is drawn: colours, up to eight textures and the way they combine, blending, depth, and an effect.
///
/// A change takes effect at the next draw, with one exception. The way the textures combine (the stage setup) is only
/// chosen anew by `disable`, by `stageOfSlot` and by reading. Numbers from scripts and files are kept as they came.
class Material : public NumberedObject, public RefCounted, public EnableFlag, public NamedStreamObject {
public:
    static constexpr int SlotCount = gpu::StageCount;
    /// The slots with a meaning of their own.
    enum Slot { BaseSlot, SecondSlot, EnvironmentSlot, BumpSlot };
    /// The texture operations in the order of the record. The reserved ones are only stored.
    enum Operation { Colour1, Alpha1, Colour2, Colour3, Colour4, Reserved2, Reserved3, Reserved4, Reserved5 };

    /// The settings that need no more care than being stored. All of them go into a copy.
    struct Settings {
        gpu::SurfaceMaterial surface{
            .diffuse = {1, 1, 1, 1}, .ambient = {1, 1, 1, 1}, .specular = {0, 0, 0, 1}, .power = 1};
        int reserved1 = 0;
        /// Indexed by `Operation`.
        std::array<gpu::TextureOp, 9> operations{gpu::TextureOp::Add, gpu::TextureOp::Modulate, gpu::TextureOp::Add,
                                                 gpu::TextureOp::Modulate, gpu::TextureOp::Modulate};
        gpu::Blend sourceBlend = gpu::Blend::SrcColour, destinationBlend = gpu::Blend::DestColour;
        bool blending = false;
        float bumpMapScale = 1;
        gpu::Filter minFilter = gpu::Filter::Linear, magFilter = gpu::Filter::Linear;
        int anisotropy = 1; ///< only stored
        bool lineMode = false;
    };

    /// Replaces the device's depth states while `custom` is set.
    struct Depth {
        bool custom = false;
        int write = 1, test = 1;
        uint32_t bias = 0; ///< the bits of a float
    };

    Material();
    ~Material() override;

    const Settings& settings() const { return settings_; }
    /// For changes made at once; the reference is not to be kept.
    Settings& editSettings();
    /// The same, and switches the custom depth states on.
    Depth& editDepth();
    const Colour& diffuseColour() const { return settings_.surface.diffuse; }
    bool isBlended() const { return settings_.blending; }

    /// Slots run from 0 to 7.
    Texture* texture(int slot) const { return textures_[slot].get(); }
    void setTexture(int slot, Texture* texture);
    /// The device stage that a slot's texture occupies.
    int stageOfSlot(int slot);
    /// A slot out of range changes nothing.
    void setCoordinateSet(int slot, int set);
    /// The matrix functions work on this in place; `setTextureTransform` then commits it.
    Transform& stageTransform(int stage) { return stages_[stage].transform; }
    const Transform& stageTransform(int stage) const { return stages_[stage].transform; }
    void setTextureTransform(int slot, const Transform& transform);
    /// Ends an edit: the stage setup follows the textures.
    void disable() override;
    /// The first call also switches blending on when the base texture has alpha.
    void computeStageSetup();

    Effect* effect() const { return effect_.get(); }
    void setEffect(Effect* effect);
    /// The position of this material's own value for a parameter of its effect; nothing if there is no such parameter.
    std::optional<int> bindParameter(std::string_view name);
    /// The parameter takes the first 1, 4 or 16 numbers. An unknown position changes nothing.
    void setBoundValue(int position, const EffectValue::Components& numbers);

    void setLinkedMaterial(Material* material);
    /// Looks up the name of the linked material that the record gave.
    void resolveLink(FunctionRef<Material*(std::string_view name)> findMaterial);
    /// What meshes are drawn with at present: this material, or its linked one during a linked-material pass.
    Material& effective() { return linkedMaterialPass && linked_ ? *linked_ : *this; }
    /// The material for the next subset of a mesh.
    Material* nextMaterial() const { return next_.get(); }
    void setNextMaterial(Material* material) { next_ = material; }
    /// Where a camera last put this material among those that it draws.
    size_t& drawListIndex() { return drawListIndex_; }

    /// Sets the fixed-function states, for geometry with that many sets of texture coordinates.
    void apply(int uvSets);
    /// Runs `drawGeometry` in each pass of the effect, or once after `apply` if there is no effect that works.
    /// `refresh` may be false when nothing that the effect's semantics read has changed since the last draw.
    void draw(int uvSets, bool refresh, FunctionRef<void()> drawGeometry);

    /// The first segment makes the trail, in the given list; without a list it is dropped.
    void addTrailSegment(TrailList* list, Vector3 first, Vector3 second, Argb colour, float v);
    /// Null before the first segment.
    Trail* trail() const { return trail_.get(); }
    void deleteTrail();
    /// After a device reset the trail starts again from nothing.
    void restoreTrail();
    float trailFadeRate() const { return trailFadeRate_; }
    void setTrailFadeRate(float perSecond) { trailFadeRate_ = perSecond; }

    /// Leaves out the name, the link, the depth states, the bump matrix and luminance, and the trail.
    void copyFrom(const Material& other);
    bool read(ChunkFile& file) override;
    bool write(ChunkFile& file) override;

private:
    enum class StageSetup {
        DiffuseOnly,
        OneTexture,
        TwoTextures,
        ThreeTextures,
        BumpEnvironment,
        TextureBumpEnvironment,
        TwoTexturesBumpEnvironment,
    };

    struct Stage {
        Transform transform;
        bool transformInUse = false;
        int coordinateSet = 0;

        void setTransform(const Transform& value);
    };

    /// Lies in memory as in the record.
    struct Bump {
        float luminanceScale = 1, luminanceOffset = 0;
        std::array<float, 4> matrix{1, 0, 0, 1};
    };

    bool hasBumpedEnvironment() const { return textures_[EnvironmentSlot] && textures_[BumpSlot]; }
    StageSetup chooseStageSetup() const;
    void applyStates(int uvSets, bool texturesOnly);
    int bindTextures(RenderDevice& renderer);
    void applySampling(RenderDevice& renderer, int stage, int uvSets) const;
    int applyStageSetup(RenderDevice& renderer) const;
    void applyBump(RenderDevice& renderer, int stage) const;
    void applyDepthAndBlending(RenderDevice& renderer) const;
    bool beginEffect(int uvSets, bool refresh);
    void bindEffectTextures() const;

    Settings settings_;
    Depth depth_;
    Bump bump_;
    std::array<Ref<Texture>, SlotCount> textures_;
    std::array<Stage, gpu::StageCount> stages_;
    StageSetup stageSetup_ = StageSetup::DiffuseOnly;
    bool stageSetupDirty_ = false;
    bool alphaCheckPending_ = true;
    bool changed_ = true; ///< since it was last applied

    EffectHolder effect_;
    std::vector<EffectValue> boundValues_;

    Watch<Material> linked_ = this;
    std::optional<std::string> linkName_; ///< from the record, until it is resolved
    Watch<Material> next_;
    size_t drawListIndex_ = 0;

    std::unique_ptr<Trail> trail_;
    float trailFadeRate_ = 1;
};

/// Whether the material applied last draws meshes as lines.
bool lineModeActive();
/// Gives the stages the states that materials start from. Once, after the device was created.
void resetTextureStages();
/// Unbinds the textures of all stages and forgets the material applied last.
void resetMaterialStageCache();
/// The same for the stages that the last material used.
void unbindMaterialStages();

} // namespace vek
