#include "platform/font/typeface.h"

#include "base/scoped.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/tttables.h>

#include <algorithm>

namespace vek {

namespace {

constexpr int DefaultHeight = 16;
constexpr int Subpixels = 64;

struct FontFile {
    std::string path;
    int index = 0;
};

/// The system's font configuration, read on first use. It is our own rather than the library's global one, so that it
/// can be freed at exit without disturbing the toolkit, which uses that one.
FcConfig* fontConfiguration() {
    static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> configuration(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    return configuration.get();
}

FontFile findFontFile(const std::string& family) {
    FcConfig* configuration = fontConfiguration();
    if (!configuration) return {};
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                                       FC_WEIGHT_REGULAR, FC_OUTLINE, FcTypeBool, FcTrue, nullptr);
    if (!wanted) return {};
    FcConfigSubstitute(configuration, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* match = FcFontMatch(configuration, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) return {};
    const ScopeExit destroy([&] { FcPatternDestroy(match); });

    FcChar8* path;
    if (FcPatternGetString(match, FC_FILE, 0, &path) != FcResultMatch) return {};
    FontFile file = {reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
    return file;
}

/// In font units, both positive.
struct LineExtent {
    long ascent, descent;
};

LineExtent lineExtent(FT_Face face) {
    const auto* table = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (table && table->usWinAscent > 0) return {table->usWinAscent, table->usWinDescent};
    return {face->ascender, -face->descender};
}

} // namespace

std::unique_ptr<Typeface> Typeface::open(const std::string& family, int height) {
    if (height < -MaxHeight || height > MaxHeight) return nullptr;
    const FontFile file = findFontFile(family);
    std::unique_ptr<Typeface> typeface(new Typeface);
    if (FT_Init_FreeType(&typeface->library_) != 0 ||
        FT_New_Face(typeface->library_, file.path.c_str(), file.index, &typeface->face_) != 0 ||
        !typeface->setHeight(height != 0 ? height : DefaultHeight))
        return nullptr;
    return typeface;
}

Typeface::~Typeface() {
    FT_Done_FreeType(library_);
}

bool Typeface::setHeight(int height) {
    if (!FT_IS_SCALABLE(face_)) return false;
    const LineExtent line = lineExtent(face_);
    const long em = height < 0 ? -height : FT_MulDiv(height, face_->units_per_EM, line.ascent + line.descent);
    ascent_ = int(FT_MulDiv(line.ascent, em, face_->units_per_EM));
    return FT_Set_Pixel_Sizes(face_, 0, FT_UInt(em)) == 0;
}

GlyphMetrics Typeface::metrics(char32_t character) {
    if (FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlotRec& glyph = *face_->glyph;
    return {glyph.bitmap_left,
            ascent_ - glyph.bitmap_top,
            {int(glyph.bitmap.width), int(glyph.bitmap.rows)},
            int(glyph.advance.x + Subpixels / 2) / Subpixels};
}

Bytes Typeface::coverage(char32_t character) {
    const Size size = metrics(character).size;
    Bytes pixels(size_t(size.width) * size.height);
    if (pixels.empty() || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return pixels;
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    for (int y = 0; y < std::min(size.height, int(bitmap.rows)); ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, std::min(size.width, int(bitmap.width)), &pixels[y * size.width]);
    return pixels;
}

} // namespace vek
