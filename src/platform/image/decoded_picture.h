// What a picture file gives: its pixels, or the reason why it gives none.
#pragma once

#include "platform/gpu/picture.h"

#include <optional>
#include <string>

namespace vek {

/// Why a file gives no picture.
struct Refusal {
    enum class Kind { Missing, Unreadable, Damaged, TooLarge, TooLargeForFile };

    Kind kind = Kind::Damaged;
    /// What is not read ("GIF", "a volume DDS"), or the size that is too large; may be empty.
    std::string detail;

    /// Words for whoever made the file: "not a format that Vek reads: GIF", "damaged", "too large for its file: ...".
    std::string text() const;
};

/// A decoder's answer: the picture, or its refusal. Reads like an optional picture.
class DecodedPicture {
public:
    DecodedPicture(gpu::Picture picture) : picture_(std::move(picture)) {}
    DecodedPicture(Refusal refusal) : refusal_(std::move(refusal)) {}

    explicit operator bool() const { return picture_.has_value(); }
    gpu::Picture& operator*() { return *picture_; }
    const gpu::Picture& operator*() const { return *picture_; }
    gpu::Picture* operator->() { return &*picture_; }
    const gpu::Picture* operator->() const { return &*picture_; }
    /// Meaningless while there is a picture.
    const Refusal& refusal() const { return refusal_; }

private:
    std::optional<gpu::Picture> picture_;
    Refusal refusal_;
};

inline Refusal unreadable(std::string what) {
    return {Refusal::Kind::Unreadable, std::move(what)};
}

inline Refusal damaged() {
    return {Refusal::Kind::Damaged};
}

} // namespace vek
