// The start hook, and the natives through which a Java host runs the frames (docs/hosting.md).

#include <jni.h>
#include <optional>

#include "app/Lasting.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/host/JniBridge.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "shell/AppShell.h"

namespace orb {
namespace {

constexpr const char* kFrameLoopClass = "com/vantorp/engine/FrameLoop";

// The numbers are agreed with the Java side: 0 began, 1 moved, 2 ended, 3 cancelled. A new order
// here would change what the host's calls mean; a number outside these matches no case and is
// ignored.
enum class TouchPhase : jint { Began, Moved, Ended, Cancelled };

// Empty until JNI_OnLoad, since the bridge needs the virtual machine. The engine is given a
// pointer to it, so it has to stay in place.
std::optional<JniBridge> s_bridge;

/// Only shutDown destroys it: at exit the engine's own statics and the virtual machine may be gone.
std::optional<AppShell>& shell() {
    static Lasting<std::optional<AppShell>> holder;
    return holder.value;
}

jboolean launch(JNIEnv* env, jclass, jstring assetFolder, jstring dataFolder, jint width, jint height) {
    // Refuses a second launch while a game exists, and gives up before opening anything if the
    // data folder cannot be set.
    if (shell() || !files().setWritableFolder(fromJavaString(env, dataFolder))) return false;
    files().setRoots({fromJavaString(env, assetFolder)});
    audio().open();
    shell().emplace();
    // The size goes in before the launch, so that the first scene starts with the view's frame
    // size known.
    shell()->applicationScreenSizeChanged(width, height);
    return shell()->applicationDidFinishLaunching();
}

jboolean advance(JNIEnv*, jclass, jdouble seconds) {
    if (shell()) director().advance(seconds);
    // False tells the host to stop its loop: there is no game, or an end was requested, perhaps
    // during this very step. Nothing is destroyed here; that waits for shutDown.
    return shell() && !director().isEndRequested();
}

void draw(JNIEnv*, jclass) {
    if (shell()) director().draw();
}

void resize(JNIEnv*, jclass, jint width, jint height) {
    if (shell()) shell()->applicationScreenSizeChanged(width, height);
}

void touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    switch (static_cast<TouchPhase>(phase)) {
        case TouchPhase::Began: return input().touchBegan({x, y}, finger);
        case TouchPhase::Moved: return input().touchMoved({x, y}, finger);
        case TouchPhase::Ended: return input().touchEnded({x, y}, finger);
        // Cancels all touches at once, whatever the finger and position passed.
        case TouchPhase::Cancelled: return input().cancelTouches();
    }
}

void back(JNIEnv*, jclass) {
    // The host reports back as a single event, so both halves are sent; MoreScene, for one, acts
    // on the release.
    input().keyPressed(KeyCode::Back);
    input().keyReleased(KeyCode::Back);
}

void background(JNIEnv*, jclass) {
    if (shell()) shell()->applicationDidEnterBackground();
}

void foreground(JNIEnv*, jclass) {
    if (shell()) shell()->applicationWillEnterForeground();
}

void shutDown(JNIEnv*, jclass) {
    // Runs AppShell's destructor and leaves the holder empty, so later frame calls find no game.
    shell().reset();
}

template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    // The casts hide the function's type, so the compiler cannot check the signature text against
    // it. Keep the two in step by hand: "(IIFF)V" stands for touch's two ints and two floats, with
    // no result.
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

bool registerFrameLoop(JNIEnv* env) {
    const JNINativeMethod methods[] = {
        native("launch", "(Ljava/lang/String;Ljava/lang/String;II)Z", launch),
        native("advance", "(D)Z", advance),
        native("draw", "()V", draw),
        native("resize", "(II)V", resize),
        native("touch", "(IIFF)V", touch),
        native("back", "()V", back),
        native("background", "()V", background),
        native("foreground", "()V", foreground),
        native("shutDown", "()V", shutDown),
    };
    const jclass frameLoop = env->FindClass(kFrameLoopClass);
    // If the class is not found, registration is skipped and a Java exception is left pending,
    // which JNI_OnLoad clears.
    return frameLoop && env->RegisterNatives(frameLoop, methods, std::size(methods)) == JNI_OK;
}

}  // namespace
}  // namespace orb

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    orb::setHostBridge(&orb::s_bridge.emplace(vm));
    // A host without the class can still call the exported natives.
    if (!orb::registerFrameLoop(env)) env->ExceptionClear();
    return JNI_VERSION_1_6;
}
