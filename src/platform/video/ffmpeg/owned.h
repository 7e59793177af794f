#pragma once

#include <memory>

namespace vek::video {

/// Owns an FFmpeg object that `Free` takes by the address of its pointer.
template <class T, void (*Free)(T**)> struct FreeWith {
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)> using Owned = std::unique_ptr<T, FreeWith<T, Free>>;

} // namespace vek::video
