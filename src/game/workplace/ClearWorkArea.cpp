#include "game/workplace/ClearWorkArea.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/shell/Notification.h"
#include "game/workplace/SFXManager.h"

#include <string>

namespace game {

void ClearWorkArea::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("button", button)
        .Need("workPlace", workPlace)
        .Need("notification", notification)
        .Need("sfxManager", sfxManager);
}

int ClearWorkArea::ItemCount() const {
    int count = 0;
    for (const engine::SceneObject* child : workPlace->Children())
        count += !child->IsDestroyPending();
    return count;
}

void ClearWorkArea::OnFrame() { button->interactable = ItemCount() > 0; }

void ClearWorkArea::Press() {
    sfxManager->ClearButtonSound();
    const int count = ItemCount();
    if (count == 0) return;
    if (count <= kFewItems) {
        Clear();
        return;
    }
    Notification& dialog = *notification;
    dialog.yesButton->RemoveAllListeners();
    dialog.title->text = "CLEAR THE WORK AREA";
    dialog.description->text = "Put all " + std::to_string(count) + " items away?";
    engine::SceneObject& text = dialog.description->Object();
    text.SetAnchoredPosition({text.AnchoredPosition().x, kDescriptionY});
    dialog.yesButtonText->text = "Yes";
    dialog.noButtonText->text = "No";
    dialog.yesButton->Object().SetActive(true);
    dialog.noButton->Object().SetActive(true);
    dialog.Show();
    yesSubscription_ = dialog.yesButton->AddListener([this] {
        Clear();
        notification->Object().SetActive(false);
    });
    dialog.SetBoxCollider(*dialog.topPanel);
    dialog.SetBoxCollider(*dialog.downPanel);
}

void ClearWorkArea::Clear() {
    const int count = ItemCount();
    for (engine::SceneObject* child : workPlace->Children())
        GetScene().Destroy(child);
    GetScene().Events().Emit("workAreaCleared", {{"items", count}});
}

} // namespace game
