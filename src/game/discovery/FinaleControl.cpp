#include "game/discovery/FinaleControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/discovery/CollectionRecord.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/shell/ButtonsControl.h"

#include <algorithm>
#include <cmath>

namespace game {

void FinaleControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("record", record)
        .Need("unlockedMineralList", unlockedMineralList)
        .Need("encyclopediaStorage", encyclopediaStorage)
        .Need("buttonsControl", buttonsControl)
        .Need("timeText", timeText)
        .Need("hintsText", hintsText)
        .Need("firstText", firstText)
        .Need("lastText", lastText)
        .Need("encyclopediaButton", encyclopediaButton);
}

std::string FinaleControl::TimeText(double seconds) {
    const long long minutes = std::llround(std::max(0.0, seconds) / 60);
    const long long hours = minutes / 60;
    if (hours == 0) return "Time played: " + std::to_string(minutes) + " min";
    const long long rest = minutes % 60;
    return "Time played: " + std::to_string(hours) + " h " + (rest < 10 ? "0" : "") +
           std::to_string(rest) + " min";
}

void FinaleControl::Show() {
    const std::vector<const Item*>& order = encyclopediaStorage->contentList;
    for (size_t i = 0; i < pictures.size(); ++i) {
        pictures[i]->Object().SetActive(i < order.size());
        if (i < order.size()) pictures[i]->sprite = order[i]->displayUI;
    }
    const std::vector<const Item*>& found = unlockedMineralList->listSO;
    timeText->text = TimeText(record->playSeconds);
    hintsText->text = "Hints used: " + std::to_string(record->hintsUsed);
    firstText->text = "First find: " + (found.empty() ? "none" : found.front()->displayName);
    lastText->text = "Last find: " + (found.empty() ? "none" : found.back()->displayName);
    shownFrames_ = 0;
    if (Showing()) return;
    Object().SetActive(true);
    GetScene().Events().Emit("panel", {{"panel", "finale"}, {"state", "open"}});
}

void FinaleControl::Close() {
    if (!Showing()) return;
    Object().SetActive(false);
    GetScene().Events().Emit("panel", {{"panel", "finale"}, {"state", "closed"}});
}

bool FinaleControl::Showing() const { return Object().ActiveSelf(); }

void FinaleControl::OpenEncyclopedia() {
    Close();
    const engine::OverlayStack::Overlay* encyclopedia = GetScene().overlays.Find("encyclopedia");
    if (!encyclopedia || !encyclopedia->isOpen()) buttonsControl->Encyclopedia();
}

void FinaleControl::OnFrame() {
    if (++shownFrames_ < 2) return;
    const engine::Input& input = GetScene().input;
    if (input.TouchCount() < 1 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
    // Its button takes its own press, on release.
    const engine::Rect button = encyclopediaButton->Object().WorldRect();
    if (button.Contains(GetScene().camera.ScreenToWorld(input.GetTouch(0).position))) return;
    Close();
}

} // namespace game
