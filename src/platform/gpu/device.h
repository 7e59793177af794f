#pragma once

#include "base/function_ref.h"
#include "base/matrix.h"
#include "platform/gpu/faults.h"
#include "platform/gpu/resources.h"
#include "platform/gpu/states.h"
#include "platform/gpu/vertex.h"

#include <memory>

struct SDL_Window;

namespace vek::gpu {

struct Capabilities {
    int maxSamples = 0;
    int maxAnisotropy = 1;
    int maxTextureSize = 0;
    int renderTargets = 1; ///< how many can be drawn into at once
    bool twoSidedStencil = true;
    bool occlusionQueries = true;

    bool supportsSamples(int count) const { return count > 1 && count <= maxSamples && (count & (count - 1)) == 0; }
};

/// The back buffer. Where the window has another size, presenting scales the picture to fill it.
struct PresentParameters {
    Size size;
    int samples = 0; ///< a wish: the device takes the highest count that it supports up to this one
    bool waitForRefresh = true;
};

enum class DeviceStatus { Ready, Lost, NotReset };
enum class Primitive { Lines, Triangles, TriangleStrip };
enum class IndexType { Bits16, Bits32 };

struct Geometry {
    Buffer* vertices = nullptr;
    VertexLayout layout;
    Buffer* indices = nullptr; ///< null: the vertices are drawn in order
    IndexType indexType = IndexType::Bits16;
};

/// Tells SDL what the device needs of a window. Call it before making one with `SDL_WINDOW_OPENGL`. The window has no
/// say in multisampling, so any sample count can be chosen later, once `capabilities` are known.
void setWindowAttributes();

/// A fixed-function pipeline with optional shaders, on OpenGL 3.3. Left-handed, clockwise triangles in front.
///
/// Setting a state only records it; a draw sends what changed. States, stages and values out of range are ignored.
/// Any thread may use the device and its resources, one at a time: see `leaveThread`.
class Device {
public:
    /// Null on failure. The window outlives the device.
    static std::unique_ptr<Device> create(SDL_Window* window, const PresentParameters& parameters);
    virtual ~Device() = default;

    virtual const Capabilities& capabilities() const = 0;
    /// Lets go of the context, so that another thread can take it with its next call. That thread waits until then.
    /// It costs nothing on a thread that does not hold the context. Inside `present` it takes effect after the wait.
    virtual void leaveThread() = 0;

    virtual void simulate(const Faults& faults) = 0;
    virtual DeviceStatus status() = 0;
    /// Makes the back buffer anew and puts every state back to its default. False when refused.
    virtual bool reset(const PresentParameters& parameters) = 0;
    /// Shows the back buffer. The wait for the display, which touches nothing that other threads can reach, runs
    /// inside `blocking`. False when the device turns out to be lost.
    virtual bool present(FunctionRef<void(FunctionRef<void()> wait)> blocking) = 0;
    /// Waits until all that has been drawn so far is done. The memory of resources that were destroyed while those
    /// drawings still used them is then given back, rather than at the end of the frame.
    virtual void finish() = 0;

    // These give null on failure.
    virtual std::unique_ptr<Texture> createTexture(const Picture& picture) = 0;
    /// One level of zeros that can be drawn into.
    virtual std::unique_ptr<Texture> createRenderTexture(Size size, Format format) = 0;
    /// The same with six square faces.
    virtual std::unique_ptr<Texture> createRenderCube(int size, Format format) = 0;
    virtual std::unique_ptr<DepthBuffer> createDepthBuffer(Size size) = 0;
    virtual std::unique_ptr<OcclusionQuery> createOcclusionQuery() = 0;
    virtual std::unique_ptr<Shader> createShader(const ShaderSource& source, std::string& errors) = 0;

    /// Null for both is the back buffer. The viewport becomes the whole target.
    virtual void setRenderTarget(Texture* colour, DepthBuffer* depth, int cubeFace = 0) = 0;
    /// Where a pixel shader's second colour goes; null for nowhere.
    virtual void setSecondRenderTarget(Texture* colour) = 0;
    virtual Size viewport() const = 0;
    /// To depth 1 and stencil 0, whatever the write masks.
    virtual void clear(Argb colour, bool depthAndStencil) = 0;
    /// Stretches the back buffer over a render texture, without filtering.
    virtual void copyBackBuffer(Texture& target) = 0;

    virtual void setRenderState(RenderState state, StateValue value) = 0;
    virtual void setStageState(int stage, StageState state, StateValue value) = 0;
    virtual void setSamplerState(int sampler, SamplerState state, StateValue value) = 0;
    virtual void setTexture(int sampler, Texture* texture) = 0;
    virtual void setTransform(TransformKind kind, const Matrix4& matrix) = 0;
    virtual void setTextureTransform(int stage, const Matrix4& matrix) = 0;
    virtual void setMaterial(const SurfaceMaterial& material) = 0;
    virtual void setLight(int index, const Light& light) = 0;
    virtual void enableLight(int index, bool enabled) = 0;
    /// Null gives the stage back to the fixed-function pipeline.
    virtual void setShader(ShaderStage stage, Shader* shader) = 0;
    virtual void setShaderConstants(ShaderStage stage, std::span<const Vector4> constants) = 0;

    virtual const Matrix4& transform(TransformKind kind) const = 0;

    /// Notes every state, texture, transform, light, material and shader, for `restoreStates` to bring back.
    /// Pairs may nest. Neither allocates in a steady frame.
    virtual void saveStates() = 0;
    virtual void restoreStates() = 0;
    /// Puts everything that `saveStates` notes back to its default.
    virtual void setDefaultStates() = 0;

    /// `first` and `count` are in indices, or in vertices for geometry without indices.
    virtual void draw(Primitive primitive, const Geometry& geometry, int first, int count) = 0;
    /// Draws vertices that are made anew for each frame.
    virtual void draw(Primitive primitive, std::span<const TexturedVertex> vertices) = 0;
    /// The same for quads of four vertices each, as the triangles (0, 1, 2) and (0, 2, 3).
    virtual void drawQuads(std::span<const TexturedVertex> vertices) = 0;
};

/// Buffers need no device, so that meshes can be made before the window is.
std::unique_ptr<Buffer> createBuffer();

} // namespace vek::gpu
