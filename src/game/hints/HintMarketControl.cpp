#include "game/hints/HintMarketControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/SaveControl.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/discovery/DiscoveryPanelController.h"
#include "game/discovery/NewMineralButton.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/hints/AdsManager.h"
#include "game/hints/AdsTimeControl.h"
#include "game/shell/ButtonsControl.h"
#include "game/shell/Notification.h"
#include "game/workplace/SFXManager.h"

#include <algorithm>

namespace game {

namespace {
bool Holds(const UnlockedItemList* list, const Item* item) {
    return std::find(list->listSO.begin(), list->listSO.end(), item) != list->listSO.end();
}
} // namespace

void HintMarketControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("adsManager", adsManager)
        .Need("adsTimeControl", adsTimeControl)
        .Need("saveControl", saveControl)
        .Need("mineralDataBase", mineralDataBase)
        .Need("elementList", elementList)
        .Need("mineralList", mineralList)
        .Need("notification", notification)
        .Need("giftButton", giftButton)
        .Need("soundManager", soundManager)
        .Need("encyclopediaStorage", encyclopediaStorage)
        .Need("buttonsControl", buttonsControl)
        .Need("discoveryPanel", discoveryPanel)
        .Need("DiscoveryPanelController on discoveryPanel",
              discoveryPanel && discoveryPanel->GetComponent<DiscoveryPanelController>());
}

void HintMarketControl::HintButton() {
    // Found out before the advert, so that nobody watches one for a hint that cannot be given.
    if (!FindHintMineral()) {
        WhenNoHintCanBeGiven();
        return;
    }
    if (!adsManager->IsRewardedAdReady()) {
        WhenAdsAreNotReady();
        return;
    }
    if (adsTimeControl->secondsAmount < static_cast<float>(adsTimeControl->oneCycleSeconds)) {
        WhenNoAdsLeft();
        return;
    }
    isThisRewardedAds = true;
    const float cycle = static_cast<float>(adsTimeControl->oneCycleSeconds);
    // Taken before the advert starts, because an advert that is not ready fails at once. A
    // skipped advert keeps the charge; one that could not be shown gives it back.
    ChangeAllowance(-cycle);
    adsManager->PlayRewardedAd([this] { CheckHint(); },
                               [this, cycle] {
                                   ChangeAllowance(cycle);
                                   WhenVideoNotShown();
                               });
}

void HintMarketControl::ChangeAllowance(float seconds) {
    AdsTimeControl& allowance = *adsTimeControl;
    // A refund never lifts the allowance past its cap, which the refill may have reached
    // while the advert was out.
    allowance.secondsAmount = std::min(allowance.secondsAmount + seconds, allowance.MostSeconds());
    allowance.StoreAmount();
    GetScene().Events().Emit("allowance",
                             {{"change", seconds}, {"secondsAmount", allowance.secondsAmount}});
}

bool HintMarketControl::EveryMineralDiscovered() const {
    return std::all_of(mineralDataBase->ItemList.begin(), mineralDataBase->ItemList.end(),
                       [this](const Item& mineral) { return Holds(mineralList, &mineral); });
}

const Item* HintMarketControl::FindHintMineral() const {

    auto found = [this](const Item* ingredient) {
        return ingredient && (Holds(elementList, ingredient) || Holds(mineralList, ingredient));
    };
    for (const Item& mineral : mineralDataBase->ItemList) {
        if (Holds(mineralList, &mineral)) continue;
        if (found(mineral.merge1) && found(mineral.merge2)) return &mineral;
    }
    return nullptr;
}

void HintMarketControl::CheckHint() {
    isSearching = true;
    const Item* mineral = FindHintMineral();
    isSearching = false;
    if (!mineral) {
        WhenNoHintCanBeGiven();
        return;
    }
    awardItem = mineral;
    AwardingWithMineral.Raise(*this);
    soundManager->MergeSuccessSound();
    DiscoveryPanelOpening(awardItem);
    encyclopediaStorage->ShortsMineralsInEncyclopedia(encyclopediaStorage->contentList);
    saveControl->mineralListNumerical.push_back(mineralDataBase->IndexOf(awardItem));
    saveControl->Save();
}

void HintMarketControl::DiscoveryPanelOpening(const Item* item) {
    auto* controller = discoveryPanel->GetComponent<DiscoveryPanelController>();
    controller->item = item;
    discoveryPanel->SetActive(true);
    controller->newMineralButton->item = item;
    buttonsControl->CloseHmForHintButton();
}

void HintMarketControl::WhenNoHintCanBeGiven() {
    if (EveryMineralDiscovered())
        WhenNoDiscoveryLeft();
    else if (giftButton->ActiveSelf())

        WhenGiftIsWaiting();
    else
        WhenNothingToMakeYet();
}

void HintMarketControl::WhenNoDiscoveryLeft() {
    ShowMessage("NO DISCOVERY LEFT", "You have discovered all minerals.\n"
                                     "You don't need to watch those rewarded ads!");
}

void HintMarketControl::WhenNoAdsLeft() {
    ShowMessage("NO NEW ADS LEFT",
                "You have watched all ads.\nYou should wait some time to get more ads");
}

void HintMarketControl::WhenAdsAreNotReady() {
    ShowMessage("ADS ARE NOT READY ", "You have to wait some seconds to until ads get ready.");
}

void HintMarketControl::WhenGiftIsWaiting() { ShowMessage(kGiftWaitingTitle, kGiftWaitingText); }

void HintMarketControl::WhenNothingToMakeYet() { ShowMessage(kNothingYetTitle, kNothingYetText); }

void HintMarketControl::WhenVideoNotShown() { ShowMessage(kNotShownTitle, kNotShownText); }

void HintMarketControl::ShowMessage(const char* titleText, const char* descriptionText) {

    Notification& dialog = *notification;
    dialog.title->text = titleText;
    dialog.description->text = descriptionText;
    engine::SceneObject& text = dialog.description->Object();
    text.SetAnchoredPosition({text.AnchoredPosition().x, kMessageDescriptionY});
    dialog.yesButton->Object().SetActive(false);
    dialog.noButton->Object().SetActive(false);
    dialog.Show();
}

} // namespace game
