#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/catalogue/Item.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

// A short note over the footer that names the items leaving their list because they have made
// everything they can, so that they do not vanish unexplained. It shows for `showTime` seconds
// of open game: its time stands still while one of `coveringObjects` (a panel over the game) is
// up, so a note written behind the discovery panel is still there when the panel goes.
//
// It never covers `keepClearOf` (the gift button, which shares its place in the footer): while
// that shows, the note stands just above it.
class LeavingNote : public engine::Component {
public:
    static constexpr float kClearGap = 8;

    engine::TextLabel* label = nullptr;
    engine::SceneObject* keepClearOf = nullptr; // may be null
    std::vector<engine::SceneObject*> coveringObjects;
    float showTime = 5;
    float timeLeft = 0;

    // Shows the note for `elements` and `minerals` (either may be empty); nothing when both are.
    void Show(const std::vector<const Item*>& elements, const std::vector<const Item*>& minerals);
    // "Gold has made everything it can and leaves the element list.", and so on.
    static std::string Text(const std::vector<const Item*>& elements,
                            const std::vector<const Item*>& minerals);

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnFrame() override;
    void OnLayout() override;

private:
    std::optional<engine::Vector2> home_; // where it stands when nothing is in its way
};

} // namespace game
