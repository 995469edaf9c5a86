#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "services/advertising/AdvertisingListener.h"
#include "services/advertising/AdvertisingService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

class AdvertCard;

// Our own advertising service, which needs no network: after a short loading time every
// placement is ready, and showing one puts a full-screen card on the overlay with a mineral
// fact, a countdown and a close button. Closing a rewarded card before its countdown ends
// skips it. Headless runs can switch readiness and make the next show fail. A fact about a
// mineral shows only once the player has discovered it, so the card never gives one away.
class OfflineAdvertisingService : public engine::Component, public AdvertisingService {
public:
    struct Placement {
        std::string id;
        float seconds = 5;     // the countdown
        bool rewarded = false; // closing early skips it; otherwise it always counts as watched
    };
    struct Fact {
        std::string title;
        std::string text;
        engine::SpriteRef picture;
        std::string mineral; // the id of the mineral it is about; empty for a general fact
    };

    float loadingSeconds = 2;
    std::vector<Placement> placements;
    std::vector<Fact> facts;
    // Whether the player has discovered the mineral of this id; without it no mineral fact
    // shows.
    std::function<bool(const std::string&)> isDiscovered;
    // General facts join the draw while fewer mineral facts than this may show.
    size_t enoughMineralFacts = 5;
    // Its object stays inactive until a show; authored with the scene.
    AdvertCard* card = nullptr;

    void Initialize(const std::string& gameId, bool testMode) override;
    [[nodiscard]] engine::Subscription AddListener(AdvertisingListener* listener) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;

    // Bound to the card's close button.
    void Close();
    // Makes every placement unavailable, or available at once (skipping what is left of the
    // loading time).
    void SetAvailable(bool available);
    // The next show fails instead of showing.
    void FailNextShow() { failNext_ = true; }

    bool IsInitialized() const { return initialized_; }
    bool IsLoaded() const { return loaded_; }
    bool IsAvailable() const { return available_; }
    bool IsShowing() const { return showing_.has_value(); }
    // The placement on screen, empty when none.
    std::string ShowingPlacement() const { return showing_ ? showing_->id : std::string(); }
    float SecondsLeft() const { return showing_ ? secondsLeft_ : 0; }

protected:
    void OnFrame() override;

private:
    const Placement* FindPlacement(const std::string& id) const;
    void FinishLoading();
    void Fail(const std::string& placementId, const std::string& reason);
    void FillCard(const Placement& placement);
    // A fact the player may see now, drawn at random; null when there is none.
    const Fact* DrawFact() const;
    void UpdateCountdown();
    // Callbacks go out at the start of the next frame, never inside the caller's own call.
    void Deliver(std::function<void(AdvertisingListener&)> call);
    void Flush();

    bool initialized_ = false;
    bool loaded_ = false;
    bool available_ = true;
    bool failNext_ = false;
    bool testMode_ = false;
    float loadingLeft_ = 0;
    std::string gameId_;
    std::optional<Placement> showing_;
    float secondsLeft_ = 0;
    // Shared with the subscriptions, which may outlive the service.
    std::shared_ptr<std::vector<AdvertisingListener*>> listeners_ =
        std::make_shared<std::vector<AdvertisingListener*>>();
    std::vector<std::function<void(AdvertisingListener&)>> pending_;
};

} // namespace services
