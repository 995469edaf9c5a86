#include "backends/platform/insets.h"

#include <atomic>
#include <cstdint>

#ifdef __ANDROID__
#include <SDL_system.h>
#include <jni.h>
#endif

namespace backends {

namespace {
// Written on the activity's thread, read by the game's: the top in the high half, the
// bottom in the low half, and whether they changed since the game last took them.
std::atomic<uint64_t> reported{0};
std::atomic<bool> changed{false};
} // namespace

bool TakeSafeAreaChange(int& top, int& bottom) {
    if (!changed.exchange(false)) return false;
    const uint64_t both = reported.load();
    top = static_cast<int32_t>(static_cast<uint32_t>(both >> 32));
    bottom = static_cast<int32_t>(static_cast<uint32_t>(both));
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

void ReportSafeArea(int top, int bottom) {
    reported = uint64_t{static_cast<uint32_t>(top)} << 32 | static_cast<uint32_t>(bottom);
    changed = true;
}

} // namespace backends

#ifdef __ANDROID__
extern "C" JNIEXPORT void JNICALL Java_org_druse_game_DruseActivity_nativeSafeArea(JNIEnv*, jclass,
                                                                                   jint top,
                                                                                   jint bottom) {
    backends::ReportSafeArea(top, bottom);
}
#endif
