#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using fixtures::Script;

std::vector<bool> Interactable(const nlohmann::json& dump) {
    std::vector<bool> states;
    for (const auto& button : dump["gameButtons"])
        states.push_back(button["interactable"]);
    return states;
}

std::vector<std::string> InterstitialStarts(const fixtures::ProgramRun& run) {
    std::vector<std::string> starts;
    for (const auto& event : run.Events("ad"))
        if (event["callback"] == "start" && event["placement"] == "Interstitial_Android")
            starts.push_back(event["placement"]);
    return starts;
}

TEST(DiscoveryProgramTest, APanelClosesOnItsBackdropOnlyOnceGrownAndGivesTheGameBack) {
    fixtures::ProgramRunner runner("discovery-backdrop");
    const auto run = runner.Run(Script("discovery-start.txt") + Script("discovery-backdrop.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto touchedGrowing = run.Dump("touched-growing");

    // Growing: the new mineral is already listed and first in the encyclopedia; input locked.
    const auto opening = run.Dump("growing");
    EXPECT_EQ(opening["discoveryPanel"]["open"], true);
    EXPECT_EQ(opening["discoveryPanel"]["isOpening"], true);
    EXPECT_EQ(opening["discoveryPanel"]["name"], "Quartz");
    EXPECT_EQ(opening["discoveryPanel"]["description"],
              "A clear six-sided point, sharp enough to scratch glass.");
    EXPECT_EQ(opening["mineralList"], nlohmann::json::array({"Quartz"}));
    EXPECT_EQ(opening["encyclopedia"]["order"][0], "Quartz");
    EXPECT_EQ(opening["playerControls"], false);
    EXPECT_EQ(Interactable(opening), std::vector<bool>(4, false));

    // The touch while growing did nothing.
    EXPECT_EQ(touchedGrowing["discoveryPanel"]["open"], true);
    EXPECT_EQ(touchedGrowing["discoveryPanel"]["scale"], 1.0);

    const auto closed = run.Dump("touched-grown");
    EXPECT_EQ(closed["discoveryPanel"]["open"], false);
    EXPECT_EQ(closed["discoveryPanel"]["scale"], 0.0);
    EXPECT_EQ(closed["sidePanels"]["panelCollider"], false);
    EXPECT_EQ(closed["playerControls"], true);
    EXPECT_EQ(Interactable(closed), std::vector<bool>(4, true));
    EXPECT_EQ(InterstitialStarts(run).size(), 0u) << "none for a newcomer's first discovery";
}

TEST(DiscoveryProgramTest, ThePanelsButtonOpensTheMineralsPageInsideTheEncyclopedia) {
    fixtures::ProgramRunner runner("discovery-button");
    const auto run = runner.Run(Script("discovery-start.txt") + Script("discovery-button.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;

    const auto page = run.Dump("page-open");
    EXPECT_EQ(page["sidePanels"]["encyclopedia"], "open");
    EXPECT_EQ(page["encyclopedia"]["shown"], false);
    EXPECT_EQ(page["descriptionPanel"]["open"], true);
    EXPECT_EQ(page["descriptionPanel"]["item"], "Quartz");
    EXPECT_EQ(page["descriptionPanel"]["labels"]["physical"][4], "Density : 2.65 g/cm<sup>3</sup>");
    EXPECT_EQ(page["discoveryPanel"]["open"], false);
    EXPECT_EQ(page["discoveryPanel"]["scale"], 0.0);
    EXPECT_EQ(page["playerControls"], true);
    EXPECT_EQ(Interactable(page), std::vector<bool>(4, true));
    EXPECT_EQ(InterstitialStarts(run).size(), 0u) << "none for a newcomer's first discovery";
    // Quartz takes part in seven recipes, more rows than the page was authored with.
    EXPECT_EQ(page["descriptionPanel"]["whatMakes"].size(), 7u);
    EXPECT_EQ(page["descriptionPanel"]["contentHeight"], 269 * 7 + 3771);

    const auto closed = run.Dump("encyclopedia-closed");
    EXPECT_EQ(closed["discoveryPanel"]["scale"], 0.0) << "the growing stopped with the panel";
    EXPECT_EQ(closed["sidePanels"]["encyclopedia"], "closed");
    EXPECT_EQ(closed["sidePanels"]["panelCollider"], false);
    EXPECT_EQ(closed["descriptionPanel"]["open"], false);

    // The next discovery grows its panel from nothing.
    const auto next = run.Dump("hematite-growing");
    EXPECT_EQ(next["discoveryPanel"]["item"], "Hematite");
    EXPECT_EQ(next["discoveryPanel"]["isOpening"], true);
    EXPECT_LT(next["discoveryPanel"]["scale"].get<double>(), 0.5);
}

TEST(DiscoveryProgramTest, TheFifthDiscoveryReportsTheFirstAchievementOnce) {
    fixtures::ProgramRunner runner("discovery-achievements");
    const auto run =
        runner.Run(Script("discovery-start.txt") + Script("discovery-achievements.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto achievements = run.Events("achievement");
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0]["number"], 1);
    EXPECT_EQ(achievements[0]["id"], "achievement_new_mineralogist");
    const auto sixDiscoveries = run.Dump("six-discoveries");
    EXPECT_EQ(sixDiscoveries["unlockedMinerals"].size(), 6u);
    EXPECT_EQ(sixDiscoveries["achievements"], nlohmann::json::array({1}));
}

TEST(DiscoveryProgramTest, SignedOutTheSameDiscoveriesReportNothing) {
    fixtures::ProgramRunner runner("discovery-signin-fail");
    const auto run = runner.Run("signin fail\n" + Script("discovery-start.txt") +
                                Script("discovery-achievements.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    bool failed = false;
    for (const auto& line : run.Events("log"))
        failed |= line["text"] == "Login Failed";
    EXPECT_TRUE(failed);
    EXPECT_TRUE(run.Events("achievement").empty());
    const auto sixDiscoveries = run.Dump("six-discoveries");
    EXPECT_EQ(sixDiscoveries["unlockedMinerals"].size(), 6u);
    EXPECT_EQ(sixDiscoveries["achievements"], nlohmann::json::array());
}

TEST(DiscoveryProgramTest, FinalMineralsAndUsedUpIngredientsSaySoAsTheyLeaveTheirLists) {
    fixtures::ProgramRunner runner("discovery-final");
    const auto run = runner.Run(Script("discovery-start.txt") + Script("discovery-final.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string finalLine =
        "A final mineral: it makes nothing more. It stays in your encyclopedia.";
    const nlohmann::json none;
    const struct {
        const char* dump;
        const char* item;
        bool final;
        nlohmann::json footerNote;
    } cases[] = {
        // Gold makes only Native Gold: the note waits behind the panel, then a few seconds more.
        {"native-gold", "Native Gold", false,
         "Gold has made everything it can and leaves the element list."},
        {"native-gold-closed", "Native Gold", false,
         "Gold has made everything it can and leaves the element list."},
        {"note-gone", "Native Gold", false, none},
        // Halite makes nothing, and Sodium and Chlorine still have minerals to make.
        {"halite", "Halite", true, none},
        {"diamond", "Diamond", true,
         "Graphite has made everything it can and leaves the mineral list."},
    };
    for (const auto& c : cases) {
        const auto dump = run.Dump(c.dump);
        const auto& panel = dump["discoveryPanel"];
        EXPECT_EQ(panel["item"], c.item) << c.dump;
        EXPECT_EQ(panel["final"], c.final) << c.dump;
        EXPECT_EQ(panel["finalNote"], c.final ? nlohmann::json(finalLine) : none) << c.dump;
        EXPECT_EQ(dump["footerNote"], c.footerNote) << c.dump;
    }
    EXPECT_EQ(run.Dump("native-gold")["discoveryPanel"]["open"], true);
    EXPECT_EQ(run.Dump("native-gold-closed")["discoveryPanel"]["open"], false);
    for (const auto& c : cases) {
        const auto elements = run.Dump(c.dump)["elementList"];
        EXPECT_EQ(std::find(elements.begin(), elements.end(), "Gold"), elements.end()) << c.dump;
    }
    EXPECT_EQ(run.Dump("diamond")["mineralList"], nlohmann::json::array({"Native Gold"}));
}

TEST(DiscoveryProgramTest, AnAchievementsBannerShowsOverTheBarWithoutTakingTouches) {
    fixtures::ProgramRunner runner("discovery-banner");
    const auto run = runner.Run(Script("discovery-start.txt") + Script("discovery-banner.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto bannerShown = run.Dump("banner-shown");
    const auto hintsPressed = run.Dump("hints-pressed");
    EXPECT_EQ(bannerShown["discoveryPanel"]["open"], true);
    EXPECT_EQ(bannerShown["gameServices"]["banner"], "New Mineralogist");
    // The bar's hints button, under the banner, took the touch.
    EXPECT_EQ(hintsPressed["gameServices"]["banner"], "New Mineralogist");
    EXPECT_NE(hintsPressed["sidePanels"]["hints"], "closed");
    EXPECT_TRUE(run.Dump("banner-gone")["gameServices"]["banner"].is_null());
    const auto banners = run.Events("banner");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]["name"], "New Mineralogist");
}

} // namespace
