#include "services/advertising/OfflineAdvertisingService.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/Log.h"
#include "services/advertising/AdvertCard.h"

#include <algorithm>
#include <cmath>

namespace services {

namespace {
bool IsGameId(const std::string& id) {
    return !id.empty() &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

void OfflineAdvertisingService::Initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return;
    if (!IsGameId(gameId)) {
        GetScene().GetLog().Warning("advertising: the game id '" + gameId +
                                    "' is not a decimal number; no adverts will load");
        Deliver([gameId](AdvertisingListener& l) {
            l.OnAdsDidError("initialisation failed: invalid game id '" + gameId + "'");
        });
        return;
    }
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    loadingLeft_ = loadingSeconds;
    if (loadingLeft_ <= 0) FinishLoading();
}

engine::Subscription OfflineAdvertisingService::AddListener(AdvertisingListener* listener) {
    auto& listeners = *listeners_;
    if (!listener || std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
        return {};
    listeners.push_back(listener);
    return engine::Subscription([list = std::weak_ptr(listeners_), listener] {
        if (const auto alive = list.lock()) std::erase(*alive, listener);
    });
}

const OfflineAdvertisingService::Placement*
OfflineAdvertisingService::FindPlacement(const std::string& id) const {
    for (const Placement& placement : placements)
        if (placement.id == id) return &placement;
    return nullptr;
}

bool OfflineAdvertisingService::IsReady(const std::string& placementId) const {
    return initialized_ && loaded_ && available_ && !showing_ && FindPlacement(placementId);
}

void OfflineAdvertisingService::FinishLoading() {
    if (loaded_) return;
    loaded_ = true;
    loadingLeft_ = 0;
    if (!available_) return;
    for (const Placement& placement : placements)
        Deliver([id = placement.id](AdvertisingListener& l) { l.OnAdsReady(id); });
}

void OfflineAdvertisingService::SetAvailable(bool available) {
    if (available_ == available) return;
    available_ = available;
    if (!available || !initialized_) return;
    if (!loaded_) {
        FinishLoading();
        return;
    }
    for (const Placement& placement : placements)
        Deliver([id = placement.id](AdvertisingListener& l) { l.OnAdsReady(id); });
}

void OfflineAdvertisingService::Fail(const std::string& placementId, const std::string& reason) {
    Deliver([placementId, reason](AdvertisingListener& l) {
        l.OnAdsDidError("cannot show " + placementId + ": " + reason);
    });
    Deliver([placementId](AdvertisingListener& l) {
        l.OnAdsDidFinish(placementId, ShowResult::Failed);
    });
}

void OfflineAdvertisingService::Show(const std::string& placementId) {
    const Placement* placement = FindPlacement(placementId);
    if (!initialized_) return Fail(placementId, "the service is not initialised");
    if (!placement) return Fail(placementId, "no such placement");
    if (failNext_) {
        failNext_ = false;
        return Fail(placementId, "the advert failed to play");
    }
    if (showing_) return Fail(placementId, "another advert is showing");
    if (!loaded_ || !available_) return Fail(placementId, "the placement is not ready");

    showing_ = *placement;
    secondsLeft_ = placement->seconds;
    FillCard(*placement);
    Deliver([placementId](AdvertisingListener& l) { l.OnAdsDidStart(placementId); });
}

void OfflineAdvertisingService::FillCard(const Placement& placement) {
    if (!card) {
        GetScene().GetLog().Warning("advertising: no card to show " + placement.id + " on");
        return;
    }
    const std::string kind = placement.rewarded ? "REWARDED VIDEO" : "ADVERT";
    if (card->headingText) card->headingText->text = testMode_ ? "TEST " + kind : kind;
    const Fact* fact = DrawFact();
    if (card->titleText) card->titleText->text = fact ? fact->title : "";
    if (card->factText) card->factText->text = fact ? fact->text : "";
    if (card->picture) card->picture->sprite = fact ? fact->picture : engine::SpriteRef();
    UpdateCountdown();
    card->Object().SetActive(true);
}

const OfflineAdvertisingService::Fact* OfflineAdvertisingService::DrawFact() const {
    std::vector<const Fact*> shown;
    for (const Fact& fact : facts)
        if (!fact.mineral.empty() && isDiscovered && isDiscovered(fact.mineral))
            shown.push_back(&fact);
    if (shown.size() < enoughMineralFacts)
        for (const Fact& fact : facts)
            if (fact.mineral.empty()) shown.push_back(&fact);
    if (shown.empty()) return nullptr;
    return shown[static_cast<size_t>(
        GetScene().random.Range(0, static_cast<int>(shown.size()) - 1))];
}

void OfflineAdvertisingService::UpdateCountdown() {
    if (!card || !showing_) return;
    const int left = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft_)));
    std::string countdown, close;
    if (showing_->rewarded) {
        countdown = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned";
        close = left > 0 ? card->rewardedSkipText : "Collect reward";
    } else {
        countdown = left > 0 ? "Ends in " + std::to_string(left) + " s" : "Advert over";
        close = "Close";
    }
    if (card->countdownText) card->countdownText->text = countdown;
    if (card->closeText) card->closeText->text = close;
}

void OfflineAdvertisingService::Close() {
    if (!showing_) return;
    const std::string id = showing_->id;
    const ShowResult result =
        showing_->rewarded && secondsLeft_ > 0 ? ShowResult::Skipped : ShowResult::Finished;
    showing_.reset();
    secondsLeft_ = 0;
    if (card) card->Object().SetActive(false);
    Deliver([id, result](AdvertisingListener& l) { l.OnAdsDidFinish(id, result); });
}

void OfflineAdvertisingService::OnFrame() {
    Flush();
    const float dt = GetScene().time.frameTime;
    if (initialized_ && !loaded_ && available_) {
        loadingLeft_ -= dt;
        if (loadingLeft_ <= 0) FinishLoading();
    }
    if (showing_ && secondsLeft_ > 0) {
        secondsLeft_ = std::max(0.0f, secondsLeft_ - dt);
        UpdateCountdown();
    }
}

void OfflineAdvertisingService::Deliver(std::function<void(AdvertisingListener&)> call) {
    pending_.push_back(std::move(call));
}

void OfflineAdvertisingService::Flush() {
    // A callback may show another advert, whose own callbacks wait for the next frame.
    auto calls = std::move(pending_);
    pending_.clear();
    for (auto& call : calls) {
        const auto listeners = *listeners_;
        for (AdvertisingListener* listener : listeners)
            if (std::find(listeners_->begin(), listeners_->end(), listener) != listeners_->end())
                call(*listener);
    }
}

} // namespace services
