#include "game/search/ListSearchInput.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/search/SableInputField.h"
#include "game/search/namefilter.h"

#include <algorithm>

namespace game {

void ListSearchInput::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("input", input)
        .Need("searchUIObject", searchUIObject)
        .Need("usedUpNote", usedUpNote);
}

std::string ListSearchInput::UsedUpText(const std::vector<const Item*>& items) {
    std::string names;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) names += i + 1 == items.size() ? " and " : ", ";
        names += items[i]->displayName;
    }
    return names +
           (items.size() == 1 ? " has made everything it can" : " have made everything they can");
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
        .OnComplete(*this, [this] { OnArrival(); });
}

void ListSearchInput::OnArrival() {
    isArrived = false;
    input->ActivateInputField(nullptr);
}

void ListSearchInput::OnEdit() {
    if (!started_) return; // the lists fill when they start; nothing to filter before
    FilterByNameOrFormula(ShortedList(), input->Text(), listOfMove, mineralGroups);
    Show(listOfMove);
    std::string note;
    if (listOfMove.empty() && !input->Text().empty()) {
        const std::vector<const Item*>& shown = ShortedList();
        std::vector<const Item*> usedUp = HeldItems();
        std::erase_if(usedUp, [&shown](const Item* item) {
            return std::find(shown.begin(), shown.end(), item) != shown.end();
        });
        std::vector<const Item*> found;
        FilterByNameOrFormula(usedUp, input->Text(), found, mineralGroups);
        // Searching an empty list, the list's own note says why it is empty.
        if (!found.empty())
            note = UsedUpText(found);
        else if (!shown.empty())
            note = NoMatchText(input->Text());
    }
    ShowUsedUpNote(note);
    GetScene().Events().Emit(
        "search", {{"box", box_}, {"text", input->Text()}, {"results", listOfMove.size()}});
}

void ListSearchInput::OnDeselect() {
    GetScene()
        .tweens.AnchoredY(input->Object(), closePosY, closingTime)
        .SetEase(engine::Ease::InCirc)
        .OnComplete(*this, [this] { OnDeselect_Delay(); });
}

void ListSearchInput::OnDeselect_Delay() {
    if (auto* animator = searchUIObject->GetComponent<engine::AnimationStates>())
        animator->ResetTrigger("Opened");
    if (auto* button = searchUIObject->GetComponent<engine::Button>()) button->SetEnabled(true);
    Show(ShortedList());
    ShowUsedUpNote("");
    isInputOpen = false;
    isArrived = false;
    input->SetText("");
    input->Object().SetActive(false);
    GetScene().tweens.AnchoredY(input->Object(), startPosY, 0);
}

std::string ListSearchInput::NoMatchText(const std::string& text) {
    return "Nothing matches \u201C" + text + "\u201D";
}

void ListSearchInput::ShowUsedUpNote(const std::string& text) {
    usedUpNote->text = text;
    usedUpNote->Object().SetActive(!text.empty());
}

} // namespace game
