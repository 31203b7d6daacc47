#include <cstdint>

// The library's only thread-local variable, so that its address is where the thread's block for the library begins.
thread_local std::uintptr_t slot[2];

extern "C" __attribute__((visibility("default"))) std::uintptr_t* threadSlot() {
    return slot;
}
