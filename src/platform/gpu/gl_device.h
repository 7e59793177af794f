/*
 * Declares the device that carries out drawing through OpenGL: it makes textures, depth buffers,
 * queries and shaders, chooses what is drawn into, and draws. No setters for pipeline states are
 * declared here, as that half belongs to the base class. What has changed reaches OpenGL through
 * the private send(), as a set of Change bits. The context, render targets, linked programs,
 * texture units and vertex input are each kept in a member of their own.
 */
#pragma once

#include "platform/gpu/program_cache.h"
#include "platform/gpu/recording_device.h"
#include "platform/gpu/render_targets.h"
#include "platform/gpu/texture_units.h"
#include "platform/gpu/vertex_input.h"

namespace vek::gpu {

/// The half of the device that talks to OpenGL.
class GlDevice final : public RecordingDevice {
public:
    GlDevice(std::unique_ptr<Context> context, SDL_Window* window);

    const Capabilities& capabilities() const override { return capabilities_; }
    void leaveThread() override { context_->leave(); }

    void simulate(const Faults& faults) override;
    DeviceStatus status() override;
    bool reset(const PresentParameters& parameters) override;
    bool present(FunctionRef<void(FunctionRef<void()> wait)> blocking) override;
    void finish() override;

    std::unique_ptr<Texture> createTexture(const Picture& picture) override;
    std::unique_ptr<Texture> createRenderTexture(Size size, Format format) override;
    std::unique_ptr<Texture> createRenderCube(int size, Format format) override;
    std::unique_ptr<DepthBuffer> createDepthBuffer(Size size) override;
    std::unique_ptr<OcclusionQuery> createOcclusionQuery() override;
    std::unique_ptr<Shader> createShader(const ShaderSource& source, std::string& errors) override;

    void setRenderTarget(Texture* colour, DepthBuffer* depth, int cubeFace) override;
    void setSecondRenderTarget(Texture* colour) override;
    Size viewport() const override { return targets_.viewport(); }
    void clear(Argb colour, bool depthAndStencil) override;
    void copyBackBuffer(Texture& target) override;

    void draw(Primitive primitive, const Geometry& geometry, int first, int count) override;
    void draw(Primitive primitive, std::span<const TexturedVertex> vertices) override;
    void drawQuads(std::span<const TexturedVertex> vertices) override;

private:
    // These are false when nothing can be drawn.
    bool prepareTarget();
    bool prepareDraw(const VertexLayout& layout);
    // Each bit stands for a part of the pipeline that is sent as a whole. ZFunc and CullMode
    // together, for example, give Depth | Raster, which is 1 | 8 = 9.
    void send(Changes changes);

    // Declared first and so destroyed last: the programs held further down need a living context
    // to delete their OpenGL objects.
    std::unique_ptr<Context> context_;
    Capabilities capabilities_;
    RenderTargets targets_;
    ProgramCache programs_;
    TextureUnits textureUnits_;
    VertexInput vertexInput_;
    VertexLayout layout_;
    Faults faults_;
    bool lost_ = false;
};

} // namespace vek::gpu
