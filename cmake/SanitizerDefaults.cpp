// Linked into every program of a sanitized build: the system libraries that keep memory until the process ends. The
// Java virtual machine of the shell's tests is one, but it is named by the functions through which it takes its own
// memory rather than by its library: our native methods run with the machine's frames under them, and a leak of theirs
// must still show.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:_dri.so\n"
           "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:os::malloc\n"
           "leak:os::realloc\n"
           "leak:os::strdup\n";
}

// The runtime records each thread's dynamic thread-local blocks to scan them, and takes the 16 bytes before a block
// that starts 16 bytes into a page for a header of the C library that holds the block's true range. This C library
// keeps no such header, and a block of the allocator's starts there whenever it is the first of its page: what it
// reads there is the allocator's own chunk header, and the leak check dies scanning a range that begins at a small
// number ("Tracer caught signal 11"). Whether one of the rasteriser's threads meets this depends on the heap's layout,
// and so on the machine. Without the record, the blocks are still scanned: they are allocations of the dynamic linker,
// which the leak check counts as reachable and follows.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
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
