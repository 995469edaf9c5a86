#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/Item.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class ItemDataBase;
class SearchEncyclopediaInput;
class UnlockedItemList;

// The encyclopedia's families: one chip per catalogue category with how many of its minerals
// are found ("Sulfide 3 / 18"). A tap on a chip narrows the grid to that family (on top of any
// search text); a second tap on it, or Back, shows every family again. Locked minerals stay
// locked: the filter only chooses which rows show.
class FamilyFilter : public engine::Component {
public:
    struct Chip {
        std::string category;
        engine::SceneObject* object = nullptr; // its first child marks it chosen
        engine::TextLabel* label = nullptr;
        int found = 0;
        int total = 0;
    };

    ItemDataBase* itemDataBase = nullptr;
    UnlockedItemList* unlockedItemList = nullptr;
    SearchEncyclopediaInput* search = nullptr;
    std::vector<Chip> chips; // in the catalogue's order of first appearance
    // The chips lie in rows of `columns`, each row as tall as its tallest text needs and never
    // lower than `chipHeight`, `chipGap` apart; the strip is as tall as its rows, and `below`
    // (the grid's viewport) starts as far under its foot as it was authored to.
    int columns = 1;
    float chipHeight = 0;
    float chipGap = 0;
    engine::SceneObject* below = nullptr;

    // The categories of `minerals`, each once, in order of first appearance.
    static std::vector<std::string> Categories(const ItemDataBase& minerals);

    // Bound to chip `index`'s press: chooses its family, or clears it when it is chosen.
    void Press(size_t index);
    // Shows every family again; `refilter` runs the grid's filter again.
    void Clear(bool refilter = true);
    // The chosen family, or empty.
    const std::string& Selected() const { return selected_; }
    // Recounts the found minerals of each family into the chips' labels, and lays the chips
    // out for them at the size the text is drawn now.
    void UpdateCounts();
    void LayOut();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;

private:
    void ShowSelection();

    std::string selected_;
};

} // namespace game
