#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise of a reader ends the run, so that the fuzzer keeps the input that showed it.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)
