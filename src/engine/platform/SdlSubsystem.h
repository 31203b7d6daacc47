/*
 * Ties an SDL subsystem's running time to an object's lifetime.
 */
#pragma once

#include <SDL.h>

namespace orb {

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    // A failed start is stored as 0, which leaves the destructor nothing to quit.
    explicit SdlSubsystem(Uint32 subsystem) : m_subsystem(SDL_InitSubSystem(subsystem) == 0 ? subsystem : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(m_subsystem); }

    explicit operator bool() const { return m_subsystem != 0; }

private:
    Uint32 m_subsystem;
};

}  // namespace orb
