#include "host/window/Memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace host {

void keepMemoryCompact() {
#ifdef __GLIBC__
    // Loading, baking and painting need large buffers for a moment, on many threads. Left to itself, this C
    // library would keep them all, each in the heap of its own thread; in a second heap, those freed by one
    // thread would still lie apart from those that another could use.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Above what a software rasteriser takes and frees in each frame, or it would fault those pages in anew.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace host
