#include "game/search/ListSearchInput.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "game/search/SableInputField.h"
#include "game/search/namefilter.h"

namespace game {

void ListSearchInput::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("input", input).Need("searchUIObject", searchUIObject);
}

void ListSearchInput::OnStart() {
    listOfMove.clear();
    started_ = true;
}

void ListSearchInput::SearchButton() {
    if (isInputOpen || isArrived) return;

    isInputOpen = true;
    isArrived = true;
    if (auto* button = searchUIObject->GetComponent<engine::Button>()) button->SetEnabled(false);
    input->Object().SetActive(true);
    GetScene()
        .tweens.AnchoredY(input->Object(), openPosY, openingTime)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([this] { OnArrival(); });
}

void ListSearchInput::OnArrival() {
    isArrived = false;
    input->ActivateInputField(nullptr);
}

void ListSearchInput::OnEdit() {
    if (!started_) return; // the lists fill when they start; nothing to filter before
    FilterByName(ShortedList(), input->Text(), listOfMove);
    Show(listOfMove);
    GetScene().Events().Emit(
        "search", {{"box", box_}, {"text", input->Text()}, {"results", listOfMove.size()}});
}

void ListSearchInput::OnDeselect() {
    GetScene()
        .tweens.AnchoredY(input->Object(), closePosY, closingTime)
        .SetEase(engine::Ease::InCirc)
        .OnComplete([this] { OnDeselect_Delay(); });
}

void ListSearchInput::OnDeselect_Delay() {
    if (auto* animator = searchUIObject->GetComponent<engine::AnimationStates>())
        animator->ResetTrigger("Opened");
    if (auto* button = searchUIObject->GetComponent<engine::Button>()) button->SetEnabled(true);
    Show(ShortedList());
    isInputOpen = false;
    isArrived = false;
    input->SetText("");
    input->Object().SetActive(false);
    GetScene().tweens.AnchoredY(input->Object(), startPosY, 0);
}

} // namespace game
