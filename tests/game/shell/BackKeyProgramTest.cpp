#include "ProgramRunner.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;
using fixtures::Script;

TEST(BackKeyProgramTest, BackClosesTheTopmostOpenThingOneAPress) {
    fixtures::ProgramRunner runner("shell-back");
    const auto run = runner.Run(Script("workplace-start.txt") + Script("shell-back.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;

    const Names closed = run.Values("back", "closed"); // one a press
    EXPECT_EQ(closed, (Names{"discovery", "discovery", "discovery", "discovery", "newElements",
                             "description", "sidePanel", "notification", "advert", "sidePanel"}))
        << "the search field takes the key itself; with nothing open Back does nothing";

    const auto discoveryClosed = run.Dump("discovery-closed");
    const auto pageClosed = run.Dump("page-closed");
    const auto notificationClosed = run.Dump("notification-closed");
    EXPECT_EQ(discoveryClosed["discoveryPanel"]["open"], false);
    EXPECT_EQ(discoveryClosed["playerControls"], true);
    EXPECT_EQ(run.Dump("new-elements-closed")["newElementsPanel"]["open"], false);
    EXPECT_EQ(run.Dump("page-open")["descriptionPanel"]["open"], true);
    // From the page back to the encyclopedia's list, the panel still open.
    EXPECT_EQ(pageClosed["descriptionPanel"]["open"], false);
    EXPECT_EQ(pageClosed["encyclopedia"]["shown"], true);
    EXPECT_EQ(pageClosed["sidePanels"]["encyclopedia"], "open");
    EXPECT_EQ(run.Dump("encyclopedia-closed")["sidePanels"]["encyclopedia"], "closed");
    EXPECT_EQ(run.Dump("search-closed")["search"]["element"]["open"], false);
    EXPECT_EQ(run.Dump("notification-open")["notification"]["open"], true);
    EXPECT_EQ(notificationClosed["notification"]["open"], false);
    EXPECT_EQ(notificationClosed["sidePanels"]["hints"], "open") << "one thing a press";
    EXPECT_EQ(run.Dump("advert-showing")["advert"]["showing"], true);
    EXPECT_EQ(run.Dump("advert-closed")["advert"]["showing"], false);
    EXPECT_EQ(run.Dump("hints-closed")["sidePanels"]["hints"], "closed");

    Names results;
    for (const auto& event : run.Events("ad"))
        if (event["callback"] == "finish") results.push_back(event["result"]);
    EXPECT_EQ(results, Names{"skipped"}) << "closed early, as its close button would";
}

// The credits and the achievements screen lie over the rest: Back closes them first, one a
// press, before the settings panel beneath.
TEST(BackKeyProgramTest, BackClosesTheCreditsAndTheAchievementsScreenFirst) {
    fixtures::ProgramRunner runner("shell-back-screens");
    const auto run = runner.Run(Script("settings-play.txt") + Script("shell-back-screens.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;

    const Names closed = run.Values("back", "closed"); // one a press
    EXPECT_EQ(closed,
              (Names{"notification", "sidePanel", "achievements", "achievements", "sidePanel"}))
        << "the press after the lone achievements screen finds nothing open";

    struct Case {
        std::string dump;
        std::string screen;   // the achievements screen
        std::string settings; // the settings panel
    };
    for (const Case& c : std::vector<Case>{{"credits-open", "hidden", "open"},
                                           {"credits-closed", "hidden", "open"},
                                           {"achievements-open", "list", "closed"},
                                           {"achievements-closed", "hidden", "closed"},
                                           {"achievements-over-settings", "list", "open"},
                                           {"achievements-over-settings-closed", "hidden", "open"},
                                           {"settings-closed", "hidden", "closed"}}) {
        const auto dump = run.Dump(c.dump);
        EXPECT_EQ(dump["notification"]["open"], c.dump == "credits-open") << c.dump;
        EXPECT_EQ(dump["gameServices"]["screen"], c.screen) << c.dump;
        EXPECT_EQ(dump["sidePanels"]["settings"], c.settings) << c.dump;
    }
}

} // namespace
