#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using Names = std::vector<std::string>;

using fixtures::Script;

// The work objects of a dump as "item@x,y", screen pixels rounded.
Names Objects(const nlohmann::json& dump) {
    Names found;
    for (const auto& o : dump["workObjects"])
        found.push_back(o["item"].get<std::string>() + "@" +
                        std::to_string(static_cast<int>(std::lround(o["x"].get<double>()))) + "," +
                        std::to_string(static_cast<int>(std::lround(o["y"].get<double>()))));
    return found;
}

TEST(WorkplaceProgramTest, PlaceMoveDuplicateThrowAwayAndMerge) {
    fixtures::ProgramRunner runner("workplace-play");
    const auto run = runner.Run(Script("workplace-start.txt") + Script("workplace-play.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto placed = run.Dump("placed");
    const auto quartzMade = run.Dump("quartz-made");
    const auto quartzAgain = run.Dump("quartz-again");

    // The free area between the lists, from under the bar down to the gift footer.
    EXPECT_EQ(placed["workArea"],
              (nlohmann::json{{"x", 230.0}, {"y", 126.0}, {"w", 260.0}, {"h", 894.0}}));
    EXPECT_EQ(Objects(placed), (Names{"Oxygen@330,500"}));
    EXPECT_EQ(placed["workObjects"][0]["layer"], "WorkItem");
    EXPECT_EQ(Objects(run.Dump("moved")), (Names{"Oxygen@330,760"}));
    // The copy goes right of and well above its source.
    EXPECT_EQ(Objects(run.Dump("duplicated")), (Names{"Oxygen@330,760", "Oxygen@394,616"}));
    EXPECT_EQ(Objects(run.Dump("thrown-away")), (Names{"Oxygen@330,760"}))
        << "thrown away on the list";
    // Gold shook on Oxygen and slid beside it, so both show.
    EXPECT_EQ(Objects(run.Dump("gold-placed")), (Names{"Oxygen@330,760", "Gold@430,760"}));
    EXPECT_EQ(Objects(run.Dump("gold-moved")), (Names{"Oxygen@330,760", "Gold@420,960"}));

    // Quartz: the sources shrink away, the new mineral lies at the drop point, input locked.
    EXPECT_EQ(Objects(quartzMade), (Names{"Gold@420,960", "Quartz@330,760"}));
    EXPECT_EQ(quartzMade["playerControls"], false);
    for (const auto& button : quartzMade["gameButtons"])
        EXPECT_EQ(button["interactable"], false);
    EXPECT_EQ(quartzMade["mineralList"], nlohmann::json::array({"Quartz"}));
    EXPECT_EQ(run.Dump("panel-closed")["playerControls"], true)
        << "the discovery panel gives input back";

    // Known: both stay, the dropped one beside its target; nothing new is recorded.
    EXPECT_EQ(Objects(quartzAgain),
              (Names{"Gold@420,960", "Quartz@330,760", "Silicon@300,400", "Oxygen@400,400"}));
    EXPECT_EQ(quartzAgain["unlockedMinerals"], nlohmann::json::array({"Quartz"}));

    Names outcomes;
    for (const auto& merge : run.Events("merge"))
        outcomes.push_back(merge["outcome"].get<std::string>() + " " +
                           merge["item1"].get<std::string>() + "+" +
                           merge["item2"].get<std::string>());
    EXPECT_EQ(outcomes, (Names{"none Gold+Oxygen", "new Silicon+Oxygen", "known Oxygen+Silicon"}));
    const auto vibrations = run.Events("vibrate");
    ASSERT_EQ(vibrations.size(), 1u);
    EXPECT_EQ(vibrations[0]["milliseconds"], 250);

    const Names cues = run.Values("sound", "cue");
    auto count = [&cues](const std::string& cue) {
        return std::count(cues.begin(), cues.end(), cue);
    };
    EXPECT_EQ(count("DragFailSound"), 1);
    EXPECT_EQ(count("MergeFailSound"), 1);
    EXPECT_EQ(count("MergeSuccessSound"), 1);
    EXPECT_EQ(count("MergeHasDoneBeforeSound"), 1);
}

TEST(WorkplaceProgramTest, TheFirstGiftFromAFreshStart) {
    fixtures::ProgramRunner runner("lists-gifts");
    const auto run = runner.Run(Script("workplace-start.txt") + Script("lists-gifts.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto threeDiscoveries = run.Dump("three-discoveries");
    const auto giftReady = run.Dump("gift-ready");
    const auto giftTaken = run.Dump("gift-taken");
    const auto tinPlacedDump = run.Dump("tin-placed");
    const auto restarted = run.Dump("restarted");

    EXPECT_EQ(threeDiscoveries["remainingText"], "Unlock new elements: \n1 mineral remaining");
    EXPECT_EQ(threeDiscoveries["giftButton"], false);
    EXPECT_EQ(threeDiscoveries["mineralList"],
              nlohmann::json::array({"Graphite", "Hematite", "Quartz"}));
    EXPECT_EQ(threeDiscoveries["progress"],
              nlohmann::json::array({"filled", "filled", "filled", "empty", "unavailable",
                                     "unavailable", "unavailable", "unavailable"}));

    EXPECT_EQ(giftReady["remainingText"], "Unlock new elements: \n0 mineral remaining");
    EXPECT_EQ(giftReady["giftButton"], true);

    EXPECT_EQ(giftTaken["newElementsPanel"]["open"], true);
    EXPECT_EQ(giftTaken["newElementsPanel"]["ids"],
              nlohmann::json::array({"Hydrogen", "Copper", "Fluorine", "Lead", "Tin"}));
    EXPECT_EQ(giftTaken["giftButton"], false);
    EXPECT_EQ(giftTaken["remainingText"], "Unlock new elements: \n5 mineral remaining");
    EXPECT_EQ(giftTaken["elementList"].size(), 15u);

    // Tin is at the end of the list, out of view until the list is scrolled.
    EXPECT_EQ(tinPlacedDump["newElementsPanel"]["open"], false);
    bool tinPlaced = false;
    for (const auto& o : tinPlacedDump["workObjects"])
        tinPlaced |= o["item"] == "Tin";
    EXPECT_TRUE(tinPlaced);

    // The same elements; the extra ones come after the saved gifts now, added at start.
    auto sorted = [](const nlohmann::json& ids) {
        Names names = ids.get<Names>();
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(sorted(restarted["unlockedElements"]), sorted(tinPlacedDump["unlockedElements"]));
    EXPECT_EQ(restarted["elementList"], tinPlacedDump["elementList"]);
    EXPECT_EQ(restarted["mineralList"], tinPlacedDump["mineralList"]);
    EXPECT_EQ(restarted["remainingText"], "Unlock new elements: \n5 mineral remaining");
    EXPECT_EQ(restarted["giftButton"], false);
}

TEST(WorkplaceProgramTest, PlacingAnItemNoListShowsStopsTheRun) {
    fixtures::ProgramRunner runner("lists-missing");
    const auto run = runner.Run(Script("workplace-start.txt") + "place Quartz 330 500\n");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.errors.find("no list shows 'Quartz'"), std::string::npos) << run.errors;
}

// A focus lost with a finger down cancels the touch as the window does, and `cancel` does so
// on its own: the lifted object lies again where it was, as it was, and nothing is merged.
TEST(WorkplaceProgramTest, ALostFocusOrACancelMidDragPutsTheObjectBack) {
    fixtures::ProgramRunner runner("workplace-cancel");
    const auto run = runner.Run(Script("workplace-start.txt") + "place Oxygen 330 500\n"
                                                                "place Silicon 330 760\n"
                                                                "wait 0.5\n"
                                                                "dump placed\n"
                                                                "down 330 500\n"
                                                                "move 330 600\n"
                                                                "move 330 760\n"
                                                                "focus-lost\n"
                                                                "focus-gained\n"
                                                                "wait 0.5\n"
                                                                "dump focus-lost\n"
                                                                "down 330 500\n"
                                                                "move 330 700\n"
                                                                "cancel\n"
                                                                "wait 0.5\n"
                                                                "dump cancelled\n"
                                                                "cancel\n");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.errors.find("cancel without a finger down"), std::string::npos) << run.errors;
    const auto placed = run.Dump("placed");
    for (const char* label : {"focus-lost", "cancelled"}) {
        SCOPED_TRACE(label);
        const auto back = run.Dump(label);
        EXPECT_EQ(Objects(back), Objects(placed));
        for (size_t o = 0; o < 2; ++o) {
            EXPECT_EQ(back["workObjects"][o]["layer"], placed["workObjects"][o]["layer"]);
            EXPECT_EQ(back["workObjects"][o]["order"], placed["workObjects"][o]["order"]);
            EXPECT_EQ(back["workObjects"][o]["scale"], placed["workObjects"][o]["scale"]);
            EXPECT_EQ(back["workObjects"][o]["highlighted"], false);
        }
        EXPECT_EQ(back["playerControls"], true);
    }
    EXPECT_TRUE(run.Events("merge").empty());
    const Names cues = run.Values("sound", "cue");
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "DragFailSound"), 0);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "DragEndSound"), 2) << "the two placings";
}

// place reaches any row from any scroll position: down to the last row and back to the first,
// the list scrolled both ways by its strip.
TEST(WorkplaceProgramTest, PlaceReachesEveryRowFromAnywhereInTheList) {
    fixtures::ProgramRunner runner("lists-place");
    const auto run = runner.Run(Script("workplace-start.txt") + Script("lists-gifts.txt") +
                                "place Tin 330 450\n"
                                "place Calcium 300 300\n"
                                "place Sulfur 330 600\n"
                                "place Carbon 420 750\n"
                                "wait 0.5\n"
                                "dump all-placed\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto allPlaced = run.Dump("all-placed");
    // After the board the restart brought back from the last run.
    Names placed, expected;
    const auto restarted = run.Dump("restarted");
    for (const auto& o : restarted["workObjects"])
        expected.push_back(o["item"]);
    EXPECT_FALSE(expected.empty());
    for (const char* id : {"Tin", "Calcium", "Sulfur", "Carbon"})
        expected.push_back(id);
    for (const auto& o : allPlaced["workObjects"])
        placed.push_back(o["item"]);
    EXPECT_EQ(placed, expected);
}

} // namespace
