#include "game/shell/BackKeyControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/Scene.h"
#include "engine/ui/OverlayStack.h"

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
    const engine::OverlayStack::Overlay* closed = GetScene().overlays.CloseTop();
    if (!closed) return false;
    GetScene().Events().Emit("back", {{"closed", closed->ClosedName()}});
    return true;
}

} // namespace game
