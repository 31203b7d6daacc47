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

// System libraries whose threads share memory in ways that the thread sanitizer cannot see through, since they are
// not built with it: fonts and type, the software GL driver, and the HTTP server of the tests.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n"
           "race:libglib-2.0.so\n"
           "race:libpango\n"
           "race:libharfbuzz.so\n"
           "race:swrast_dri.so\n"
           "race:libcpp-httplib.so\n";
}
