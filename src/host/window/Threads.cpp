#include "host/window/Threads.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace host {

namespace {

/// Against the rasteriser's threads, about a tenth of the processor.
[[maybe_unused]] constexpr int kNiceness = 10;

}  // namespace

void yieldToDrawing() {
#if defined(__linux__)
    // On this system each thread has its own niceness, and threads that it starts inherit it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
#endif
}

}  // namespace host
