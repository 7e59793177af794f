#include "platform/image/png_data.h"

#include <array>
#include <zlib.h>

namespace vek {

namespace {

constexpr size_t SignatureLength = 8, HeaderLength = 8, CheckLength = 4; ///< a chunk's length and type, its check

uint32_t readBigEndian(ByteView bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

/// Counts what the image data inflates to, and throws it away.
class InflatedCount {
public:
    InflatedCount() { inflateInit(&stream_); }
    InflatedCount(const InflatedCount&) = delete;
    ~InflatedCount() { inflateEnd(&stream_); }

    size_t bytes() const { return stream_.total_out; }

    void add(ByteView data) {
        stream_.next_in = const_cast<uint8_t*>(data.data());
        stream_.avail_in = uInt(data.size());
        while (!ended_ && stream_.avail_in > 0) {
            stream_.next_out = scratch_.data();
            stream_.avail_out = uInt(scratch_.size());
            const int result = inflate(&stream_, Z_NO_FLUSH);
            ended_ = result != Z_OK;
        }
    }

private:
    z_stream stream_ = {};
    bool ended_ = false;
    std::array<uint8_t, 16'384> scratch_;
};

} // namespace

bool holdsPngData(ByteView png, size_t length) {
    InflatedCount inflated;
    // Decoders take a chunk whose header is there, however little of the rest follows.
    for (ByteView rest = png.subspan(std::min(png.size(), SignatureLength)); rest.size() >= HeaderLength;) {
        const uint32_t dataLength = readBigEndian(rest);
        const std::string_view type = asText(rest.subspan(4, 4));
        if (type == "IEND") break;
        if (uint64_t(dataLength) + CheckLength > rest.size() - HeaderLength) return false;
        if (type == "IDAT" && inflated.bytes() < length) inflated.add(rest.subspan(HeaderLength, dataLength));
        rest = rest.subspan(HeaderLength + dataLength + CheckLength);
    }
    return inflated.bytes() >= length;
}

} // namespace vek
