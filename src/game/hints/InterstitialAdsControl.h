#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace game {

class AdsManager;
class HintMarketControl;
class UnlockedItemList;

// Paces the interstitial adverts: at most one per period of `time` seconds, shown at a natural
// break, none in the period after a rewarded advert, and none for a newcomer: not before the
// player's `firstAfterDiscoveries`-th discovery and `firstAfterSeconds` of play.
class InterstitialAdsControl : public engine::Component {
public:
    float time = 0;
    // Taken from the same object at start.
    AdsManager* adsManager = nullptr;
    bool isAdsPlayable = false;
    HintMarketControl* hintMarketControl = nullptr;
    int32_t firstAfterDiscoveries = 0;
    float firstAfterSeconds = 0;
    // The discovered minerals, counted for the newcomer's grace.
    UnlockedItemList* mineralList = nullptr;

    // The period tick.
    void InterstitialAdsPlayable();
    // Called at the natural breaks (the discovery and new elements panels closing).
    void ShowInterstitialAds();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

private:
    // The player has played long enough, and found enough, to be shown an interstitial.
    bool PastNewcomerGrace() const;
};

} // namespace game
