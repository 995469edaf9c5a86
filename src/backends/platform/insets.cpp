#include "backends/platform/insets.h"

#include <atomic>

#ifdef __ANDROID__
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
