/*
 * Gives a Java host the exported functions behind its native methods, each of which converts its
 * arguments and passes them on to the game. Java finds them by name, and the name spells out the
 * package, class and method, so a rename on one side alone breaks the call.
 */
#include <jni.h>

#include "engine/host/JniBridge.h"
#include "services/promotion/CrossManager.h"
#include "services/promotion/MoreManager.h"
#include "shell/NativeMethods.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_vantorp_util_NativeMethods_NativeVtPlayGameMessageEnd(JNIEnv* env, jclass,
                                                                                      jstring reply) {
    // The text is copied into a C++ string here, because the Java reference holds only until this
    // call returns, while the reply waits in a queue.
    orb::NativeVtPlayGameMessageEnd(orb::fromJavaString(env, reply));
}

JNIEXPORT void JNICALL Java_com_vantorp_util_NativeMethods_NativeContinueGame(JNIEnv*, jclass, jboolean mayContinue) {
    // A jboolean is an unsigned byte; it turns into a bool here, and a value other than zero
    // counts as true.
    orb::NativeContinueGame(mayContinue);
}

JNIEXPORT void JNICALL Java_com_vantorp_util_NativeMethods_NativeSetSoundMuteOn(JNIEnv*, jclass) {
    orb::NativeSetSoundMuteOn();
}

JNIEXPORT void JNICALL Java_com_vantorp_util_NativeMethods_NativeSetSoundMuteOff(JNIEnv*, jclass) {
    orb::NativeSetSoundMuteOff();
}

JNIEXPORT void JNICALL Java_com_vantorp_util_NativeMethods_NativeSetSoundResume(JNIEnv*, jclass) {
    orb::NativeSetSoundResume();
}

JNIEXPORT void JNICALL Java_com_vantorp_util_NativeMethods_NativeGoEnd(JNIEnv*, jclass) {
    orb::NativeGoEnd();
}

JNIEXPORT void JNICALL Java_com_vantorp_util_NativeMethods_NativeCountryCode(JNIEnv*, jclass, jint code) {
    orb::NativeCountryCode(code);
}

JNIEXPORT void JNICALL Java_com_vantorp_util_NativeMethods_NativeSetCloudReset(JNIEnv*, jclass, jboolean reset) {
    orb::NativeSetCloudReset(reset);
}

JNIEXPORT jboolean JNICALL Java_com_vantorp_util_NativeMethods_NativeGetCloudReset(JNIEnv*, jclass) {
    return orb::NativeGetCloudReset();
}

JNIEXPORT void JNICALL Java_com_vantorp_util_NativeMethods_NativeSetPause(JNIEnv*, jclass) {
    // Reaches only the main layer's onPause. It does not set g_pauseApp, so on its own it gives
    // NativeSetSoundResume nothing to undo.
    orb::NativeSetPause();
}

JNIEXPORT void JNICALL Java_com_vantorp_util_AdmobReward_NativeVideoSet(JNIEnv*, jclass, jboolean available) {
    orb::NativeVideoSet(available);
}

JNIEXPORT void JNICALL Java_com_vantorp_util_AdmobReward_NativeVideoReward(JNIEnv*, jclass, jint amount) {
    // The amount goes on to the AppManager unchanged; with no manager it is dropped.
    orb::NativeVideoReward(amount);
}

JNIEXPORT void JNICALL Java_com_vantorp_util_MoreManager_NativeMoreSet(JNIEnv* env, jclass, jstring storeKind,
                                                                       jstring imageType, jstring country,
                                                                       jstring ownPackage, jstring url, jint layout,
                                                                       jint skip) {
    const auto text = [env](jstring value) { return orb::fromJavaString(env, value); };
    // The first five arguments are all text, so the compiler would not notice two of them swapped:
    // keep them in the order of setUpMoreGames.
    orb::setUpMoreGames(text(storeKind), text(imageType), text(country), text(ownPackage), text(url), layout, skip);
}

JNIEXPORT void JNICALL Java_com_vantorp_util_MoreManager_NativeInstallPackage(JNIEnv* env, jclass, jstring package) {
    // A null name is skipped, so it adds no entry to the installed apps.
    if (package) orb::MoreManager::getInstance()->setPackagename(orb::fromJavaString(env, package));
}

/// Hosts pass seven values, none of which the game uses.
JNIEXPORT void JNICALL Java_com_vantorp_util_CrossManager_NativeCrossSet(JNIEnv*, jclass, jstring, jstring, jstring,
                                                                         jint, jstring, jstring, jint) {
    orb::CrossManager::getInstance();
}

}  // extern "C"
