/*
 * Keeps one default-seeded generator and returns the top 15 of its 32 bits.
 */
#include "base/number.h"

#include <random>

namespace vek {

int random15() {
    static std::mt19937 generator;
    return int(generator() >> 17);
}

} // namespace vek
