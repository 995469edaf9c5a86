#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Button;
class Image;
class TextLabel;
} // namespace engine

namespace services {

// The parts of the offline service's full-screen card that change from advert to advert;
// authored with the scene on the card's root object.
class AdvertCard : public engine::Component {
public:
    engine::TextLabel* headingText = nullptr;
    engine::Image* picture = nullptr;
    engine::TextLabel* titleText = nullptr;
    engine::TextLabel* factText = nullptr;
    engine::TextLabel* countdownText = nullptr;
    engine::Button* closeButton = nullptr;
    engine::TextLabel* closeText = nullptr;
    // What the close button of a rewarded advert says before its countdown ends: closing it
    // then gives no reward, and the advert stays seen. The game names its reward.
    std::string rewardedSkipText = "Skip (no reward)";
};

} // namespace services
