#include "engine/storage/PreferenceStore.h"
#include "engine/ui/TextLabel.h"
#include "game/lists/GameFixture.h"
#include "game/shell/DisplaySettings.h"

#include <gtest/gtest.h>

// With large text on, every label of every screen (hidden ones too) is at least 11 sp on a
// 360 dp phone and its text, as the game measures it, fits the box it is laid out in.
namespace {

class LargeTextTest : public fixtures::GameFixture {
protected:
    game::DisplaySettings& Display() const { return *World().settings.displaySettings; }
};

TEST_F(LargeTextTest, EveryLabelIsLargeEnoughAndFitsItsBoxOnEveryScreen) {
    EXPECT_FALSE(Display().largeTextOn) << "off by default";
    Display().LargeTextButton();
    Restart(); // the choice is the player's from then on
    ASSERT_TRUE(Display().largeTextOn);
    EXPECT_EQ(session->GetScene().Prefs().GetInt(game::DisplaySettings::kLargeTextKey, 0), 1);
    Frames(2);

    constexpr float kSlack = 0.5f; // rounding in the layout
    std::vector<std::string> small, overflowing;
    int checked = 0;
    session->GetScene().ForEachObject(
        [&](const engine::SceneObject& object) {
            const auto* label = object.GetComponent<engine::TextLabel>();
            if (!label) return;
            ++checked;
            if (label->ShownFontSize() < game::DisplaySettings::kLargeTextSize)
                small.push_back(object.Path() + " at " + std::to_string(label->ShownFontSize()));
            if (label->text.empty()) return;
            const engine::Vector2 box = object.RectSize();
            const engine::Vector2 text = label->Layout().Size();
            if (text.x > box.x + kSlack || text.y > box.y + kSlack)
                overflowing.push_back(object.Path() + " \"" + label->text + "\" needs " +
                                      std::to_string(text.x) + " x " + std::to_string(text.y) +
                                      " in " + std::to_string(box.x) + " x " +
                                      std::to_string(box.y));
        },
        false);
    EXPECT_GT(checked, 50) << "the walk found the scene's labels";
    EXPECT_EQ(small, std::vector<std::string>{});
    EXPECT_EQ(overflowing, std::vector<std::string>{});
}

} // namespace
