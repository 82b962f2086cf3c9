#pragma once

#include <cstddef>

namespace platform {

// Bounds the calling process, a child between fork and exec that is to run untrusted input: at
// most `data_bytes` of heap and other private writable memory, `cpu_seconds` of processor time,
// no core dump, and killed when its parent ends. Only async-signal-safe
// calls; what cannot be set is left as it is (the parent's own watch still holds).
void limit_child_process(std::size_t data_bytes, unsigned cpu_seconds) noexcept;

} // namespace platform
