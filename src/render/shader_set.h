#pragma once

#include "base/stream_object.h"
#include "render/effect.h"

namespace vek {

/// The effect and the textures of the two-target lighting pass. Only the effect at row 0, column 0 is ever drawn with;
/// the other entries of both tables are just kept for the record.
class ShaderSet : public RefCounted, public NamedStreamObject, public NumberedObject {
public:
    static constexpr int TextureCount = 8;
    static constexpr int TableSize = 3;

    /// A new, empty set, owned by the program-wide list.
    static ShaderSet& create();
    static ShaderSet* find(std::string_view name);
    static void deleteAll();

    ~ShaderSet() override;

    bool read(ChunkFile& file) override;
    bool write(ChunkFile& file) override;

    Effect* effect(int row, int column) const { return effects_[row * TableSize + column].get(); }
    /// Binds the textures that are present to the stages from 0 up.
    void bindTextures() const;

private:
    ShaderSet();

    std::array<Ref<Texture>, TextureCount> textures_;
    std::array<EffectHolder, 2 * TableSize * TableSize> effects_; ///< both tables, row by row
};

} // namespace vek
