#include "game/lists/ElementPanelController.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/hints/InterstitialAdsControl.h"

namespace game {

void ElementPanelController::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("panelCollider", panelCollider)
        .Need("elementPanelTopPart", elementPanelTopPart)
        .Need("elementPanelBottomPart", elementPanelBottomPart)
        .Need("interstitialAdsControl", interstitialAdsControl);
}

engine::SceneObject* ElementPanelController::Slot(int index) const {
    // Three slots in the upper row, two in the lower one.
    if (index < 3) return elementPanelTopPart->Child(index);
    return elementPanelBottomPart->Child(index - 3);
}

void ElementPanelController::OnActivate() {
    panelCollider->SetActive(true);
    for (int k = 0; k < 5; ++k) {
        engine::SceneObject* slot = Slot(k);
        const Item* element = newElementsList[static_cast<size_t>(k)];
        if (!slot || !element) continue;
        if (auto* image = slot->GetComponent<engine::Image>()) image->sprite = element->displayUI;
        if (engine::SceneObject* label = slot->Child(0))
            if (auto* text = label->GetComponent<engine::TextLabel>())
                text->text = element->displayName;
    }
    isOpening = true;
    GetScene().tweens.Scale(Object(), {1, 1, 1}, panelOpenTime).OnComplete(*this, [this] {
        isOpening = false;
    });
}

void ElementPanelController::OnFrame() {
    if (GetScene().input.TouchCount() > 0) StartClosing();
}

void ElementPanelController::StartClosing() {
    if (isOpening) return;
    isOpening = true;
    GetScene().tweens.Scale(Object(), {0, 0, 0}, panelCloseTime).OnComplete(*this, [this] {
        Close();
    });
}

void ElementPanelController::Close() {
    interstitialAdsControl->ShowInterstitialAds();
    panelCollider->SetActive(false);

    Object().SetActive(false);
}

void ElementPanelController::Open() { isOpening = false; }

} // namespace game
