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
    const auto elementOpening = run.Dump("element-opening");
    const auto elementOpen = run.Dump("element-open");
    const auto elementFiltered = run.Dump("element-filtered");
    const auto elementClosed = run.Dump("element-closed");
    const auto mineralFiltered = run.Dump("mineral-filtered");
    const auto encyclopediaFiltered = run.Dump("encyclopedia-filtered");
    const auto encyclopediaShownAgain = run.Dump("encyclopedia-shown-again");
    const auto focusLost = run.Dump("focus-lost");
    const json full = elementOpening["elementList"];
    ASSERT_EQ(full.size(), 10u);

    // Two quick presses: one slide, the button disabled until the box has closed.
    const json opening = elementOpening["search"]["element"];
    EXPECT_EQ(opening["open"], true);
    EXPECT_EQ(opening["arriving"], true);
    EXPECT_EQ(opening["buttonEnabled"], false);
    EXPECT_EQ(opening["focused"], false) << "focus comes when the field has arrived";
    const json open = elementOpen["search"]["element"];
    EXPECT_EQ(open["positionY"], 0.0);
    EXPECT_EQ(open["focused"], true);
    EXPECT_EQ(open["editing"], true);
    EXPECT_EQ(elementOpen["search"]["keyboardShown"], true);
    EXPECT_EQ(elementOpen["search"]["focusedField"], "ElementSearchField");

    EXPECT_EQ(elementFiltered["search"]["element"]["text"], "O");
    EXPECT_EQ(elementFiltered["elementList"],
              json::array({"Carbon", "Chlorine", "Gold", "Iron", "Oxygen", "Potassium", "Silicon",
                           "Sodium"}));

    // A press outside: it slides out, then the full list, an empty text, a hidden field.
    const json closed = elementClosed["search"]["element"];
    EXPECT_EQ(closed["open"], false);
    EXPECT_EQ(closed["text"], "");
    EXPECT_EQ(closed["active"], false);
    EXPECT_EQ(closed["positionY"], 120.0);
    EXPECT_EQ(closed["buttonEnabled"], true);
    EXPECT_EQ(elementClosed["elementList"], full);
    EXPECT_EQ(elementClosed["search"]["keyboardShown"], false);
    EXPECT_EQ(elementClosed["search"]["focusedField"], nullptr);

    // The next opening starts again from above.
    const double y = run.Dump("element-reopening")["search"]["element"]["positionY"];
    EXPECT_GT(y, 0.0);
    EXPECT_LT(y, 120.0);
    // Submitting gives focus up and closes the box as well.
    EXPECT_EQ(run.Dump("element-submitted")["search"]["element"]["open"], false);
    std::vector<std::string> lines = LogLines(run, "ElementSearchField ");
    lines.resize(std::min<size_t>(lines.size(), 6));
    EXPECT_EQ(lines, (std::vector<std::string>{"onSelect", "OnDeselect ----------", "onEndEdit",
                                               "onSelect", "OnDeselect ----------", "onEndEdit"}));

    EXPECT_EQ(mineralFiltered["search"]["mineral"]["text"], "qUA");
    EXPECT_EQ(mineralFiltered["mineralList"], json::array({"Quartz"}));

    // The encyclopedia keeps discovered minerals first, each group alphabetical.
    json ids = json::array(), locked = json::array();
    for (const auto& row : encyclopediaFiltered["encyclopedia"]["rows"]) {
        ids.push_back(row["id"]);
        locked.push_back(row["locked"]);
    }
    // Then the rest of the quartz group, whose name the text is in too, locked as they are.
    EXPECT_EQ(ids, json::array({"Quartz", "Aquamarine", "Rose Quartz", "Smoky Quartz", "Amethyst",
                                "Chalcedony"}));
    EXPECT_EQ(locked, json::array({false, true, true, true, true, true}));
    const json& groups = encyclopediaFiltered["mineralGroups"];
    const auto quartz = std::find_if(groups.begin(), groups.end(),
                                     [](const json& group) { return group["name"] == "Quartz"; });
    ASSERT_NE(quartz, groups.end());
    EXPECT_EQ((*quartz)["members"],
              json::array({"Quartz", "Amethyst", "Smoky Quartz", "Rose Quartz", "Chalcedony"}));
    // Shown again, the encyclopedia forgets its search.
    EXPECT_EQ(encyclopediaShownAgain["search"]["encyclopedia"]["text"], "");
    EXPECT_EQ(encyclopediaShownAgain["search"]["encyclopedia"]["results"], 165);
    EXPECT_EQ(encyclopediaShownAgain["encyclopedia"]["rows"][0]["id"], "Quartz");
    // Losing the application's focus takes the keyboard away and closes the box.
    EXPECT_EQ(focusLost["search"]["element"]["open"], false);
    EXPECT_EQ(focusLost["search"]["element"]["nativeInput"], false);
    EXPECT_EQ(focusLost["search"]["keyboardShown"], false);
    EXPECT_EQ(focusLost["elementList"], full);
}

} // namespace
