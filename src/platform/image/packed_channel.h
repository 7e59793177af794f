// One channel of pixels that are packed into the bits of an integer, as DDS and BMP files store them.
#pragma once

#include <bit>
#include <cstdint>

namespace vek {

/// Takes one channel out of a packed pixel and widens or narrows it to a byte.
class PackedChannel {
public:
    /// `absent` stands in for a channel whose mask is empty. A signed channel keeps its highest bits as they are.
    PackedChannel(uint32_t mask, bool isSigned, uint8_t absent)
        : shift_(mask ? std::countr_zero(mask) : 0), bits_(std::bit_width(mask >> shift_)), signed_(isSigned),
          absent_(absent) {}

    bool isPresent() const { return bits_ > 0; }

    uint8_t of(uint32_t pixel) const {
        if (bits_ == 0) return absent_;
        const uint64_t highest = (uint64_t(1) << bits_) - 1, value = pixel >> shift_ & highest;
        return uint8_t(signed_ || bits_ >= 8 ? value << 8 >> bits_ : (value * 255 + highest / 2) / highest);
    }

private:
    int shift_, bits_;
    bool signed_;
    uint8_t absent_;
};

} // namespace vek
