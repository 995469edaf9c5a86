#include "game/workplace/Vibrator.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/Scene.h"
#include "services/vibration/VibrationService.h"

namespace game {

void Vibrator::Vibrate(int64_t miliseconds) {
    GetScene().Events().Emit("vibrate", {{"milliseconds", miliseconds}});
    if (vibrator) vibrator->Vibrate(miliseconds);
}

void Vibrator::Cancel() {
    if (vibrator) vibrator->Cancel();
}

bool Vibrator::IsAndroid() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

} // namespace game
