#pragma once

#include "platform/gpu/picture.h"

#include <optional>

namespace vek {

std::optional<gpu::Picture> decodeJpeg(ByteView file);

} // namespace vek
