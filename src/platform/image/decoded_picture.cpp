/*
 * Puts a refusal into words, with its detail after a colon; only the unreadable kind drops the
 * colon when the detail is empty.
 */
#include "platform/image/decoded_picture.h"

namespace vek {

std::string Refusal::text() const {
    switch (kind) {
    case Kind::Missing: return "missing or empty";
    case Kind::Unreadable:
        return detail.empty() ? "not a format that Vek reads" : "not a format that Vek reads: " + detail;
    case Kind::Damaged: return "damaged";
    case Kind::TooLarge: return "too large: " + detail;
    case Kind::TooLargeForFile: return "too large for its file: " + detail;
    }
    return {};
}

} // namespace vek
