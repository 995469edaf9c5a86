#include "game/workplace/ClearWorkArea.h"
#include "engine/ui/Button.h"
#include "game/lists/GameFixture.h"
#include "game/shell/Notification.h"

#include <gtest/gtest.h>

// The work area's clear button puts every work object away; more than a few only after the
// dialog's yes.
namespace {

class ClearWorkAreaTest : public fixtures::GameFixture {
protected:
    game::ClearWorkArea& Clear() { return *World().workplace.clearWorkArea; }
    game::Notification& Dialog() { return *World().hints.notification; }
    void PlaceSome(int count) {
        for (int i = 0; i < count; ++i)
            Place(*World().UnlockedElementList().listSO[static_cast<size_t>(i) % 5]);
        Frames(1);
    }
    int ClearCues() const {
        int count = 0;
        for (const auto& start : audio.Starts())
            count += start.clip == "clearButton";
        return count;
    }
    // The press as a finger gives it: through the button, only when it can be pressed.
    void Press() {
        Clear().button->Click();
        Frames(1);
    }
};

TEST_F(ClearWorkAreaTest, AFewItemsGoAtOncePlayingTheClearCue) {
    EXPECT_FALSE(Clear().button->IsInteractable()) << "nothing to clear";
    PlaceSome(game::ClearWorkArea::kFewItems);
    EXPECT_TRUE(Clear().button->IsInteractable());
    Press();
    EXPECT_EQ(Clear().ItemCount(), 0);
    EXPECT_EQ(World().workplace.workArea->ChildCount(), 0u);
    EXPECT_FALSE(Dialog().Object().ActiveSelf());
    EXPECT_EQ(ClearCues(), 1);
    EXPECT_FALSE(Clear().button->IsInteractable());
    // Played into a device that makes no sound: the cue's samples are never made.
    Frames(30);
    ASSERT_EQ(audio.Starts().back().clip, "clearButton");
    EXPECT_FALSE(audio.Starts().back().sound->Ready());
}

TEST_F(ClearWorkAreaTest, MoreThanAFewAskFirst) {
    PlaceSome(game::ClearWorkArea::kFewItems + 1);
    Press();
    ASSERT_TRUE(Dialog().Object().ActiveSelf());
    EXPECT_EQ(Dialog().title->text, "CLEAR THE WORK AREA");
    EXPECT_EQ(Dialog().description->text, "Put all 6 items away?");
    EXPECT_TRUE(Dialog().yesButton->Object().ActiveSelf());
    EXPECT_TRUE(Dialog().noButton->Object().ActiveSelf());
    EXPECT_EQ(Clear().ItemCount(), 6) << "nothing goes before the answer";
    EXPECT_EQ(ClearCues(), 1);

    Dialog().noButton->Click();
    Frames(1);
    EXPECT_FALSE(Dialog().Object().ActiveSelf());
    EXPECT_EQ(Clear().ItemCount(), 6);

    Press();
    Dialog().yesButton->Click();
    Frames(1);
    EXPECT_EQ(Clear().ItemCount(), 0);
    EXPECT_FALSE(Dialog().Object().ActiveSelf());
}

} // namespace
