#include "ProgramRunner.h"

#include <gtest/gtest.h>

namespace {

using fixtures::Script;

// What covers the game takes the touches meant for it: nothing reaches the lists or the work
// area beneath.
TEST(CoveringProgramTest, AnOpenSidePanelKeepsTheSharedColliderWhenTheDiscoveryPanelCloses) {
    fixtures::ProgramRunner runner("shell-covered");
    const auto run = runner.Run(Script("workplace-start.txt") + Script("shell-covered.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto covered = run.Dump("settings-over-award");
    EXPECT_EQ(run.Dump("award-shown")["discoveryPanel"]["open"], true);
    EXPECT_EQ(covered["discoveryPanel"]["open"], false);
    EXPECT_EQ(covered["sidePanels"]["settings"], "open");
    EXPECT_EQ(covered["sidePanels"]["panelCollider"], true);
    EXPECT_TRUE(run.Dump("dragged-under-settings")["workObjects"].empty())
        << "a drag under the settings panel";
}

TEST(CoveringProgramTest, NothingUnderTheOpeningScreenTakesATouch) {
    // A second start, so that no tutorial lies over the game.
    fixtures::ProgramRunner runner("shell-opening");
    const auto run =
        runner.Run(Script("workplace-start.txt") +
                   "restart\nwait 0.5\ndrag 128 400 330 500\nwait 0.3\ndump dragged\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dragged = run.Dump("dragged");
    EXPECT_EQ(dragged["openingScreen"]["shown"], true);
    EXPECT_TRUE(dragged["workObjects"].empty());
    for (const auto& event : run.Events("sound"))
        EXPECT_GT(event["frame"], 40) << "a cue under the opening screen";
}

} // namespace
