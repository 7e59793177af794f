/*
 * Looks the class up in a table of nice values, where a lower number means a larger share of the
 * processor: High gives -10, Idle 19.
 */
#include "platform/priority.h"

#include <sys/resource.h>
#include <utility>

namespace vek {

void setProcessPriority(PriorityClass priority) {
    using enum PriorityClass;
    constexpr std::pair<PriorityClass, int> Niceness[] = {{Idle, 19},        {BelowNormal, 5}, {Normal, 0},
                                                          {AboveNormal, -5}, {High, -10},      {Realtime, -20}};
    for (const auto& [named, niceness] : Niceness)
        if (named == priority) setpriority(PRIO_PROCESS, 0, niceness);
}

} // namespace vek
