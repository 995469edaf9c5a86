#include "backends/platform/insets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(InsetsTest, AReportIsTakenOnceAndWhole) {
    int top = -1, bottom = -1;
    backends::ReportSafeArea(96, 48);
    ASSERT_TRUE(backends::TakeSafeAreaChange(top, bottom));
    EXPECT_EQ(top, 96);
    EXPECT_EQ(bottom, 48);
    EXPECT_FALSE(backends::TakeSafeAreaChange(top, bottom)) << "once per change";

    // The activity reports from its own thread while the game takes them at each frame: every
    // pair taken is one the activity reported, never a top of one report with a bottom of another.
    std::atomic<bool> done{false};
    std::thread activity([&done] {
        for (int n = 1; n <= 200000; ++n)
            backends::ReportSafeArea(n, n);
        done = true;
    });
    int mixed = 0, taken = 0;
    while (!done) {
        if (!backends::TakeSafeAreaChange(top, bottom)) continue;
        ++taken;
        if (top != bottom) ++mixed;
    }
    activity.join();
    backends::TakeSafeAreaChange(top, bottom); // the last, unless the loop took it
    EXPECT_EQ(mixed, 0) << "of " << taken << " taken";
    EXPECT_EQ(top, 200000);
    EXPECT_EQ(bottom, 200000);
}

} // namespace
