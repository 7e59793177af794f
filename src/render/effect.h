#pragma once

#include "base/bytes.h"
#include "base/matrix.h"
#include "base/object.h"
#include "render/effect_parameter.h"
#include "render/effect_semantics.h"

#include <memory>

namespace vek {

namespace fx {
class Program;
}
class Texture;

/// A compiled effect file, bound to the engine. Parameters with a known semantic get their values at each draw; the
/// other numeric ones are published in `effectParameterTable`. An effect holds nothing that a device reset takes away.
///
/// A draw is `updateSemantics` (or `beginForDraw`), the geometry once after each true from `applyNextPass`, then `end`.
class Effect : public RefCounted, public NamedObject {
public:
    /// When the shaders are translated, which is the costly part of compiling.
    enum class Translation { AtOnce, OnFirstDraw };

    /// A new effect, owned by the program-wide list. It can be found by name even if it then fails to compile.
    static Effect& create();
    static Effect* find(std::string_view name);
    static void deleteAll();

    ~Effect() override;

    /// On failure the reason goes to standard error, and every operation on the effect does nothing.
    bool compile(std::string_view name, ByteView data, Translation translation = Translation::AtOnce);
    bool isCompiled() const { return program_ != nullptr; }
    bool everyPassHasPixelShader() const;

    /// The index in `effectParameterTable`, or -1.
    int findParameter(std::string_view name) const;
    int firstParameterIndex() const { return firstParameterIndex_; }

    /// The texture parameters that a material fills from its slots, in the order of their declaration.
    size_t textureParameterCount() const { return textureParameters_.size(); }
    void setTexture(size_t textureParameter, gpu::Texture* texture);

    /// `updateSemantics` with the device's world transform.
    void beginForDraw(bool refresh);
    /// Begins the technique. Without `refresh` the semantics keep their values, as for the later parts of one mesh.
    void updateSemantics(bool refresh, const Matrix4& world);
    /// Moves on to another object inside a pass. Only the world, world-view-projection and light position follow.
    void setWorld(const Matrix4& world);
    bool applyNextPass();
    /// Puts back every state that the passes changed.
    void end();

private:
    friend class EffectHolder;
    friend class EffectParameter;

    struct SemanticBinding {
        fx::Parameter parameter;
        Semantic semantic;
    };
    /// A texture that an annotation names.
    struct NamedTexture {
        fx::Parameter parameter;
        Ref<Texture> texture;

        void bind() const;
    };

    Effect();
    void prepare(fx::Parameter parameter);
    void bindNamedTexture(fx::Parameter parameter);
    void commit();

    std::unique_ptr<fx::Program> program_;
    int firstParameterIndex_ = 0;
    int parameterCount_ = 0;
    std::vector<fx::Parameter> textureParameters_;
    std::vector<NamedTexture> namedTextures_;
    std::vector<SemanticBinding> semanticBindings_;
    SemanticMatrices matrices_;
    int holders_ = 0; ///< counts those that were destroyed too
};

/// How materials and shader sets keep an effect. An effect is unloaded when its last holder takes another one or none;
/// a holder that is merely destroyed leaves it loaded until shut-down.
class EffectHolder {
public:
    EffectHolder() = default;
    EffectHolder(const EffectHolder& other) { *this = other; }
    EffectHolder& operator=(const EffectHolder& other) { return *this = other.get(); }
    EffectHolder& operator=(Effect* effect);

    Effect* get() const { return effect_.get(); }
    Effect* operator->() const { return get(); }
    explicit operator bool() const { return bool(effect_); }

private:
    Watch<Effect> effect_;
};

} // namespace vek
