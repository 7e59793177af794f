/*
 * Turns pictures in main memory into OpenGL textures, and lets them be rewritten, read back,
 * mipmapped and attached to a frame buffer. Both factories check their input, allocate storage for
 * each face and level, and then upload into it. Edits first go through beginEdit(), which binds
 * the texture to a unit set apart for this, and the upload relies on that binding. Pixels take
 * four bytes throughout; the format decides how they are stored and which channels are forced to
 * one.
 */
#include "platform/gpu/gl_texture.h"

#include "platform/gpu/states.h"

#include <algorithm>

namespace vek::gpu {

namespace {

constexpr size_t PixelBytes = 4;
constexpr int CubeFaces = 6;
/// No sampler reads this unit, so editing a texture disturbs none.
constexpr GLenum EditingUnit = GL_TEXTURE0 + SamplerCount;

size_t byteCount(Size size) {
    return size_t(size.width) * size.height * PixelBytes;
}

// Halves each side for every level but never goes below 1: 8x2 is followed by 4x1, 2x1 and 1x1.
Size levelSize(Size size, int level) {
    return {std::max(size.width >> level, 1), std::max(size.height >> level, 1)};
}

// Counts the levels down to 1x1: a longest side of 8 gives 4, and one of 5 gives 3 (5, 2, 1).
int fullChain(Size size) {
    return std::bit_width(unsigned(std::max(size.width, size.height)));
}

// The upload hands OpenGL bare pointers, from which it reads as many bytes as the size implies.
// Each level must therefore have its exact length, and each face the same number of levels.
bool isWhole(const Picture& picture) {
    if (!isPossible(picture.size) || (picture.faces.size() != 1 && !picture.isCube())) return false;
    const int levels = int(picture.faces[0].size());
    if (levels < 1 || levels > fullChain(picture.size)) return false;
    for (const std::vector<Bytes>& face : picture.faces) {
        if (int(face.size()) != levels) return false;
        for (int level = 0; level < levels; ++level)
            if (face[level].size() != byteCount(levelSize(picture.size, level))) return false;
    }
    return true;
}

/// The luminance is unsigned, but shares a texture with the signed offsets.
Bytes withSignedLuminance(ByteView pixels) {
    Bytes converted(pixels.begin(), pixels.end());
    // Byte 2 of each pixel is the luminance. A signed byte reaches 1.0 at 127, so 255 becomes 127
    // and stays full brightness, where unhalved it would read as a negative number.
    for (size_t at = 2; at < converted.size(); at += PixelBytes) converted[at] /= 2;
    return converted;
}

} // namespace

std::unique_ptr<GlTexture> GlTexture::create(Context& context, const Picture& picture) {
    if (!isWhole(picture)) return nullptr;
    auto texture = std::make_unique<GlTexture>(context, picture.size, picture.format, picture.isCube());
    const int levels = int(picture.faces[0].size());
    // The constructor only makes the name; memory is claimed here, so this is where a lack of it
    // shows. On failure the texture deletes itself on return.
    if (!succeeds([&] { texture->allocate(levels); })) return nullptr;
    for (int face = 0; face < int(picture.faces.size()); ++face)
        for (int level = 0; level < levels; ++level)
            texture->upload(face, level, {}, levelSize(picture.size, level), picture.faces[face][level]);
    return texture;
}

std::unique_ptr<GlTexture> GlTexture::createBlank(Context& context, Size size, Format format, bool cube) {
    if (!isPossible(size) || isBump(format)) return nullptr;
    auto texture = std::make_unique<GlTexture>(context, size, format, cube);
    if (!succeeds([&] { texture->allocate(1); })) return nullptr;
    constexpr int StripRows = 64;
    // Fresh storage has undefined contents, so it is cleared in strips with one small buffer
    // instead of a whole blank image. A height of 150 takes strips of 64, 64 and 22 rows, the last
    // using just the front of the buffer.
    const Bytes zeros(byteCount({size.width, StripRows}));
    for (int face = 0; face < (cube ? CubeFaces : 1); ++face)
        for (int row = 0; row < size.height; row += StripRows)
            texture->upload(face, 0, {0, row}, {size.width, std::min(StripRows, size.height - row)}, zeros);
    return texture;
}

GlTexture::GlTexture(Context& context, Size size, Format format, bool cube)
    : object_(context, GlObject::Kind::Texture), size_(size), format_(format), cube_(cube) {}

bool GlTexture::hasAlpha() const {
    using enum Format;
    // Lists the formats without alpha; whatever is not named here counts as having it.
    return !std::ranges::count(std::array{X8R8G8B8, R5G6B5, X1R5G5B5, V8U8, X8L8V8U8}, format_);
}

bool GlTexture::beginEdit() const {
    if (!object_.enter()) return false;
    // The editing unit stays active afterwards, so code that binds a texture for drawing has to
    // select its own unit first.
    glActiveTexture(EditingUnit);
    bind();
    return true;
}

void GlTexture::allocate(int levels) {
    beginEdit();
    // Offsets need signed storage to keep their range of -1 to 1. Without alpha, RGB storage makes
    // the sampler read alpha as 1, whatever the fourth byte holds.
    const GLint stored = isBump(format_) ? GL_RGBA8_SNORM : hasAlpha() ? GL_RGBA8 : GL_RGB8;
    // OpenGL expects a far longer chain by default, and would treat a texture with fewer levels as
    // incomplete when sampling with mipmaps.
    glTexParameteri(target(), GL_TEXTURE_MAX_LEVEL, levels - 1);
    // V8U8 has no luminance, so it reads as full. The signed storage always has an alpha channel,
    // which the next line likewise sets to one for formats without it.
    if (format_ == Format::V8U8) glTexParameteri(target(), GL_TEXTURE_SWIZZLE_B, GL_ONE);
    if (isBump(format_) && !hasAlpha()) glTexParameteri(target(), GL_TEXTURE_SWIZZLE_A, GL_ONE);
    for (int face = 0; face < (cube_ ? CubeFaces : 1); ++face)
        for (int level = 0; level < levels; ++level) {
            const auto [width, height] = levelSize(size_, level);
            glTexImage2D(faceTarget(face), level, stored, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
}

// Needs the texture bound by beginEdit() and `pixels` to match `size`; neither is checked here.
void GlTexture::upload(int face, int level, Point at, Size size, ByteView pixels) {
    const Bytes converted = format_ == Format::X8L8V8U8 ? withSignedLuminance(pixels) : Bytes();
    const bool bump = isBump(format_);
    // Bump pixels lie as u, v, luminance and q, which are to arrive as red, green, blue and alpha;
    // other pixels lie with blue first.
    glTexSubImage2D(faceTarget(face), level, at.x, at.y, size.width, size.height, bump ? GL_RGBA : GL_BGRA,
                    bump ? GL_BYTE : GL_UNSIGNED_BYTE, converted.empty() ? pixels.data() : converted.data());
}

void GlTexture::write(ByteView pixels) {
    write({}, size_, pixels);
}

void GlTexture::write(Point at, Size size, ByteView pixels) {
    // Subtracting from the texture's size cannot overflow as adding a large `size` to `at` could.
    // In a texture 256 wide, a write at x = 200 may be up to 56 wide.
    const bool inside =
        at.x >= 0 && at.y >= 0 && size.width <= size_.width - at.x && size.height <= size_.height - at.y;
    // Writes that do not fit, and writes to a cube, are dropped silently. Just the largest level
    // changes; smaller ones keep their old contents until generateMipmaps().
    if (!cube_ && inside && pixels.size() == byteCount(size) && beginEdit()) upload(0, 0, at, size, pixels);
}

// Gives the largest level in the byte order that write() takes, or nothing for cubes, bump formats
// and a texture whose context is gone.
Bytes GlTexture::read() {
    if (cube_ || isBump(format_) || !beginEdit()) return {};
    Bytes pixels(byteCount(size_));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void GlTexture::generateMipmaps() {
    if (!beginEdit()) return;
    // Has to come before generating, which stops at this level; a blank texture starts with 0 and
    // would get no smaller levels. A size of 256x64 gives 9 levels, so the last is 8.
    glTexParameteri(target(), GL_TEXTURE_MAX_LEVEL, fullChain(size_) - 1);
    glGenerateMipmap(target());
}

// Does not enter the context, so the caller must have it current with the frame buffer bound.
void GlTexture::attach(GLenum attachment, int face) const {
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, faceTarget(face), object_.name(), 0);
}

} // namespace vek::gpu
