#include "base/clock.h"

#include <chrono>

namespace vek {

double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace vek
