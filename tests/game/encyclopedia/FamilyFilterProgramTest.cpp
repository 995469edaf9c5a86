#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;

json Chip(const json& dump, const std::string& category) {
    for (const json& chip : dump["families"]["chips"])
        if (chip["category"] == category) return chip;
    ADD_FAILURE() << "no chip " << category;
    return json::object();
}

TEST(FamilyFilterProgramTest, AFamilyNarrowsTheGridUntilTappedAgainOrBack) {
    fixtures::ProgramRunner runner("encyclopedia-families");
    const auto run = runner.Run(fixtures::Script("encyclopedia-families.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const json open = run.Dump("open");

    // Every category once, its total from the catalogue; hematite found among the oxides.
    int total = 0;
    for (const json& chip : open["families"]["chips"]) {
        EXPECT_TRUE(chip["shown"].get<bool>()) << chip["category"];
        EXPECT_EQ(chip["label"], chip["category"].get<std::string>() + "\n" +
                                     std::to_string(chip["found"].get<int>()) + " / " +
                                     std::to_string(chip["total"].get<int>()));
        total += chip["total"].get<int>();
    }
    EXPECT_EQ(total, 165);
    EXPECT_EQ(Chip(open, "Oxide")["found"], 1);
    EXPECT_EQ(Chip(open, "Sulfide")["found"], 0);
    EXPECT_EQ(open["families"]["selected"], nullptr);

    // Oxides only, the found one first and the others still locked.
    const json oxide = run.Dump("oxide");
    EXPECT_EQ(oxide["families"]["selected"], "Oxide");
    const json& rows = oxide["encyclopedia"]["rows"];
    ASSERT_EQ(rows.size(), Chip(open, "Oxide")["total"].get<size_t>());
    EXPECT_EQ(rows[0]["id"], "Hematite");
    EXPECT_EQ(rows[0]["locked"], false);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]["locked"], true) << rows[i]["id"];

    // A second tap shows all again; Back clears a family before it closes the panel.
    EXPECT_EQ(run.Dump("cleared")["families"]["selected"], nullptr);
    EXPECT_EQ(run.Dump("cleared")["encyclopedia"]["rows"].size(), 165u);
    const json back = run.Dump("back");
    EXPECT_EQ(back["families"]["selected"], nullptr);
    EXPECT_EQ(back["encyclopedia"]["rows"].size(), 165u);
    EXPECT_EQ(back["sidePanels"]["encyclopedia"], "open");
    EXPECT_EQ(run.Values<std::string>("back", "closed"),
              (std::vector<std::string>{"family", "sidePanel"}));
    EXPECT_EQ(run.Dump("closed")["sidePanels"]["encyclopedia"], "closed");
}

} // namespace
