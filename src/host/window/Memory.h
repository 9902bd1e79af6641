#pragma once

namespace host {

/// Sets how the C library hands memory back. Comes first in `main`, before any thread allocates: the
/// settings do not reach the heaps that threads have made by then.
void keepMemoryCompact();

/// Hands back what has been freed, wherever it lies.
void returnFreedMemory();

}  // namespace host
