/*
 * Keeps the sets in one list of counted references, and runs lookups and device notices over it in
 * order of creation. A new set is also selected as current, which is where textures created
 * afterwards join. Deleting a group drops only the list's references.
 */
#include "render/texture_set.h"

#include "script/current_state.h"

#include <algorithm>

namespace vek {
namespace {

std::vector<Ref<TextureSet>> allSets;

// The operation may be virtual and reaches the override. It must not add or remove sets or
// textures, since that would invalidate the loops.
void forEveryTexture(void (Texture::*operation)()) {
    for (const Ref<TextureSet>& set : allSets)
        for (const Ref<Texture>& texture : set->textures()) (*texture.*operation)();
}

} // namespace

TextureSet& TextureSet::create(std::string_view name, int group) {
    // The set has its own allocation, so the returned reference survives growth of the list.
    TextureSet& set = *allSets.emplace_back(new TextureSet);
    set.setName(name);
    set.setGroup(group);
    CurrentState::setTextureSet(&set);
    return set;
}

std::span<const Ref<TextureSet>> TextureSet::all() {
    return allSets;
}

void TextureSet::deleteGroup(int group) {
    std::erase_if(allSets, [&](const Ref<TextureSet>& set) { return set->group() == group; });
}

void TextureSet::deleteAll() {
    allSets.clear();
}

void TextureSet::onDeviceLostAll() {
    forEveryTexture(&Texture::onDeviceLost);
}

void TextureSet::onDeviceResetAll() {
    forEveryTexture(&Texture::onDeviceReset);
}

void TextureSet::removeTexture(const Texture& texture) {
    // Takes out one entry; `addTexture` does not check for duplicates, so a texture added twice
    // stays once.
    const auto entry = std::find(textures_.begin(), textures_.end(), &texture);
    if (entry != textures_.end()) textures_.erase(entry);
}

Texture* TextureSet::findTexture(std::string_view name) const {
    Texture* exact = findByName(textures_, name);
    return exact ? exact : findByEnding(textures_, name);
}

Texture* findTextureAnywhere(std::string_view name) {
    for (const Ref<TextureSet>& set : allSets)
        if (Texture* texture = findByName(set->textures(), name)) return texture;
    // A second pass, so that an exact name in a later set beats a mere ending in an earlier one.
    for (const Ref<TextureSet>& set : allSets)
        if (Texture* texture = findByEnding(set->textures(), name)) return texture;
    return nullptr;
}

TextureSet* findTextureSetOf(const Texture* texture) {
    for (const Ref<TextureSet>& set : allSets)
        if (texture && set->findTextureById(texture->id())) return set.get();
    return nullptr;
}

} // namespace vek
