#include "platform/font/typeface.h"

#include "base/scoped.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftsizes.h>
#include <freetype/tttables.h>

#include <algorithm>
#include <map>

namespace vek {

/// An open font file. Its heights are sizes of the library's face, and only one of them is active at a time.
struct FaceFile {
    std::shared_ptr<FT_LibraryRec_> library; ///< outlives the face
    FT_Face face = nullptr;

    ~FaceFile() {
        if (face) FT_Done_Face(face);
    }
};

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

FontFile matchFontFile(const std::string& family) {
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

/// Fonts that were given back are opened again, so the system is asked once for each family.
const FontFile& findFontFile(const std::string& family) {
    static std::map<std::string, FontFile> found;
    const auto known = found.find(family);
    return known != found.end() ? known->second : found.emplace(family, matchFontFile(family)).first->second;
}

/// One for every open file, and closed after the last of them.
std::shared_ptr<FT_LibraryRec_> sharedLibrary() {
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto library = shared.lock()) return library;
    FT_Library made;
    if (FT_Init_FreeType(&made) != 0) return nullptr;
    std::shared_ptr<FT_LibraryRec_> library(made, FT_Done_FreeType);
    shared = library;
    return library;
}

/// A file is opened once for all the heights that are drawn from it, and closed with the last of them.
std::shared_ptr<FaceFile> openFile(const FontFile& file) {
    static std::map<std::pair<std::string, int>, std::weak_ptr<FaceFile>> files;
    std::weak_ptr<FaceFile>& known = files[{file.path, file.index}];
    if (auto open = known.lock()) return open;
    auto opened = std::make_shared<FaceFile>();
    opened->library = sharedLibrary();
    if (!opened->library || FT_New_Face(opened->library.get(), file.path.c_str(), file.index, &opened->face) != 0) {
        opened->face = nullptr;
        return nullptr;
    }
    known = opened;
    return opened;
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
    std::shared_ptr<FaceFile> file = openFile(findFontFile(family));
    if (!file || !FT_IS_SCALABLE(file->face)) return nullptr;
    std::unique_ptr<Typeface> typeface(new Typeface(std::move(file)));
    if (!typeface->setHeight(height != 0 ? height : DefaultHeight)) return nullptr;
    return typeface;
}

Typeface::~Typeface() {
    if (size_) FT_Done_Size(size_);
}

bool Typeface::setHeight(int height) {
    FT_Face face = file_->face;
    if (FT_New_Size(face, &size_) != 0) {
        size_ = nullptr;
        return false;
    }
    activate();
    const LineExtent line = lineExtent(face);
    const long em = height < 0 ? -height : FT_MulDiv(height, face->units_per_EM, line.ascent + line.descent);
    ascent_ = int(FT_MulDiv(line.ascent, em, face->units_per_EM));
    return FT_Set_Pixel_Sizes(face, 0, FT_UInt(em)) == 0;
}

void Typeface::activate() {
    if (file_->face->size != size_) FT_Activate_Size(size_);
}

GlyphMetrics Typeface::metrics(char32_t character) {
    activate();
    FT_Face face = file_->face;
    if (FT_Load_Char(face, character, FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlotRec& glyph = *face->glyph;
    return {glyph.bitmap_left,
            ascent_ - glyph.bitmap_top,
            {int(glyph.bitmap.width), int(glyph.bitmap.rows)},
            int(glyph.advance.x + Subpixels / 2) / Subpixels};
}

Bytes Typeface::coverage(char32_t character) {
    const Size size = metrics(character).size;
    Bytes pixels(size_t(size.width) * size.height);
    if (pixels.empty() || FT_Render_Glyph(file_->face->glyph, FT_RENDER_MODE_NORMAL) != 0) return pixels;
    const FT_Bitmap& bitmap = file_->face->glyph->bitmap;
    for (int y = 0; y < std::min(size.height, int(bitmap.rows)); ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, std::min(size.width, int(bitmap.width)), &pixels[y * size.width]);
    return pixels;
}

} // namespace vek
