#pragma once

#include "platform/gpu/device.h"
#include "platform/gpu/gl_object.h"

#include <optional>

namespace vek::gpu {

/// Keeps its data, so that it can be made before a device and serve one after another.
class GlBuffer final : public Buffer {
public:
    void write(ByteView data) override;

    size_t size() const { return data_.size(); }
    /// Whether the device has the data as it is now.
    bool isUploaded() const { return uploaded_ && object_; }
    /// Binds it, and sends the data where needed.
    void bind(Context& context, GLenum target);

    /// A bound for the indices from `first` on that is below `limit`, or -1 when one of them is not.
    int highestIndex(IndexType type, size_t first, size_t count, size_t limit);

private:
    uint32_t scan(IndexType type, size_t first, size_t count) const;

    Bytes data_;
    GlObject object_;
    bool uploaded_ = false;
    std::optional<IndexType> scannedAs_;
    uint32_t highest_ = 0; ///< of the whole buffer, once it is scanned
};

constexpr size_t indexBytes(IndexType type) {
    return type == IndexType::Bits16 ? 2 : 4;
}

} // namespace vek::gpu
