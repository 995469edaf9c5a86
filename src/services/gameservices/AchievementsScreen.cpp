#include "services/gameservices/AchievementsScreen.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/rect_utility.h"

#include <algorithm>
#include <cmath>

namespace services {

AchievementsScreen::~AchievementsScreen() {
    // The client outlives every scene; it must not keep a screen that is gone.
    if (client) client->Detach(this);
}

void AchievementsScreen::OnCreate() {
    if (signOutButton)
        signOutSubscription_ = signOutButton->AddListener([this] {
            if (client) client->SignOut();
        });
    if (signInButton)
        signInSubscription_ = signInButton->AddListener([this] {
            if (client) client->SignInFromOffer();
        });
    if (closeButton) closeSubscription_ = closeButton->AddListener([this] { Hide(); });
}

// The state takes the width its longest line needs and the title and description the rest of
// the row, so that neither wraps while the row holds both side by side, as with large text.
// False when the description is still too long for its line.
bool AchievementsScreen::FitRow(const Row& row) {
    if (!row.object || !row.title || !row.description || !row.state) return true;
    engine::SceneObject& state = row.state->Object();
    const float stateWidth = std::ceil(row.state->PreferredSize().x);
    engine::SetRectSize(state, 0, stateWidth);
    const float stateRoom = -state.AnchoredPosition().x + stateWidth + kStateGap;
    for (engine::TextLabel* text : {row.title, row.description}) {
        engine::SceneObject& object = text->Object();
        engine::SetRectSize(object, 0,
                            row.object->RectSize().x - object.AnchoredPosition().x - stateRoom);
    }
    return row.description->PreferredSize().x <= row.description->Object().RectSize().x;
}

void AchievementsScreen::ShowList(const std::vector<OfflineGameServices::Entry>& entries) {
    const size_t unlocked = static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.unlocked; }));
    if (heading) heading->text = "Achievements";
    if (summary)
        summary->text =
            std::to_string(unlocked) + " of " + std::to_string(entries.size()) + " unlocked";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (!row.object) continue;
        row.object->SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const OfflineGameServices::Entry& entry = entries[i];
        if (row.title) row.title->text = entry.info.title;
        if (row.description) row.description->text = entry.info.description;
        if (row.state) {
            const std::string state = entry.unlocked ? "Unlocked " + entry.unlockedOn : "Locked";
            const std::string progress = !entry.unlocked && progressOf ? progressOf(i) : "";
            row.state->text = progress.empty() ? state : state + "\n" + progress;
            row.state->color = entry.unlocked ? unlockedColor : lockedColor;
            // A description that would wrap beside the named progress gets the bare count.
            if (!FitRow(row) && !progress.empty() && countOf) {
                row.state->text = state + "\n" + countOf(i);
                FitRow(row);
            }
        }
        if (row.badge) row.badge->sprite = entry.unlocked ? unlockedBadge : lockedBadge;
    }
    if (listGroup) listGroup->SetActive(true);
    if (offerGroup) offerGroup->SetActive(false);
    const bool wasShowing = Showing();
    Object().SetActive(true);
    if (!wasShowing)
        GetScene().Events().Emit("panel", {{"panel", "achievements"}, {"state", "open"}});
}

void AchievementsScreen::ShowOffer() {
    if (heading) heading->text = "Game services";
    if (summary) summary->text = "You are signed out.";
    if (listGroup) listGroup->SetActive(false);
    if (offerGroup) offerGroup->SetActive(true);
    const bool wasShowing = Showing();
    Object().SetActive(true);
    if (!wasShowing)
        GetScene().Events().Emit("panel", {{"panel", "achievements"}, {"state", "open"}});
}

void AchievementsScreen::Hide() {
    if (!Showing()) return;
    Object().SetActive(false);
    GetScene().Events().Emit("panel", {{"panel", "achievements"}, {"state", "closed"}});
}

bool AchievementsScreen::Showing() const { return Object().ActiveSelf(); }

} // namespace services
