#pragma once

#include "base/vector.h"
#include "render/render_target.h"

namespace vek {

class RenderTexture;

/// The window's picture. The render device owns it, and begins and ends it around each frame.
class BackBufferTarget : public RenderTarget {
public:
    explicit BackBufferTarget(Size size) : size_(size) {}

    /// The states that drawing starts from after the device was created or reset.
    void applyDefaultStates();

    /// Sets the device up to count shadow volume faces in the stencil buffer.
    void beginShadowStencil();
    /// Returns whether the volumes must be drawn again, for the other side. Call it with true first.
    bool setShadowStencilSide(bool firstSide);
    void endShadowStencil();

    /// The two targets of the lighting pass, made on first use. Null when that comes while the device is lost.
    RenderTexture* diffuseTarget();
    RenderTexture* specularTarget();
    /// At shut-down.
    static void releaseLightingTargets();

private:
    bool isUsable() const override { return true; }
    void enter(RenderDevice& renderer) override;
    void leave() override;

    Size size_;
};

} // namespace vek
