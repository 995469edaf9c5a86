#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using nlohmann::json;

using fixtures::Script;

std::vector<std::string> LogLines(const fixtures::ProgramRun& run, const std::string& prefix) {
    std::vector<std::string> lines;
    for (const auto& event : run.Events("log")) {
        const std::string text = event["text"];
        if (text.rfind(prefix, 0) == 0) lines.push_back(text.substr(prefix.size()));
    }
    return lines;
}

TEST(SearchProgramTest, BoxesFilterByObjectNameIgnoringCaseAndCloseWithTheFullList) {
    fixtures::ProgramRunner runner("search-boxes");
    const auto run = runner.Run(Script("settings-play.txt") + Script("search-boxes.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 10u);
    const json full = dumps[0]["elementList"];
    ASSERT_EQ(full.size(), 10u);

    // Two quick presses: one slide, the button disabled until the box has closed.
    const json& opening = dumps[0]["search"]["element"];
    EXPECT_EQ(opening["open"], true);
    EXPECT_EQ(opening["arriving"], true);
    EXPECT_EQ(opening["buttonEnabled"], false);
    EXPECT_EQ(opening["focused"], false) << "focus comes when the field has arrived";
    const json& open = dumps[1]["search"]["element"];
    EXPECT_EQ(open["positionY"], 0.0);
    EXPECT_EQ(open["focused"], true);
    EXPECT_EQ(open["editing"], true);
    EXPECT_EQ(dumps[1]["search"]["keyboardShown"], true);
    EXPECT_EQ(dumps[1]["search"]["focusedField"], "ElementSearchField");

    EXPECT_EQ(dumps[2]["search"]["element"]["text"], "O");
    EXPECT_EQ(dumps[2]["elementList"], json::array({"Carbon", "Chlorine", "Gold", "Iron", "Oxygen",
                                                    "Potassium", "Silicon", "Sodium"}));

    // A press outside: it slides out, then the full list, an empty text, a hidden field.
    const json& closed = dumps[3]["search"]["element"];
    EXPECT_EQ(closed["open"], false);
    EXPECT_EQ(closed["text"], "");
    EXPECT_EQ(closed["active"], false);
    EXPECT_EQ(closed["positionY"], 120.0);
    EXPECT_EQ(closed["buttonEnabled"], true);
    EXPECT_EQ(dumps[3]["elementList"], full);
    EXPECT_EQ(dumps[3]["search"]["keyboardShown"], false);
    EXPECT_EQ(dumps[3]["search"]["focusedField"], nullptr);

    // The next opening starts again from above.
    const double y = dumps[4]["search"]["element"]["positionY"];
    EXPECT_GT(y, 0.0);
    EXPECT_LT(y, 120.0);
    // Submitting gives focus up and closes the box as well.
    EXPECT_EQ(dumps[5]["search"]["element"]["open"], false);
    std::vector<std::string> lines = LogLines(run, "ElementSearchField ");
    lines.resize(std::min<size_t>(lines.size(), 6));
    EXPECT_EQ(lines, (std::vector<std::string>{"onSelect", "OnDeselect ----------", "onEndEdit",
                                               "onSelect", "OnDeselect ----------", "onEndEdit"}));

    EXPECT_EQ(dumps[6]["search"]["mineral"]["text"], "qUA");
    EXPECT_EQ(dumps[6]["mineralList"], json::array({"Quartz"}));

    // The encyclopedia keeps discovered minerals first, each group alphabetical.
    json ids = json::array(), locked = json::array();
    for (const auto& row : dumps[7]["encyclopedia"]["rows"]) {
        ids.push_back(row["id"]);
        locked.push_back(row["locked"]);
    }
    EXPECT_EQ(ids, json::array({"Quartz", "Aquamarine", "Rose Quartz", "Smoky Quartz"}));
    EXPECT_EQ(locked, json::array({false, true, true, true}));
    // Shown again, the encyclopedia forgets its search.
    EXPECT_EQ(dumps[8]["search"]["encyclopedia"]["text"], "");
    EXPECT_EQ(dumps[8]["search"]["encyclopedia"]["results"], 165);
    EXPECT_EQ(dumps[8]["encyclopedia"]["rows"][0]["id"], "Quartz");
    // Losing the application's focus takes the keyboard away and closes the box.
    EXPECT_EQ(dumps[9]["search"]["element"]["open"], false);
    EXPECT_EQ(dumps[9]["search"]["element"]["nativeInput"], false);
    EXPECT_EQ(dumps[9]["search"]["keyboardShown"], false);
    EXPECT_EQ(dumps[9]["elementList"], full);
}

} // namespace
