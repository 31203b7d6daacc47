// Linked into every program of a sanitized build: the system libraries that keep memory until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:_dri.so\n"
           "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libdbus\n"
           "leak:libX11\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The GL drivers unload each other at exit, and a leak in a library that is gone can be neither named nor suppressed.
// Keeping every library loaded until the end lets the suppressions above find them.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
