#include "ProgramRunner.h"

#include <gtest/gtest.h>

namespace {

// A phone may end an app in the background without a quit, so going there stores what a quit
// would: the progress record and the advert allowance with the moment it was stored.
TEST(BackgroundProgramTest, GoingToTheBackgroundStoresProgressAndTheAllowance) {
    fixtures::ProgramRunner runner("background");
    const auto run =
        runner.Run("frames 5\ndump before\npause\ndump paused\nresume\ndump resumed\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(run.Dump("before")["prefs"].contains("saveDate")) << "nothing is stored before";
    for (const char* key : {"saveDate", "adsAmount"})
        EXPECT_TRUE(run.Dump("paused")["prefs"].contains(key)) << key;
    int savesAtThePause = 0, savesAtTheResume = 0;
    for (const auto& save : run.Events("save")) {
        savesAtThePause += save["frame"] == 5;
        savesAtTheResume += save["frame"] == 6;
    }
    EXPECT_EQ(savesAtThePause, 1);
    EXPECT_EQ(savesAtTheResume, 0) << "coming back stores nothing";
    EXPECT_EQ(run.Dump("resumed")["prefs"], run.Dump("paused")["prefs"]);
}

} // namespace
