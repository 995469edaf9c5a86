#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

int Count(const json& dump, const std::string& id) {
    return dump["recipeBadges"]["counts"][id].get<int>();
}

// Every cell on the screen shows its element's count, and none shows 0.
void ExpectCellsShowCounts(const json& dump, const std::string& label) {
    const json& badges = dump["recipeBadges"];
    ASSERT_FALSE(badges["cells"].empty()) << label;
    for (const auto& [id, text] : badges["cells"].items()) {
        const int count = badges["counts"][id].get<int>();
        if (count == 0)
            EXPECT_TRUE(text.is_null()) << label << ": " << id;
        else
            EXPECT_EQ(text, std::to_string(count)) << label << ": " << id;
    }
}

TEST(RecipeBadgesProgramTest, CountsFollowDiscoveriesAndGiftsAndTheSwitchIsKept) {
    fixtures::ProgramRunner runner("lists-recipe-badges");
    const auto run = runner.Run(fixtures::Script("lists-recipe-badges.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const json fresh = run.Dump("fresh");
    const json four = run.Dump("four");
    const json gift = run.Dump("gift");

    EXPECT_EQ(fresh["recipeBadges"]["on"], true) << "on by default";
    for (const json* dump : {&fresh, &four, &gift})
        ExpectCellsShowCounts(*dump, dump == &fresh ? "fresh" : dump == &four ? "four" : "gift");

    // Hematite, Graphite (carbon twice: one mineral), Native Gold and Quartz found.
    EXPECT_EQ(Count(four, "Iron"), Count(fresh, "Iron") - 1);
    EXPECT_EQ(Count(four, "Carbon"), Count(fresh, "Carbon") - 1);
    EXPECT_EQ(Count(four, "Oxygen"), Count(fresh, "Oxygen") - 2);
    EXPECT_EQ(Count(four, "Silicon"), Count(fresh, "Silicon") - 1);
    EXPECT_EQ(Count(four, "Calcium"), Count(fresh, "Calcium"));
    EXPECT_FALSE(four["recipeBadges"]["counts"].contains("Gold")) << "gold made all it could";

    // The gift's elements arrive with their counts.
    for (const char* id : {"Hydrogen", "Copper", "Fluorine"}) {
        ASSERT_TRUE(gift["recipeBadges"]["cells"].contains(id)) << id;
        EXPECT_GT(Count(gift, id), 0) << id;
    }

    // Switched off: no cell shows a badge, the choice is a key of its own and outlives a start.
    const json off = run.Dump("off");
    const json restarted = run.Dump("restarted");
    for (const json* dump : {&off, &restarted}) {
        EXPECT_EQ((*dump)["recipeBadges"]["on"], false);
        EXPECT_EQ((*dump)["display"]["recipeBadges"], false);
        EXPECT_EQ((*dump)["display"]["recipeBadgesIcon"], "badges-off");
        for (const auto& [id, text] : (*dump)["recipeBadges"]["cells"].items())
            EXPECT_TRUE(text.is_null()) << id;
    }
    EXPECT_EQ(
        restarted["prefs"],
        (json{{"MusicMuted", 0}, {"RecipeBadgesOn", 0}, {"SoundMuted", 0}, {"VibrationOn", 1}}));
    EXPECT_EQ(run.Events("setting").back()["name"], "recipeBadges");
    EXPECT_EQ(run.Events("setting").back()["on"], false);
}

} // namespace
