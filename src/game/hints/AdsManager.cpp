#include "game/hints/AdsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"
#include "services/advertising/AdvertisingService.h"

#include <utility>

namespace game {

void AdsManager::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("advertising", advertising);
}

void AdsManager::OnStart() {
    advertising->Initialize(gameId, false);
    advertisingSubscription_ = advertising->AddListener(this);
}

void AdsManager::OnDestroy() { advertisingSubscription_.Reset(); }

bool AdsManager::IsRewardedAdReady() const { return advertising->IsReady(RewardedPlacement()); }

void AdsManager::PlayAds() {
    const std::string placement = InterstitialPlacement();
    if (advertising->IsReady(placement)) advertising->Show(placement);
}

void AdsManager::PlayRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure) {
    onRewardedAdSuccess = std::move(onSuccess);
    onRewardedAdFailure = std::move(onFailure);
    const std::string placement = RewardedPlacement();
    if (advertising->IsReady(placement)) {
        rewardedPending_ = true;
        advertising->Show(placement);
    } else {
        GetScene().GetLog().Info("Rewarded ad is not ready");
        RewardedAdFailed();
    }
}

void AdsManager::RewardedAdFailed() {
    rewardedPending_ = false;
    if (onRewardedAdFailure) onRewardedAdFailure();
}

void AdsManager::OnAdsReady(const std::string& placementId) {
    GetScene().GetLog().Info("Ads are ready");
    GetScene().Events().Emit("ad", {{"callback", "ready"}, {"placement", placementId}});
}

void AdsManager::OnAdsDidError(const std::string& message) {
    GetScene().GetLog().Info("Error ad");
    GetScene().Events().Emit("ad", {{"callback", "error"}, {"message", message}});
    // The error carries no placement; while a rewarded advert is out, it is that advert's. The
    // bridge never shows an interstitial then (the service reports nothing ready), so no other
    // show can be the one that failed.
    if (rewardedPending_) RewardedAdFailed();
}

void AdsManager::OnAdsDidStart(const std::string& placementId) {
    GetScene().GetLog().Info("Video started");
    GetScene().Events().Emit("ad", {{"callback", "start"}, {"placement", placementId}});
}

void AdsManager::OnAdsDidFinish(const std::string& placementId, services::ShowResult result) {
    GetScene().Events().Emit("ad", {{"callback", "finish"},
                                    {"placement", placementId},
                                    {"result", services::ShowResultName(result)}});
    // Matched against the placement this bridge shows rather than a fixed platform's name, so
    // a build for another platform still pays out its hints.
    if (placementId != RewardedPlacement()) return;
    const bool pending = std::exchange(rewardedPending_, false);
    if (result == services::ShowResult::Finished && onRewardedAdSuccess)
        onRewardedAdSuccess();
    else if (result == services::ShowResult::Failed && pending)
        RewardedAdFailed();
}

} // namespace game
