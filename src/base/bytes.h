#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vek {

static_assert(std::endian::native == std::endian::little, "file formats are read and written as they lie in memory");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// The memory of a contiguous range of plain values.
template <class Range> ByteView bytesOf(const Range& values) {
    return {reinterpret_cast<const uint8_t*>(std::data(values)), std::size(values) * sizeof *std::data(values)};
}

} // namespace vek
