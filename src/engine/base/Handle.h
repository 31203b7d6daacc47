#pragma once

#include <memory>

namespace orb {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an object of a C library: `Handle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace orb
