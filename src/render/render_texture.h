#pragma once

#include "platform/gpu/device.h"
#include "render/render_target.h"
#include "render/texture.h"

#include <optional>

namespace vek {

class Material;
class TextureImage;

/// While this is off, a render texture that ends does not redraw its chained target.
inline bool chainedTargetsOn = true;
/// Set when a preview could not be read back; the dialog thread clears it.
inline bool readBackFailed = false;

/// A texture that can be drawn into. Its picture does not survive a device reset.
class RenderTexture : public Texture, public RenderTarget {
public:
    RenderTexture();
    ~RenderTexture() override;

    /// Becomes the current texture and joins the current set, even if the device refuses: then it cannot be begun.
    void create(std::string_view name, Size size, gpu::Format format);
    /// For a target that scripts never see. Its owner has to look after it when the device is lost.
    void createUnlisted(std::string_view name, Size size, gpu::Format format);
    /// In the display's format, which has no alpha.
    void createEmpty(std::string_view name, Size size) { create(name, size, gpu::Format::X8R8G8B8); }
    Size size() const { return size_; }

    void onDeviceLost() override;
    void onDeviceReset() override;

    /// Whenever this target ends, `target` gets a full-screen quad of `material`. Null ends the chain.
    void chainTo(RenderTexture* target, Material* material);
    /// At most once for each reading of the clock, which is what stops a chain that leads in a circle.
    void runChain();

    /// From now on `previewImage` takes the picture at each end with read-back that finds it marked as changed.
    void openPreview();
    /// Null until `openPreview`. It lives as long as this texture, and turns black when the device is lost.
    TextureImage* previewImage() const { return preview_.get(); }

    /// `path` is a script's path.
    bool savePng(std::string_view path) const;

protected:
    bool isUsable() const override { return deviceTexture() != nullptr; }
    void enter(RenderDevice& renderer) override;
    void finish(bool readBack) override;

    /// Makes what drawing needs besides the device texture, which exists by then.
    virtual void createAttachments(gpu::Device& device);

private:
    bool copyTo(TextureImage& image) const;

    Size size_;
    gpu::Format format_ = gpu::Format::A8R8G8B8;
    std::unique_ptr<gpu::DepthBuffer> depth_;
    std::unique_ptr<TextureImage> preview_;
    Watch<RenderTexture> chainedTarget_;
    Watch<Material> chainMaterial_;
    std::optional<double> chainTime_;
};

} // namespace vek
