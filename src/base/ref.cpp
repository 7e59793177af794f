/*
 * Deletes an object with its last reference, calling `dropWatchers` while it is still whole.
 */
#include "base/ref.h"

namespace vek {

bool RefCounted::release() {
    if (--count_ > 0) return false;
    dropWatchers();
    delete this;
    return true;
}

} // namespace vek
