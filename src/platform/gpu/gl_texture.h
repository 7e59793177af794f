#pragma once

#include "platform/gpu/gl_object.h"
#include "platform/gpu/resources.h"

namespace vek::gpu {

/// Rows lie from the top in every texture, also in one that was drawn into.
class GlTexture final : public Texture {
public:
    // These give null on failure.
    static std::unique_ptr<GlTexture> create(Context& context, const Picture& picture);
    static std::unique_ptr<GlTexture> createBlank(Context& context, Size size, Format format, bool cube);

    GlTexture(Context& context, Size size, Format format, bool cube);

    Format format() const override { return format_; }
    Size size() const override { return size_; }
    bool isCube() const override { return cube_; }
    void write(ByteView pixels) override;
    void write(Point at, Size size, ByteView pixels) override;
    Bytes read() override;
    void generateMipmaps() override;

    bool hasAlpha() const;
    /// Binds it to the active texture unit.
    void bind() const { glBindTexture(target(), object_.name()); }
    /// Attaches a face to the frame buffer that is being drawn into.
    void attach(GLenum attachment, int face) const;

private:
    GLenum target() const { return cube_ ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }
    GLenum faceTarget(int face) const { return cube_ ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D; }
    bool beginEdit() const;
    void allocate(int levels);
    void upload(int face, int level, Point at, Size size, ByteView pixels);

    GlObject object_;
    Size size_;
    Format format_;
    bool cube_;
};

} // namespace vek::gpu
