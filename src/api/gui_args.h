#pragma once

#include "api/codes.h"
#include "gui/gui_element.h"
#include "script/args.h"

#include <optional>

namespace vek::api {

/// A command with its number of arguments, the code included: what the parts of `gui` switch on.
constexpr int64_t form(GuiCode code, int count) {
    return int64_t(count) << 32 | uint32_t(code);
}

/// The same for `GuiCode::Set`, whose second argument says what to set.
constexpr int64_t setForm(GuiCode what, int count) {
    return form(what, -count);
}

/// The arguments of a `gui` call, for use under the toolkit's lock. Nothing here allocates in Lua while that is
/// held, since an allocation may run finalisers, which are scripts.
class GuiArgs : private Args {
public:
    explicit GuiArgs(Args args) : Args(args) {}

    using Args::bits, Args::flag, Args::integer, Args::number, Args::rgb, Args::type, Args::vector2;

    int64_t form() const;
    GuiCode code(int index) const { return Args::code<GuiCode>(index); }
    std::string text(int index) const;
    GuiPoint point(int first) const;

    // These give nothing for what is absurd or missing.
    std::optional<Size> size(int first) const;
    std::optional<GuiFont> font(int first) const;
    /// By its name, or the longest ending that it shares with one, or by the token that `GuiCode::Image` gave. Games
    /// name their dialog images by the end of the path they were loaded from.
    const Image* image(int index) const;
    GuiSkin skin(int first) const { return {image(first), image(first + 1), image(first + 2)}; }
    RenderTexture* renderTexture(int index) const;

    template <class... Values>
    requires(std::is_arithmetic_v<Values>&&...) int results(Values... values) const { return Args::results(values...); }
    int textResult(std::string text) const;
    int tokenResult(const Image* image) const;
};

} // namespace vek::api
