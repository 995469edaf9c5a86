#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using testing::Script;

// The finishes the advertising bridge heard, as "placement result".
std::vector<std::string> Finishes(const testing::ProgramRun& run) {
    std::vector<std::string> finishes;
    for (const auto& event : run.Events("ad"))
        if (event["callback"] == "finish")
            finishes.push_back(event["placement"].get<std::string>() + " " +
                               event["result"].get<std::string>());
    return finishes;
}

// The text of the dumped object at PATH, or null when it is not in the dump.
nlohmann::json TextAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return object.value("text", nlohmann::json());
    return nullptr;
}

TEST(HintsProgramTest, AWatchedHintAwardsTheFirstMakeableMineralAndSavesIt) {
    testing::ProgramRunner runner("hints-award");
    const auto run = runner.Run(Script("hints-start.txt") + Script("hints-award.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 4u);

    EXPECT_EQ(dumps[0]["hints"]["amountText"], "5/5");
    EXPECT_EQ(dumps[0]["hints"]["timeText"], "TIME: 03:00:00");
    EXPECT_EQ(dumps[0]["hints"]["rewardedReady"], true);

    EXPECT_EQ(dumps[1]["advert"]["showing"], true);
    EXPECT_EQ(dumps[1]["advert"]["placement"], "Rewarded_Android");
    EXPECT_EQ(dumps[1]["advert"]["secondsLeft"], 0);
    // The service runs in normal mode: a test-mode card would be headed "TEST REWARDED VIDEO".
    EXPECT_EQ(TextAt(dumps[1], "OverlayCanvas/Advert/Card/Frame/Heading"), "REWARDED VIDEO");
    EXPECT_EQ(dumps[1]["hints"]["amountText"], "4/5");
    EXPECT_EQ(dumps[1]["unlockedMinerals"], nlohmann::json::array());

    // Quartz (silicon and oxygen) is the first mineral of the catalogue the starting elements make.
    EXPECT_EQ(dumps[2]["unlockedMinerals"], nlohmann::json::array({"Quartz"}));
    EXPECT_EQ(dumps[2]["mineralList"], nlohmann::json::array({"Quartz"})) << "ready to use";
    EXPECT_EQ(dumps[2]["discoveryPanel"]["open"], true);
    EXPECT_EQ(dumps[2]["discoveryPanel"]["item"], "Quartz");
    EXPECT_EQ(dumps[2]["sidePanels"]["hints"], "closed");
    EXPECT_EQ(dumps[2]["advert"]["showing"], false);
    EXPECT_EQ(Finishes(run), (std::vector<std::string>{"Rewarded_Android finished"}));

    EXPECT_EQ(dumps[3]["unlockedMinerals"], nlohmann::json::array({"Quartz"})) << "saved";
    EXPECT_EQ(dumps[3]["hints"]["amountText"], "4/5") << "the allowance outlives a restart";
}

TEST(HintsProgramTest, TheMessagesForAnUnreadyServiceAndAnEmptyAllowance) {
    testing::ProgramRunner runner("hints-messages");
    const auto run = runner.Run(Script("hints-start.txt") + Script("hints-messages.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u);

    const auto& notReady = dumps[0]["notification"];
    EXPECT_EQ(notReady["open"], true);
    EXPECT_EQ(notReady["title"], "ADS ARE NOT READY ");
    EXPECT_EQ(notReady["description"], "You have to wait some seconds to until ads get ready.");
    EXPECT_EQ(notReady["yesShown"], false);
    EXPECT_EQ(notReady["noShown"], false);
    EXPECT_EQ(dumps[0]["hints"]["amountText"], "5/5") << "nothing is charged";
    EXPECT_EQ(dumps[1]["notification"]["open"], false) << "a touch outside closes it";

    // One failed and four skipped adverts spend all five videos and award nothing.
    EXPECT_EQ(Finishes(run),
              (std::vector<std::string>{"Rewarded_Android failed", "Rewarded_Android skipped",
                                        "Rewarded_Android skipped", "Rewarded_Android skipped",
                                        "Rewarded_Android skipped"}));
    const auto& empty = dumps[2];
    EXPECT_EQ(empty["notification"]["title"], "NO NEW ADS LEFT");
    EXPECT_EQ(empty["notification"]["description"],
              "You have watched all ads.\nYou should wait some time to get more ads");
    EXPECT_EQ(empty["hints"]["amountText"], "0/5");
    EXPECT_EQ(empty["unlockedMinerals"], nlohmann::json::array());
    const auto shown = run.Events("notification");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]["title"], "NO NEW ADS LEFT");
}

TEST(HintsProgramTest, WhenNothingIsLeftToMakeTheAdvertStillCostsAVideo) {
    // The starting elements make fourteen minerals; the allowance is topped up by moving the
    // clock while the hints panel is closed.
    std::string script = Script("hints-start.txt");
    const std::string hint = Script("hints-one-hint.txt");
    for (int i = 1; i <= 15; ++i) {
        script += hint;
        if (i % 5 == 0) script += "clock 54000\n";
    }
    script += "dump\n";
    testing::ProgramRunner runner("hints-exhausted");
    const auto run = runner.Run(script);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["unlockedMinerals"].size(), 14u);
    EXPECT_EQ(Finishes(run).size(), 15u);
    const auto shown = run.Events("notification");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["title"], "NO DISCOVERY LEFT");
    EXPECT_EQ(shown[0]["description"],
              "You have discovered all minerals.\nYou don't need to watch those rewarded ads!");
    EXPECT_LT(dumps[0]["hints"]["secondsAmount"].get<double>(), 10800) << "the video was charged";
    // Nothing is saved once the last advert has finished.
    const auto lines = run.Json();
    size_t lastFinish = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].value("type", "") == "ad" && lines[i].value("callback", "") == "finish")
            lastFinish = i;
    for (size_t i = lastFinish; i < lines.size(); ++i)
        EXPECT_NE(lines[i].value("type", ""), "save") << lines[i].dump();
}

} // namespace
