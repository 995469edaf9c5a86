#include "game/shell/DisplaySettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "game/lists/ElementScrollRect.h"

namespace game {

namespace {
void SetIcon(engine::SceneObject* button, const engine::SpriteRef& sprite) {
    if (!button || !button->Child(0)) return;
    if (auto* image = button->Child(0)->GetComponent<engine::Image>()) image->sprite = sprite;
}
} // namespace

void DisplaySettings::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("recipeBadgesButton", recipeBadgesButton)
        .Need("reduceMotionButton", reduceMotionButton)
        .Need("largeTextButton", largeTextButton)
        .Need("elementScrollRect", elementScrollRect);
}

void DisplaySettings::OnCreate() {
    const engine::PreferenceStore& prefs = GetScene().Prefs();
    recipeBadgesOn = prefs.GetInt(kRecipeBadgesKey, 1) == 1;
    reduceMotionOn = prefs.GetInt(kReduceMotionKey, 0) == 1;
    largeTextOn = prefs.GetInt(kLargeTextKey, 0) == 1;
    ApplyMotion();
    ApplyTextSize();
}

void DisplaySettings::ApplyTextSize() { GetScene().minTextSize = largeTextOn ? kLargeTextSize : 0; }

void DisplaySettings::LargeTextButton() {
    largeTextOn = !largeTextOn;
    GetScene().Prefs().SetInt(kLargeTextKey, largeTextOn ? 1 : 0);
    ApplyTextSize();
    UpdateIcons();
    GetScene().Events().Emit("setting", {{"name", "largeText"}, {"on", largeTextOn}});
}

void DisplaySettings::ApplyMotion() {
    GetScene().tweens.motionLimit = reduceMotionOn ? kCalmMotionSeconds : 0;
}

void DisplaySettings::ReduceMotionButton() {
    reduceMotionOn = !reduceMotionOn;
    GetScene().Prefs().SetInt(kReduceMotionKey, reduceMotionOn ? 1 : 0);
    ApplyMotion();
    UpdateIcons();
    GetScene().Events().Emit("setting", {{"name", "reduceMotion"}, {"on", reduceMotionOn}});
}

void DisplaySettings::OnStart() { UpdateIcons(); }

void DisplaySettings::RecipeBadgesButton() {
    recipeBadgesOn = !recipeBadgesOn;
    GetScene().Prefs().SetInt(kRecipeBadgesKey, recipeBadgesOn ? 1 : 0);
    if (elementScrollRect->scrollView) elementScrollRect->scrollView->RefreshVisible();
    UpdateIcons();
    GetScene().Events().Emit("setting", {{"name", "recipeBadges"}, {"on", recipeBadgesOn}});
}

void DisplaySettings::UpdateIcons() {
    SetIcon(recipeBadgesButton, recipeBadgesOn ? recipeBadgesOnImage : recipeBadgesOffImage);
    SetIcon(reduceMotionButton, reduceMotionOn ? reduceMotionOnImage : reduceMotionOffImage);
    SetIcon(largeTextButton, largeTextOn ? largeTextOnImage : largeTextOffImage);
}

} // namespace game
