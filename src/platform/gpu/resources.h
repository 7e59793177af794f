// What the device draws with. A resource may outlive its device, and may be destroyed while it is bound.
#pragma once

#include "base/watch.h"
#include "platform/gpu/picture.h"

#include <string>

namespace vek::gpu {

class Texture : public Watchable {
public:
    virtual Format format() const = 0;
    virtual Size size() const = 0;
    virtual bool isCube() const = 0;

    /// Replaces the largest level of a flat texture. Pixels are laid out as in `Picture`.
    virtual void write(ByteView pixels) = 0;
    /// Replaces a rectangle of the largest level of a flat texture, which must lie inside it; the pixels are its rows.
    virtual void write(Point at, Size size, ByteView pixels) = 0;
    /// The largest level of a flat texture, laid out as in `Picture`; empty when it cannot be read.
    virtual Bytes read() = 0;
    /// Fills the whole mipmap chain from the largest level.
    virtual void generateMipmaps() = 0;
};

/// 24 bits of depth and 8 of stencil.
class DepthBuffer : public Watchable {};

/// Vertices or indices. Making one and writing to it are cheap; the data reaches the device when it is drawn.
class Buffer : public Watchable {
public:
    /// Replaces the contents and the size.
    virtual void write(ByteView data) = 0;
};

/// Counts the pixels that pass the depth and stencil tests.
class OcclusionQuery {
public:
    virtual ~OcclusionQuery() = default;
    virtual void begin() = 0;
    /// Waits for the count.
    virtual int end() = 0;
};

enum class ShaderStage { Vertex, Pixel };

/// One programmable stage, as GLSL 3.30 without its version line. It pairs with any shader of the other stage, and
/// with the fixed-function one, because all of them keep these names:
///
/// - The entry point is `void shade()`. The device adds `main`, which converts the position to the target's
///   orientation and depth range, and applies fog and the alpha test to the first colour.
/// - Every input and output is a `vec4` named after its semantic, declared on a line of its own. Vertex inputs are
///   `in vec4 a_POSITION0`, `a_NORMAL0`, `a_COLOR0`, `a_TEXCOORD0` and so on; one that the vertices lack reads as
///   (0, 0, 0, 1), or white for `a_COLOR0`. Values between the stages are `v_COLOR0`, `v_TEXCOORD3`, `v_FOG0` and so
///   on; one that the vertex stage does not write reads as (0, 0, 0, 1). Pixel outputs are `o_COLOR0` and `o_COLOR1`.
/// - A vertex shader writes `gl_Position` with y up and depth from 0 to w.
/// - A pixel shader may read `vec2 pixelPosition()`, whole numbers from the top left, and `bool facesViewer()`.
/// - Constants are `uniform vec4 vs_constants[N]` or `ps_constants[N]`. Sampler n is `sampler2D` or `samplerCube`
///   `ps_samplerN`, and reads the texture and the sampler states of that number. Texture (0, 0) is the top left.
/// - For the bump instructions, stage n's states are `uniform vec4 bumpMatrixN` (00, 01, 10, 11) and
///   `uniform vec2 bumpLuminanceN` (scale, offset).
struct ShaderSource {
    ShaderStage stage = ShaderStage::Vertex;
    std::string glsl;
    bool fixedFog = true; ///< false for a pixel shader that makes its own fog
};

class Shader : public Watchable {};

} // namespace vek::gpu
