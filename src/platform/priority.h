#pragma once

namespace vek {

/// The numbers are the ones that scripts use.
enum class PriorityClass {
    Normal = 0x20,
    Idle = 0x40,
    High = 0x80,
    Realtime = 0x100,
    BelowNormal = 0x4000,
    AboveNormal = 0x8000,
};

/// It holds for the calling thread and those started later. Does nothing for another number, or without permission.
void setProcessPriority(PriorityClass priority);

} // namespace vek
