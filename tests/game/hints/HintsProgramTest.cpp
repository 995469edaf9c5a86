#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using fixtures::Script;

// The finishes the advertising bridge heard, as "placement result".
std::vector<std::string> Finishes(const fixtures::ProgramRun& run) {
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
    fixtures::ProgramRunner runner("hints-award");
    const auto run = runner.Run(Script("hints-start.txt") + Script("hints-award.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto panelOpen = run.Dump("panel-open");
    const auto advertShowing = run.Dump("advert-showing");
    const auto awarded = run.Dump("awarded");
    const auto restarted = run.Dump("restarted");

    EXPECT_EQ(panelOpen["hints"]["amountText"], "5/5");
    EXPECT_EQ(panelOpen["hints"]["timeText"], "TIME: 03:00:00");
    EXPECT_EQ(panelOpen["hints"]["rewardedReady"], true);

    EXPECT_EQ(advertShowing["advert"]["showing"], true);
    EXPECT_EQ(advertShowing["advert"]["placement"], "Rewarded_Android");
    EXPECT_EQ(advertShowing["advert"]["secondsLeft"], 0);
    // The service runs in normal mode: a test-mode card would be headed "TEST REWARDED VIDEO".
    EXPECT_EQ(TextAt(advertShowing, "OverlayCanvas/Advert/Card/Frame/Heading"), "REWARDED VIDEO");
    EXPECT_EQ(advertShowing["hints"]["amountText"], "4/5");
    EXPECT_EQ(advertShowing["unlockedMinerals"], nlohmann::json::array());

    // Quartz (silicon and oxygen) is the first mineral of the catalogue the starting elements make.
    EXPECT_EQ(awarded["unlockedMinerals"], nlohmann::json::array({"Quartz"}));
    EXPECT_EQ(awarded["mineralList"], nlohmann::json::array({"Quartz"})) << "ready to use";
    EXPECT_EQ(awarded["discoveryPanel"]["open"], true);
    EXPECT_EQ(awarded["discoveryPanel"]["item"], "Quartz");
    EXPECT_EQ(awarded["sidePanels"]["hints"], "closed");
    EXPECT_EQ(awarded["advert"]["showing"], false);
    EXPECT_EQ(Finishes(run), (std::vector<std::string>{"Rewarded_Android finished"}));

    EXPECT_EQ(restarted["unlockedMinerals"], nlohmann::json::array({"Quartz"})) << "saved";
    EXPECT_EQ(restarted["hints"]["amountText"], "4/5") << "the allowance outlives a restart";
}

// Before a hint's advert has run its course, its close button says what a skip costs; once it
// has, it collects the hint.
TEST(HintsProgramTest, TheSkipButtonSaysNoHintIsGiven) {
    fixtures::ProgramRunner runner("hints-skip");
    const auto run = runner.Run(Script("hints-start.txt") +
                                "click Canvas/ButtonBar/HintsButton\n"
                                "wait 0.6\n"
                                "click OverlayCanvas/HintsPanel/HintContent/HintButton\n"
                                "wait 2\n"
                                "dump running\n"
                                "wait 14\n"
                                "dump over\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string button = "OverlayCanvas/Advert/Card/Frame/CloseButton/Text";
    EXPECT_EQ(TextAt(run.Dump("running"), button), "Skip: no hint given");
    EXPECT_EQ(TextAt(run.Dump("over"), button), "Collect reward");
}

TEST(HintsProgramTest, TheMessagesForAnUnreadyServiceAFailedAdvertAndAnEmptyAllowance) {
    fixtures::ProgramRunner runner("hints-messages");
    const auto run = runner.Run(Script("hints-start.txt") + Script("hints-messages.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto notReadyDump = run.Dump("not-ready");

    const auto notReady = notReadyDump["notification"];
    EXPECT_EQ(notReady["open"], true);
    EXPECT_EQ(notReady["title"], "ADS ARE NOT READY ");
    EXPECT_EQ(notReady["description"], "You have to wait some seconds to until ads get ready.");
    EXPECT_EQ(notReady["yesShown"], false);
    EXPECT_EQ(notReady["noShown"], false);
    EXPECT_EQ(notReadyDump["hints"]["amountText"], "5/5") << "nothing is charged";
    EXPECT_EQ(run.Dump("dialog-closed")["notification"]["open"], false)
        << "a touch outside closes it";

    // The failed advert's video is given back, and the player is told.
    const auto failed = run.Dump("advert-failed");
    EXPECT_EQ(failed["hints"]["amountText"], "5/5");
    EXPECT_EQ(failed["prefs"]["adsAmount"], 54000);
    EXPECT_EQ(failed["notification"]["title"], "VIDEO NOT SHOWN");
    EXPECT_EQ(failed["advert"]["showing"], false);

    // Five skipped adverts spend all five videos and award nothing.
    EXPECT_EQ(Finishes(run),
              (std::vector<std::string>{"Rewarded_Android failed", "Rewarded_Android skipped",
                                        "Rewarded_Android skipped", "Rewarded_Android skipped",
                                        "Rewarded_Android skipped", "Rewarded_Android skipped"}));
    EXPECT_EQ(run.Values<double>("allowance", "change"),
              (std::vector<double>{-10800, 10800, -10800, -10800, -10800, -10800, -10800}));
    const auto empty = run.Dump("allowance-empty");
    EXPECT_EQ(empty["notification"]["title"], "NO NEW ADS LEFT");
    EXPECT_EQ(empty["notification"]["description"],
              "You have watched all ads.\nYou should wait some time to get more ads");
    EXPECT_EQ(empty["hints"]["amountText"], "0/5");
    EXPECT_EQ(empty["unlockedMinerals"], nlohmann::json::array());
    std::vector<std::string> titles;
    for (const auto& shown : run.Events("notification"))
        titles.push_back(shown["title"]);
    EXPECT_EQ(titles, (std::vector<std::string>{"ADS ARE NOT READY ", "VIDEO NOT SHOWN",
                                                "NO NEW ADS LEFT"}));
}

TEST(HintsProgramTest, WhenNothingIsLeftToMakeNoAdvertShowsAndTheGiftIsPointedTo) {
    // The starting elements make fourteen minerals, and the first gift waits from the fourth
    // discovery on; the allowance is topped up by moving the clock while the hints panel is
    // closed.
    std::string script = Script("hints-start.txt");
    const std::string hint = Script("hints-one-hint.txt");
    for (int i = 1; i <= 14; ++i) {
        script += hint;
        if (i % 5 == 0) script += "clock 54000\n";
    }
    script += "click Canvas/ButtonBar/HintsButton\nwait 0.6\ndump before-hint\n"
              "click OverlayCanvas/HintsPanel/HintContent/HintButton\nwait 0.3\ndump after-hint\n";
    fixtures::ProgramRunner runner("hints-exhausted");
    const auto run = runner.Run(script);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto before = run.Dump("before-hint");
    const auto after = run.Dump("after-hint");
    EXPECT_EQ(after["unlockedMinerals"].size(), 14u);
    EXPECT_EQ(after["giftButton"], true);
    EXPECT_EQ(Finishes(run).size(), 14u) << "no advert for the hint that cannot be given";
    EXPECT_EQ(after["advert"]["showing"], false);
    EXPECT_EQ(after["notification"]["title"], "GIFT WAITING");
    EXPECT_EQ(after["notification"]["description"],
              "You have found all you can make now.\nOpen the gift for five new elements!");
    EXPECT_EQ(after["prefs"]["adsAmount"], before["prefs"]["adsAmount"]) << "nothing charged";
    EXPECT_EQ(after["prefs"]["saveDate"], before["prefs"]["saveDate"]);
    EXPECT_EQ(run.Events("allowance").size(), 14u);
    for (const auto& save : run.Events("save"))
        EXPECT_LT(save["frame"], before["frame"]) << "the refused hint saves nothing";
}

TEST(HintsProgramTest, InterstitialsWaitForTheTenthDiscoveryAndFiveMinutesOfPlay) {
    fixtures::ProgramRunner runner("hints-interstitials");
    const auto run = runner.Run(Script("hints-start.txt") + Script("hints-interstitials.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto backdropBreak = run.Dump("backdrop-break");
    const auto buttonBreak = run.Dump("button-break");
    EXPECT_EQ(run.Dump("nine-discoveries")["unlockedMinerals"].size(), 9u);
    EXPECT_EQ(backdropBreak["unlockedMinerals"].size(), 10u);
    EXPECT_EQ(backdropBreak["advert"]["placement"], "Interstitial_Android")
        << "the backdrop's break";
    EXPECT_EQ(buttonBreak["unlockedMinerals"].size(), 11u);
    EXPECT_EQ(buttonBreak["advert"]["placement"], "Interstitial_Android") << "the button's break";
    std::vector<double> starts;
    for (const auto& event : run.Events("ad"))
        if (event["callback"] == "start") starts.push_back(event["t"]);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_GT(starts[0], 300);
    EXPECT_GT(starts[1] - starts[0], 300) << "one a period of five minutes";
}

} // namespace
