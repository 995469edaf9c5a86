#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/catalogue/Item.h"

namespace game {

class DescriptionPanelControl;
class SFXManager;
class UnlockedItemList;

// A stand-alone button for one authored mineral that opens its page once it is discovered.
// Its object carries a button; child 1 holds the mineral's picture, child 2 the lock overlay.
class EncyclopediaButton : public engine::Component {
public:
    const Item* item = nullptr;
    UnlockedItemList* unlockedItemList = nullptr;
    DescriptionPanelControl* descriptionPanel = nullptr;
    SFXManager* sFXManager = nullptr;

    void OpenDescriptionPanel();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;
    void OnActivate() override;

private:
    void ApplyDiscoveredState();

    engine::Subscription openSubscription_;
    engine::Subscription soundSubscription_;
};

} // namespace game
