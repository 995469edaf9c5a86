#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/Item.h"
#include "game/catalogue/MineralGroup.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class SableInputField;

// The steps shared by the element and mineral lists' search boxes: the field slides in on the
// search button, filters its list by object name, group name or formula as the player types, and
// slides away with the full list back once it loses focus. A search that finds only items that have
// left the list, having made everything they can, says so on `usedUpNote` instead of leaving
// the column empty, and so does one that finds nothing at all. The box supplies its list's order
// and view.
class ListSearchInput : public engine::Component {
public:
    SableInputField* input = nullptr;
    engine::SceneObject* searchUIObject = nullptr;
    float openingTime = 0.3f;
    float closingTime = 0.25f;
    float startPosY = 0;
    float openPosY = 0;
    float closePosY = 0;
    bool isInputOpen = false;
    bool isArrived = false;
    std::vector<const Item*> listOfMove;
    engine::TextLabel* usedUpNote = nullptr;
    // The groups whose name also finds their members; none when unset.
    const std::vector<MineralGroup>* mineralGroups = nullptr;

    // "Caesium has made everything it can", "Caesium and Gold have made everything they can".
    static std::string UsedUpText(const std::vector<const Item*>& items);
    // What the note says when the search finds nothing at all: "Nothing matches “xq”".
    static std::string NoMatchText(const std::string& text);

    // Bound to the search button's press.
    void SearchButton();
    void OnArrival();
    // Bound to the field's text changes.
    void OnEdit();
    // Bound to the field's deselect event.
    void OnDeselect();
    void OnDeselect_Delay();

protected:
    // `box` names the list in the search event.
    explicit ListSearchInput(const char* box) : box_(box) {}

    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

    // The list control's full, sorted list.
    virtual const std::vector<const Item*>& ShortedList() const = 0;
    // Replaces what the list view shows with `items`.
    virtual void Show(const std::vector<const Item*>& items) = 0;
    // Every item the list control holds, shown or not, in its order.
    virtual std::vector<const Item*> HeldItems() const = 0;

private:
    void ShowUsedUpNote(const std::string& text);

    const char* box_;
    bool started_ = false;
};

} // namespace game
