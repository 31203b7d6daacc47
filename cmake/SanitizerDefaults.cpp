// Linked into every program of a sanitized build: the system libraries that keep memory until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:_dri.so\n"
           "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:<unknown module>\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
