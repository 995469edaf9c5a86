#include "game/shell/BackKeyControl.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace game {

void BackKeyControl::OnFrame() {
    engine::Scene& scene = GetScene();
    if (scene.ui.TypingTarget()) return;
    const auto& keys = scene.input.Keys();
    const auto presses = std::count(keys.begin(), keys.end(), kKey);
    for (std::ptrdiff_t i = 0; i < presses; ++i)
        if (!Back() && nothingOpen) nothingOpen();
}

bool BackKeyControl::Back() {
    for (const Step& step : steps) {
        if (!step.isOpen()) continue;
        step.close();
        GetScene().Events().Emit("back", {{"closed", step.name}});
        return true;
    }
    return false;
}

} // namespace game
