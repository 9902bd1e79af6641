// The system's drivers keep a little memory to the end. This tells it from a leak of ours, so that the
// sanitizer build can check every program that opens a window.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

/// What an unloaded library holds looks lost, and can no longer be traced to it.
int dlclose(void*) { return 0; }

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:_dri.so\nleak:libEGL\nleak:libGLX\n";
}

const char* __lsan_default_options() { return "print_suppressions=0"; }
}

#endif
