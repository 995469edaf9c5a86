#pragma once

#include "engine/core/Component.h"
#include "game/catalogue/Item.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class TextLabel;
} // namespace engine

namespace game {

class ButtonsControl;
class CollectionRecord;
class EncyclopediaStorage;
class UnlockedItemList;

// What the game shows once the last mineral is found and its discovery panel has closed: the
// whole collection, as the encyclopedia orders it, the time played, the hints used, the first
// and the last find, and a way to the encyclopedia. A touch anywhere else, or Back, closes it;
// the end banner opens it again.
class FinaleControl : public engine::Component {
public:
    CollectionRecord* record = nullptr;
    UnlockedItemList* unlockedMineralList = nullptr;
    EncyclopediaStorage* encyclopediaStorage = nullptr;
    ButtonsControl* buttonsControl = nullptr;
    std::vector<engine::Image*> pictures; // one a mineral
    engine::TextLabel* timeText = nullptr;
    engine::TextLabel* hintsText = nullptr;
    engine::TextLabel* firstText = nullptr;
    engine::TextLabel* lastText = nullptr;
    engine::Button* encyclopediaButton = nullptr;

    void Show();
    void Close();
    bool Showing() const;
    // Bound to its button: closes it and opens the encyclopedia.
    void OpenEncyclopedia();

    // "Time played: 2 h 05 min", "Time played: 12 min".
    static std::string TimeText(double seconds);

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnFrame() override;

private:
    int shownFrames_ = 0; // the touch that opened it does not close it
};

} // namespace game
