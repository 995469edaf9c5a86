#pragma once

#include "engine/core/Component.h"

#include <deque>
#include <string>

namespace engine {
class AnimationStates;
class TextLabel;
} // namespace engine

namespace services {

class OfflineGameServices;

// The offline client's banner for a newly completed achievement, as a phone's game services
// show one: "Achievement unlocked" with its name, for a few seconds, one after another when
// several come at once. It takes no touches, so the game goes on under it. Its object is
// active only while a banner shows.
class AchievementBanner : public engine::Component {
public:
    static constexpr const char* kHeading = "Achievement unlocked";
    static constexpr const char* kAppearState = "show";

    OfflineGameServices* client = nullptr;
    engine::TextLabel* heading = nullptr;
    engine::TextLabel* name = nullptr;
    // Plays kAppearState at each banner; may be null.
    engine::AnimationStates* appearing = nullptr;
    float showSeconds = 3;

    // Shows the achievement's name now, or after the banners before it.
    void Announce(const std::string& achievementName);
    // The name on show; empty while hidden.
    const std::string& Showing() const { return showing_; }
    size_t Waiting() const { return waiting_.size(); }

    ~AchievementBanner() override;

protected:
    void OnFrame() override;

private:
    void ShowNext();

    std::deque<std::string> waiting_;
    std::string showing_;
    float secondsLeft_ = 0;
};

} // namespace services
