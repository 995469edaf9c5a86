#include "ProgramRunner.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(ReduceMotionProgramTest, PanelsArriveWithinAFewFramesOnceSwitchedOnAndStaySo) {
    fixtures::ProgramRunner runner("settings-reduce-motion");
    const auto run = runner.Run(fixtures::Script("settings-reduce-motion.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const json full = run.Dump("full-motion");
    EXPECT_EQ(full["display"]["reduceMotion"], false) << "off by default";
    EXPECT_EQ(full["display"]["motionLimit"], 0.0);
    EXPECT_EQ(full["sidePanels"]["hints"], "opening") << "six frames into a full slide";

    const json calm = run.Dump("calm");
    EXPECT_EQ(calm["display"]["reduceMotion"], true);
    EXPECT_EQ(calm["display"]["reduceMotionIcon"], "motion-reduced");
    EXPECT_GT(calm["display"]["motionLimit"].get<double>(), 0.0);
    EXPECT_EQ(calm["sidePanels"]["hints"], "open") << "the same six frames, the slide done";
    EXPECT_EQ(calm["sidePanels"]["panelCollider"], true) << "the state a slide sets is kept";
    EXPECT_EQ(calm["prefs"]["ReduceMotionOn"], 1);
    EXPECT_EQ(run.Events("setting").back()["name"], "reduceMotion");
}

} // namespace
