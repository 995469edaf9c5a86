#include "game/hints/InterstitialAdsControl.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/hints/AdsManager.h"
#include "game/hints/HintMarketControl.h"

#include <string>

namespace game {

void InterstitialAdsControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("AdsManager on its object", Object().GetComponent<AdsManager>())
        .Need("hintMarketControl", hintMarketControl);
}

void InterstitialAdsControl::OnStart() {
    adsManager = Object().GetComponent<AdsManager>();
    if (!(time > 0)) {
        // A period of zero would tick every frame; no period at all means no interstitials.
        GetScene().GetLog().Warning("InterstitialAdsControl on " + Object().Path() +
                                    ": pacing period " + std::to_string(time) +
                                    " s is not positive; interstitials are off");
        return;
    }
    GetScene().scheduler.Repeat(this, "InterstitialAdsPlayable", time, time,
                                [this] { InterstitialAdsPlayable(); });
}

void InterstitialAdsControl::InterstitialAdsPlayable() {
    if (hintMarketControl->isThisRewardedAds)
        hintMarketControl->isThisRewardedAds = false;
    else
        isAdsPlayable = true;
}

bool InterstitialAdsControl::PastNewcomerGrace() const {
    const size_t found = mineralList ? mineralList->listSO.size() : 0;
    return static_cast<int64_t>(found) >= firstAfterDiscoveries &&
           GetScene().time.sinceStart >= firstAfterSeconds;
}

void InterstitialAdsControl::ShowInterstitialAds() {
    // During the grace the armed interstitial waits for the first break after it.
    if (!isAdsPlayable || hintMarketControl->isThisRewardedAds || !PastNewcomerGrace()) return;
    adsManager->PlayAds();
    isAdsPlayable = false;
}

} // namespace game
