#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using fixtures::Script;

// The anchored x of the object at `path` in a dump; NaN when it is not active.
double AnchoredX(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return object["anchoredPosition"][0].get<double>();
    return std::nan("");
}

size_t CueCount(const fixtures::ProgramRun& run, const std::string& cue) {
    size_t count = 0;
    for (const auto& event : run.Events("sound"))
        count += event["cue"] == cue;
    return count;
}

TEST(EncyclopediaProgramTest, DiscoveriesComeFirstAfterARestartAndOpenTheirPages) {
    fixtures::ProgramRunner runner("encyclopedia-order");
    const auto run = runner.Run(Script("discovery-start.txt") + Script("encyclopedia-order.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto pageOpen = run.Dump("page-open");
    const auto backToList = run.Dump("back-to-list");

    const auto list = run.Dump("list-shown")["encyclopedia"];
    EXPECT_EQ(list["shown"], true);
    EXPECT_EQ(list["counter"], "2 / 165\nDiscovered Mineral");
    ASSERT_EQ(list["rows"].size(), 165u);
    EXPECT_EQ(list["rows"][0]["id"], "Hematite");
    EXPECT_EQ(list["rows"][1]["id"], "Quartz");
    EXPECT_EQ(list["rows"][2]["id"], "Acanthite"); // the locked block, alphabetical
    for (size_t i = 0; i < 165; ++i) {
        const bool discovered = i < 2;
        EXPECT_EQ(list["rows"][i]["locked"], !discovered) << i;
        EXPECT_EQ(list["rows"][i]["pressable"], discovered) << i;
    }

    EXPECT_EQ(pageOpen["descriptionPanel"]["open"], true);
    EXPECT_EQ(pageOpen["descriptionPanel"]["item"], "Hematite");
    EXPECT_EQ(pageOpen["descriptionPanel"]["labels"]["formula"],
              "Formula : Fe<sub>2</sub>O<sub>3</sub>");
    EXPECT_EQ(pageOpen["encyclopedia"]["shown"], false);
    EXPECT_EQ(backToList["descriptionPanel"]["open"], false);
    EXPECT_EQ(backToList["encyclopedia"]["shown"], true);
    EXPECT_EQ(CueCount(run, "LockedSound"), 0u) << "an open cell answers as a button";
}

TEST(EncyclopediaProgramTest, ALockedCellOrStoneShakesAndSoundsQuietlyButStaysLocked) {
    fixtures::ProgramRunner runner("encyclopedia-locked");
    const auto run = runner.Run(Script("discovery-start.txt") + Script("encyclopedia-locked.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const struct {
        const char* what;
        std::string lock;
        double rest;
        const char* during;
        const char* after;
    } cases[] = {
        {"cell", "OverlayCanvas/Encyclopedia/List/Viewport/Content/Cell/Picture", 0, "cell-shaking",
         "cell-at-rest"},
        {"stone", "OverlayCanvas/Encyclopedia/List/Showcase/Diamond/Lock", 0, "stone-shaking",
         "stone-at-rest"},
    };
    for (const auto& c : cases) {
        const auto after = run.Dump(c.after);
        EXPECT_NE(AnchoredX(run.Dump(c.during), c.lock), c.rest) << c.what << " shakes";
        EXPECT_EQ(AnchoredX(after, c.lock), c.rest) << c.what << " comes back";
        EXPECT_EQ(after["descriptionPanel"]["open"], false) << c.what;
        EXPECT_EQ(after["encyclopedia"]["shown"], true) << c.what;
    }
    const auto stoneAtRest = run.Dump("stone-at-rest");
    EXPECT_EQ(stoneAtRest["encyclopedia"]["rows"][0]["locked"], true);
    EXPECT_EQ(stoneAtRest["encyclopedia"]["showcase"][0]["pressable"], false);
    EXPECT_EQ(CueCount(run, "LockedSound"), 2u);
    EXPECT_EQ(CueCount(run, "ButtonSound"), 0u);
}

TEST(EncyclopediaProgramTest, SidePanelsSwitchDirectlyAndIgnorePressesDuringSlides) {
    fixtures::ProgramRunner runner("sidepanels-switch");
    const auto run = runner.Run(Script("discovery-start.txt") + Script("sidepanels-switch.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto hintsPressedMidSlide = run.Dump("hints-pressed-mid-slide");
    auto states = [](const nlohmann::json& dump) {
        const auto& panels = dump["sidePanels"];
        return panels["hints"].get<std::string>() + " " + panels["settings"].get<std::string>() +
               " " + panels["encyclopedia"].get<std::string>();
    };
    EXPECT_EQ(states(run.Dump("settings-open")), "closed open closed");
    EXPECT_EQ(states(run.Dump("settings-closing")), "closed closing closed");
    EXPECT_EQ(states(run.Dump("encyclopedia-opening")), "closed closed opening");
    EXPECT_EQ(states(run.Dump("encyclopedia-open")), "closed closed open");
    // The hints press came mid-slide, and the settings press too.
    EXPECT_EQ(states(hintsPressedMidSlide), "closed closed closed");
    EXPECT_EQ(states(run.Dump("settings-pressed-mid-slide")), "open closed closed");
    EXPECT_EQ(hintsPressedMidSlide["sidePanels"]["panelCollider"], false);

    std::vector<std::string> opened;
    for (const auto& event : run.Events("panel"))
        if (event["state"] == "opening") opened.push_back(event["panel"]);
    EXPECT_EQ(opened, (std::vector<std::string>{"settings", "encyclopedia", "hints"}));
}

TEST(EncyclopediaProgramTest, HoldingAMineralOpensItsPageInsideTheEncyclopedia) {
    fixtures::ProgramRunner runner("encyclopedia-hold");
    const auto run = runner.Run(Script("discovery-start.txt") + Script("encyclopedia-hold.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto held = run.Dump("held");
    EXPECT_EQ(held["sidePanels"]["encyclopedia"], "open");
    EXPECT_EQ(held["encyclopedia"]["shown"], false);
    EXPECT_EQ(held["descriptionPanel"]["open"], true);
    EXPECT_EQ(held["descriptionPanel"]["item"], "Quartz");
}

TEST(EncyclopediaProgramTest, TheShowcaseStonesFollowDiscoveriesEachTimeItIsShown) {
    fixtures::ProgramRunner runner("encyclopedia-showcase");
    const auto run =
        runner.Run(Script("discovery-start.txt") + Script("encyclopedia-showcase.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto secondLook = run.Dump("second-look");
    const auto pressable = [](const nlohmann::json& dump, const std::string& id) {
        for (const auto& stone : dump["encyclopedia"]["showcase"])
            if (stone["id"] == id) return stone["pressable"].get<bool>();
        ADD_FAILURE() << "no showcase stone " << id;
        return false;
    };
    EXPECT_EQ(secondLook["unlockedMinerals"], nlohmann::json::array({"Quartz", "Amethyst"}));
    EXPECT_FALSE(pressable(run.Dump("first-look"), "Amethyst"));
    EXPECT_TRUE(pressable(secondLook, "Amethyst"));
    EXPECT_FALSE(pressable(secondLook, "Diamond"));
}

// Back from a mineral's page the list is as the player left it: the search text, the rows it
// found and the scroll position. Opened from the bar it starts afresh.
TEST(EncyclopediaProgramTest, ReturningFromAPageKeepsThePlayersPlace) {
    fixtures::ProgramRunner runner("encyclopedia-place");
    const auto run = runner.Run(Script("workplace-start.txt") + Script("encyclopedia-place.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto searchedAndScrolled = run.Dump("searched-and-scrolled");
    const auto backFromPage = run.Dump("back-from-page");
    const auto shownAgain = run.Dump("shown-again");
    auto scrolled = [](const nlohmann::json& dump) {
        for (const auto& o : dump["objects"])
            if (o["path"] == "OverlayCanvas/Encyclopedia/List/Viewport/Content")
                return o["anchoredPosition"][1].get<double>();
        ADD_FAILURE() << "no encyclopedia content";
        return 0.0;
    };
    EXPECT_EQ(searchedAndScrolled["search"]["encyclopedia"]["text"], "ite");
    EXPECT_GT(scrolled(searchedAndScrolled), 20);
    bool pageOpened = false;
    for (const auto& event : run.Events("panel"))
        pageOpened |= event["panel"] == "description" && event["state"] == "open";
    EXPECT_TRUE(pageOpened);
    EXPECT_EQ(backFromPage["search"]["encyclopedia"]["text"], "ite");
    EXPECT_EQ(backFromPage["encyclopedia"]["rows"], searchedAndScrolled["encyclopedia"]["rows"]);
    EXPECT_NEAR(scrolled(backFromPage), scrolled(searchedAndScrolled), 1);
    EXPECT_EQ(shownAgain["search"]["encyclopedia"]["text"], "");
    EXPECT_EQ(shownAgain["encyclopedia"]["rows"].size(), 165u);
    EXPECT_NEAR(scrolled(shownAgain), 0, 0.01);
}

} // namespace
