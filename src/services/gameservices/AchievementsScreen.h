#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "services/gameservices/OfflineGameServices.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
class TextLabel;
} // namespace engine

namespace services {

// The offline client's achievements screen on the overlay: every achievement with its state,
// or, while the player is signed out, an offer to sign in. Its rows are authored.
class AchievementsScreen : public engine::Component {
public:
    struct Row {
        engine::SceneObject* object = nullptr;
        engine::Image* badge = nullptr;
        engine::TextLabel* title = nullptr;
        engine::TextLabel* description = nullptr;
        engine::TextLabel* state = nullptr;
    };

    OfflineGameServices* client = nullptr;
    engine::TextLabel* heading = nullptr;
    engine::TextLabel* summary = nullptr;
    engine::SceneObject* listGroup = nullptr;  // the rows
    engine::SceneObject* offerGroup = nullptr; // the sign-in offer
    std::vector<Row> rows;
    engine::Button* signOutButton = nullptr;
    engine::Button* signInButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::SpriteRef unlockedBadge;
    engine::SpriteRef lockedBadge;
    engine::Color unlockedColor{0.42f, 0.76f, 0.54f, 1};
    engine::Color lockedColor{0.62f, 0.69f, 0.76f, 1};
    // How far the player is towards the achievement at `index` (number order), shown under
    // "Locked"; empty shows nothing. The game knows this, the client does not.
    std::function<std::string(size_t index)> progressOf;
    // The same progress as a bare count ("0 / 3"), for a row too narrow for its name; may be
    // empty.
    std::function<std::string(size_t index)> countOf;

    void ShowList(const std::vector<OfflineGameServices::Entry>& entries);
    void ShowOffer();
    void Hide();
    bool Showing() const;

    ~AchievementsScreen() override;

protected:
    void OnCreate() override;

private:
    static constexpr float kStateGap = 12; // between a row's texts and its state
    bool FitRow(const Row& row);

    engine::Subscription signOutSubscription_;
    engine::Subscription signInSubscription_;
    engine::Subscription closeSubscription_;
};

} // namespace services
