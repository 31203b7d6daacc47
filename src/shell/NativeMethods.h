#pragma once

#include <string>

// What a host may call: a Java host through the exports of jni/, the desktop host directly. Main thread only, but for
// the first. Before the launch and after the shutdown, those that need the running game do nothing.

namespace orb {

class VtLayer;

/// Queues a reply of the online-play service. Any thread, at any time.
void NativeVtPlayGameMessageEnd(std::string reply);

void NativeContinueGame(bool mayContinue);
void NativeSetSoundMuteOn();
void NativeSetSoundMuteOff();
/// Resumes the sound after a time in the background.
void NativeSetSoundResume();
/// Quits.
void NativeGoEnd();
void NativeCountryCode(int code);
void NativeSetCloudReset(bool reset);
bool NativeGetCloudReset();
/// Something of the host's covers the game.
void NativeSetPause();

void NativeVideoSet(bool available);
void NativeVideoReward(int amount);

/// The screen that hears of pauses; null while there is none.
VtLayer* runningMainLayer();

}  // namespace orb
