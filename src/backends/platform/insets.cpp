#include "backends/platform/insets.h"

#include <atomic>

#ifdef __ANDROID__
#include <SDL_system.h>
#include <jni.h>
#endif

namespace backends {

namespace {
// Written on the activity's thread, read by the game's.
std::atomic<int> reportedTop{0}, reportedBottom{0};
std::atomic<bool> changed{false};
} // namespace

bool TakeSafeAreaChange(int& top, int& bottom) {
    if (!changed.exchange(false)) return false;
    top = reportedTop;
    bottom = reportedBottom;
    return true;
}

void LayOutUnderSystemBars() {
#ifdef __ANDROID__
    // DruseActivity.layOutUnderSystemBars posts to the activity's thread, after the layout SDL
    // posted there when the window opened.
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) return;
    jclass type = env->GetObjectClass(activity);
    if (jmethodID method = env->GetMethodID(type, "layOutUnderSystemBars", "()V"))
        env->CallVoidMethod(activity, method);
    else
        env->ExceptionClear(); // an activity without it keeps SDL's layout
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(activity);
#endif
}

} // namespace backends

#ifdef __ANDROID__
extern "C" JNIEXPORT void JNICALL Java_org_druse_game_DruseActivity_nativeSafeArea(JNIEnv*, jclass,
                                                                                   jint top,
                                                                                   jint bottom) {
    backends::reportedTop = top;
    backends::reportedBottom = bottom;
    backends::changed = true;
}
#endif
