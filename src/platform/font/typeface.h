#pragma once

#include "base/bytes.h"
#include "base/vector.h"

#include <memory>
#include <string>

struct FT_SizeRec_;

namespace vek {

struct FaceFile;

/// In pixels.
struct GlyphMetrics {
    int left = 0, top = 0; ///< of the bitmap, from the pen at the top of the line
    Size size;
    int advance = 0;
};

/// One of the system's fonts at one height, in its regular weight. The heights of one font file share it.
class Typeface {
public:
    static constexpr int MaxHeight = 2048;

    /// The system's best match for the family. A positive height is that of the line, a negative one that of the
    /// characters, and 0 a default. Null for a height beyond the maximum, and on a system without fonts.
    static std::unique_ptr<Typeface> open(const std::string& family, int height);
    ~Typeface();

    GlyphMetrics metrics(char32_t character);
    /// How much of each pixel the glyph covers, in rows from the top, at the size of its metrics.
    Bytes coverage(char32_t character);

private:
    explicit Typeface(std::shared_ptr<FaceFile> file) : file_(std::move(file)) {}
    bool setHeight(int height);
    /// Selects this height in the shared file.
    void activate();

    std::shared_ptr<FaceFile> file_;
    FT_SizeRec_* size_ = nullptr;
    int ascent_ = 0;
};

} // namespace vek
