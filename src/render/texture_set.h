#pragma once

#include "render/texture.h"

#include <vector>

namespace vek {

/// Owns textures. All sets stand in one list, in the order of their creation, until their group is deleted.
class TextureSet : public NumberedObject, public ResourceGroupTag, public NamedObject, public RefCounted {
public:
    /// The new set becomes the current one.
    static TextureSet& create(std::string_view name, int group);
    static std::span<const Ref<TextureSet>> all();
    static void deleteGroup(int group);
    static void deleteAll();
    static void onDeviceLostAll();
    static void onDeviceResetAll();

    void addTexture(Texture& texture) { textures_.emplace_back(&texture); }
    /// This may be the end of the texture.
    void removeTexture(const Texture& texture);
    /// The texture of that name, or else the one whose name shares the longest ending with it.
    Texture* findTexture(std::string_view name) const;
    Texture* findTextureById(int id) const { return findById(textures_, id); }
    std::span<const Ref<Texture>> textures() const { return textures_; }

private:
    TextureSet() = default;

    std::vector<Ref<Texture>> textures_;
};

/// The first texture of that name in any set, or else the best ending in the first set that has a match.
Texture* findTextureAnywhere(std::string_view name);
TextureSet* findTextureSetOf(const Texture* texture);

} // namespace vek
