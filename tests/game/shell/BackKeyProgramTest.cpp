#include "ProgramRunner.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;
using fixtures::Script;

TEST(BackKeyProgramTest, BackClosesTheTopmostOpenThingOneAPress) {
    fixtures::ProgramRunner runner("shell-back");
    const auto run = runner.Run(Script("workplace-start.txt") + Script("shell-back.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;

    Names closed;
    for (const auto& event : run.Events("back"))
        closed.push_back(event["closed"]);
    EXPECT_EQ(closed, (Names{"discovery", "discovery", "discovery", "discovery", "newElements",
                             "description", "sidePanel", "notification", "advert", "sidePanel"}))
        << "the search field takes the key itself; with nothing open Back does nothing";

    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 11u);
    EXPECT_EQ(dumps[0]["discoveryPanel"]["open"], false);
    EXPECT_EQ(dumps[0]["playerControls"], true);
    EXPECT_EQ(dumps[1]["newElementsPanel"]["open"], false);
    EXPECT_EQ(dumps[2]["descriptionPanel"]["open"], true);
    // From the page back to the encyclopedia's list, the panel still open.
    EXPECT_EQ(dumps[3]["descriptionPanel"]["open"], false);
    EXPECT_EQ(dumps[3]["encyclopedia"]["shown"], true);
    EXPECT_EQ(dumps[3]["sidePanels"]["encyclopedia"], "open");
    EXPECT_EQ(dumps[4]["sidePanels"]["encyclopedia"], "closed");
    EXPECT_EQ(dumps[5]["search"]["element"]["open"], false);
    EXPECT_EQ(dumps[6]["notification"]["open"], true);
    EXPECT_EQ(dumps[7]["notification"]["open"], false);
    EXPECT_EQ(dumps[7]["sidePanels"]["hints"], "open") << "one thing a press";
    EXPECT_EQ(dumps[8]["advert"]["showing"], true);
    EXPECT_EQ(dumps[9]["advert"]["showing"], false);
    EXPECT_EQ(dumps[10]["sidePanels"]["hints"], "closed");

    Names results;
    for (const auto& event : run.Events("ad"))
        if (event["callback"] == "finish") results.push_back(event["result"]);
    EXPECT_EQ(results, Names{"skipped"}) << "closed early, as its close button would";
}

} // namespace
