#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/Item.h"

#include <array>

namespace engine {
class SceneObject;
}

namespace game {

class InterstitialAdsControl;

// The panel that presents the five elements of a gift: it grows when shown and shrinks away at
// the first touch after it has grown.
class ElementPanelController : public engine::Component {
public:
    std::array<const Item*, 5> newElementsList{};
    engine::SceneObject* panelCollider = nullptr;
    bool isOpening = false;
    float panelOpenTime = 0.35f;
    float panelCloseTime = 0.25f;
    engine::SceneObject* elementPanelTopPart = nullptr;
    engine::SceneObject* elementPanelBottomPart = nullptr;
    InterstitialAdsControl* interstitialAdsControl = nullptr;

    // Starts shrinking the panel away, as a touch does; not while it grows or shrinks already.
    void StartClosing();
    // Runs when the shrinking ends.
    void Close();
    // Clears isOpening; for an animation event.
    void Open();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnActivate() override;

    void OnFrame() override;

private:
    engine::SceneObject* Slot(int index) const;
};

} // namespace game
