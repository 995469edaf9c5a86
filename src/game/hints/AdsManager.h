#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/advertising/AdvertisingListener.h"

#include <functional>
#include <string>

namespace services {
class AdvertisingService;
}

namespace game {

// The game's one link to the advertising service: initialises it, asks whether a placement is
// ready, shows the rewarded and interstitial placements and hears how they ended.
class AdsManager : public engine::Component, public services::AdvertisingListener {
public:
    // The game's identifier at the advertising service; the scene sets it from the game's
    // advertising settings.
    std::string gameId;
    std::string platform = "Android";
    std::function<void()> onRewardedAdSuccess;
    // What to run when the rewarded advert could not be shown: it was not ready, or the service
    // reported an error or a failed show. Runs at most once per advert.
    std::function<void()> onRewardedAdFailure;
    // The platform's service; authored with the scene.
    services::AdvertisingService* advertising = nullptr;

    std::string RewardedPlacement() const { return "Rewarded_" + platform; }
    std::string InterstitialPlacement() const { return "Interstitial_" + platform; }

    bool IsRewardedAdReady() const;
    // Shows an interstitial when one is ready; otherwise nothing happens.
    void PlayAds();
    // `onSuccess` runs once the rewarded advert has been watched to the end, `onFailure` when
    // it could not be shown (at once when it is not ready). A skipped advert runs neither.
    void PlayRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure = {});

    void OnAdsReady(const std::string& placementId) override;
    void OnAdsDidError(const std::string& message) override;
    void OnAdsDidStart(const std::string& placementId) override;
    void OnAdsDidFinish(const std::string& placementId, services::ShowResult result) override;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

    void OnDestroy() override;

private:
    void RewardedAdFailed();

    // A rewarded advert was asked for and has not ended yet.
    bool rewardedPending_ = false;
    engine::Subscription advertisingSubscription_;
};

} // namespace game
