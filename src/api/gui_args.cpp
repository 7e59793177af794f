/*
 * Reads the arguments of a `gui` call as GUI types and gives an empty result for a bad size, font
 * or image, so that the commands can simply skip their work. `form` yields the number that the
 * command switches compare with. Texts and image tokens go back to the script through methods of
 * their own, because a text needs the toolkit's lock released while Lua stores it.
 */
#include "api/gui_args.h"

#include "gui/toolkit.h"
#include "platform/image/picture_file.h"
#include "render/image_registry.h"
#include "render/render_texture.h"
#include "render/texture_set.h"

#include <algorithm>

namespace vek::api {
namespace {

constexpr int LongestSide = 16384;
/// Far enough for the longest scroll panel, and near enough that the toolkit's sums cannot overflow.
constexpr int FarthestCoordinate = 1 << 20;

} // namespace

int64_t GuiArgs::form() const {
    // Set, Text and one value make (Text, -3), which cannot be confused with the plain (Text, 3)
    // that sets a font.
    return code(1) == GuiCode::Set ? setForm(code(2), count()) : api::form(code(1), count());
}

std::string GuiArgs::text(int index) const {
    // Lua would convert a number to text in place and allocate a string, so it is formatted here
    // instead.
    return type(index) == LUA_TNUMBER ? format(LUA_NUMBER_FMT, number(index)) : std::string(Args::text(index));
}

GuiPoint GuiArgs::point(int first) const {
    const auto coordinate = [&](int i) { return std::clamp(integer(i), -FarthestCoordinate, FarthestCoordinate); };
    return {coordinate(first), coordinate(first + 1)};
}

std::optional<Size> GuiArgs::size(int first) const {
    const int width = integer(first), height = integer(first + 1);
    // The smaller side is checked for a negative and the larger for the limit. 0 and 16384 pass,
    // 16385 gives nothing.
    if (std::min(width, height) < 0 || std::max(width, height) > LongestSide) return {};
    return Size{width, height};
}

std::optional<GuiFont> GuiArgs::font(int first) const {
    if (!GuiFont::isSoundSize(integer(first + 1))) return {};
    return GuiFont{guiFontNumber(text(first)), integer(first + 1)};
}

const Image* GuiArgs::image(int index) const {
    const Image* found = type(index) == LUA_TLIGHTUSERDATA ? ImageRegistry::fromToken(lua_touserdata(state(), index))
                                                           : ImageRegistry::find(text(index));
    return found && found->hasPixels() ? found : nullptr;
}

RenderTexture* GuiArgs::renderTexture(int index) const {
    auto* texture = dynamic_cast<RenderTexture*>(findTextureAnywhere(text(index)));
    return texture && isSensibleImageSize(texture->size().width, texture->size().height) ? texture : nullptr;
}

int GuiArgs::textResult(std::string text) const {
    // The text is this function's own copy, so it stays whole while other threads may take the
    // lock.
    const ToolkitUnlock unlocked;
    return Args::results(text);
}

int GuiArgs::tokenResult(const Image* image) const {
    // A light userdata is a bare pointer: it allocates nothing and keeps no image alive. A missing
    // image arrives as a null pointer, not as nil.
    lua_pushlightuserdata(state(), const_cast<Image*>(image));
    return 1;
}

} // namespace vek::api
