#pragma once

// What the shell and the native methods know of the process. Main thread only.

namespace orb {

/// The game has been in the background since the music was last resumed.
inline bool g_pauseApp = false;
/// The first scene runs.
inline bool g_bAppInitEnd = false;
/// The host's answer to whether the game may go on.
inline bool continueAndroidAgree = false;
/// The host reported the country code of Korea.
inline bool m_bIsKor = false;

}  // namespace orb
