// The linker sends a program's buffer swaps here. It prints its peak memory in kilobytes and ends at the first one.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names.
extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);

extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window) {
    __real_SDL_GL_SwapWindow(window);
    glFinish();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
// NOLINTEND(bugprone-reserved-identifier)
