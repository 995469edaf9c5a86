#include "services/gameservices/AchievementBanner.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/TextLabel.h"
#include "services/gameservices/OfflineGameServices.h"

namespace services {

AchievementBanner::~AchievementBanner() {
    // The client outlives every scene; it must not keep a banner that is gone.
    if (client) client->DetachBanner(this);
}

void AchievementBanner::Announce(const std::string& achievementName) {
    waiting_.push_back(achievementName);
    if (showing_.empty()) ShowNext();
}

void AchievementBanner::ShowNext() {
    showing_ = waiting_.front();
    waiting_.pop_front();
    secondsLeft_ = showSeconds;
    if (heading) heading->text = kHeading;
    if (name) name->text = showing_;
    Object().SetActive(true);
    if (appearing) appearing->Play(kAppearState);
    GetScene().Events().Emit("banner", {{"name", showing_}});
}

void AchievementBanner::OnFrame() {
    if (showing_.empty()) return;
    secondsLeft_ -= GetScene().time.frameTime;
    if (secondsLeft_ > 0) return;
    if (!waiting_.empty()) return ShowNext();
    showing_.clear();
    Object().SetActive(false);
}

} // namespace services
