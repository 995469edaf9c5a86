#include "ProgramRunner.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// The scene script behind the large-text pictures: the switch is pressed once, holds on every
// screen it visits and outlives a restart.
TEST(LargeTextProgramTest, TheSwitchHoldsOnEveryScreenVisitedAndAfterARestart) {
    fixtures::ProgramRunner runner("settings-large-text");
    const auto run = runner.Run(fixtures::Script("settings-large-text.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const json settings = run.Dump("settings");
    EXPECT_EQ(settings["display"]["largeText"], true);
    EXPECT_EQ(settings["display"]["largeTextIcon"], "text-large");
    EXPECT_EQ(settings["prefs"]["LargeTextOn"], 1);
    EXPECT_EQ(run.Values<std::string>("setting", "name"), std::vector<std::string>{"largeText"});
    for (const json& dump : run.Dumps())
        EXPECT_EQ(dump["display"]["minTextSize"], 22.0) << dump["overlays"];
    EXPECT_EQ(run.Dump("family")["families"]["selected"], "Native Element");
    EXPECT_EQ(run.Dump("opening")["display"]["largeText"], true) << "kept over the restart";
}

} // namespace
