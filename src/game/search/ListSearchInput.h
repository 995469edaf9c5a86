#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/Item.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class SableInputField;

// The steps shared by the element and mineral lists' search boxes: the field slides in on the
// search button, filters its list by object name as the player types, and slides away with the
// full list back once it loses focus. The box supplies its list's order and view.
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

private:
    const char* box_;
    bool started_ = false;
};

} // namespace game
