#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/catalogue/Item.h"

namespace engine {
class SceneObject;
}

namespace game {

class AdsManager;
class AdsTimeControl;
class ButtonsControl;
class EncyclopediaStorage;
class ItemDataBase;
class Notification;
class SaveControl;
class SFXManager;
class UnlockedItemList;

// The hint button's market: a rewarded advert, paid from the allowance, hands the player the
// first undiscovered mineral that can already be made, or a message says why it cannot. The
// player pays only for a hint that can be given and for an advert that was shown.
class HintMarketControl : public engine::Component {
public:
    static constexpr float kMessageDescriptionY = -35;
    static constexpr const char* kGiftWaitingTitle = "GIFT WAITING";
    static constexpr const char* kGiftWaitingText =
        "You have found all you can make now.\nOpen the gift for five new elements!";
    static constexpr const char* kNothingYetTitle = "NO HINT YET";
    static constexpr const char* kNothingYetText =
        "No new mineral can be made yet.\nKeep merging the minerals you found!";
    static constexpr const char* kNotShownTitle = "VIDEO NOT SHOWN";
    static constexpr const char* kNotShownText =
        "The video could not be shown.\nIt cost you nothing. Try again later.";

    SFXManager* soundManager = nullptr;
    AdsManager* adsManager = nullptr;
    SaveControl* saveControl = nullptr;
    ItemDataBase* mineralDataBase = nullptr;
    UnlockedItemList* elementList = nullptr;
    UnlockedItemList* mineralList = nullptr;
    // Carries the DiscoveryPanelController.
    engine::SceneObject* discoveryPanel = nullptr;
    Notification* notification = nullptr;
    ButtonsControl* buttonsControl = nullptr;
    EncyclopediaStorage* encyclopediaStorage = nullptr;
    AdsTimeControl* adsTimeControl = nullptr;
    // The element list's gift button: shown while a gift waits to be opened.
    engine::SceneObject* giftButton = nullptr;
    // Set when a rewarded advert starts; the interstitial pacing reads and clears it.
    bool isThisRewardedAds = false;
    // Raised with this component when a mineral is awarded; handlers read awardItem.
    engine::Event<HintMarketControl, HintMarketControl&> AwardingWithMineral;
    const Item* awardItem = nullptr;
    bool isSearching = false;

    // Bound to the hint button's click.
    void HintButton();
    // Runs when the rewarded advert has been watched to the end.
    void CheckHint();
    void DiscoveryPanelOpening(const Item* item);

    void WhenNoDiscoveryLeft();
    void WhenNoAdsLeft();
    void WhenAdsAreNotReady();
    void WhenGiftIsWaiting();
    void WhenNothingToMakeYet();
    void WhenVideoNotShown();

    // The mineral a hint would award now, or null.
    const Item* FindHintMineral() const;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;

private:
    // Says why no mineral can be handed over: all found, a gift to open first, or neither.
    void WhenNoHintCanBeGiven();
    bool EveryMineralDiscovered() const;
    // Takes one cycle from the allowance, or gives it back, writing "adsAmount" at once.
    void ChangeAllowance(float seconds);
    void ShowMessage(const char* titleText, const char* descriptionText);
};

} // namespace game
