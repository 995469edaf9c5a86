#include "ProgramRunner.h"
#include "engine/storage/files.h"
#include "engine/util/WallClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// A phone may end an app in the background without a quit, so going there stores what a quit
// would: the progress record, and the advert allowance with the moment it was stored while the
// hints panel that keeps it is open.
TEST(BackgroundProgramTest, GoingToTheBackgroundStoresProgressAndTheAllowance) {
    fixtures::ProgramRunner runner("background");
    const auto run =
        runner.Run("frames 5\ndump before\npause\ndump paused\nresume\ndump resumed\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(run.Dump("before")["prefs"].contains("saveDate")) << "nothing is stored before";
    EXPECT_FALSE(run.Dump("paused")["prefs"].contains("saveDate"))
        << "a fresh allowance, never shown, stays the full one the next start finds";
    int savesAtThePause = 0, savesAtTheResume = 0;
    for (const auto& save : run.Events("save")) {
        savesAtThePause += save["frame"] == 5;
        savesAtTheResume += save["frame"] == 6;
    }
    EXPECT_EQ(savesAtThePause, 1);
    EXPECT_EQ(savesAtTheResume, 0) << "coming back stores nothing";
    EXPECT_EQ(run.Dump("resumed")["prefs"], run.Dump("paused")["prefs"]);
}

// However the run ends after going to the background (coming back and quitting later, killed
// there, or simply quitting at that moment), the next start finds the same allowance: the
// background stores it as a quit would, and leaves the stored pair alone while the hints panel
// (whose component keeps the allowance) is not open.
TEST(BackgroundProgramTest, TheNextStartFindsTheSameAllowanceHoweverTheRunEnded) {
    const std::map<std::string, std::string> panels = {
        {"never opened", "wait 20\n"},
        {"opened and closed", "click Canvas/ButtonBar/HintsButton\nwait 1\nback\nwait 19\n"},
        {"open", "click Canvas/ButtonBar/HintsButton\nwait 20\n"},
    };
    const std::map<std::string, std::string> endings = {
        {"pause then resume", "pause\nresume\nquit\n"},
        {"pause then kill", "pause\ndump paused\nwait 1000\n"},
        {"quit", "quit\n"},
    };
    constexpr const char* kPastOpening = "wait 2\ntap 360 640\nwait 0.5\n";
    for (const auto& [panel, play] : panels) {
        std::map<std::string, nlohmann::json> found;
        for (const auto& [ending, end] : endings) {
            SCOPED_TRACE(panel + ", " + ending);
            fixtures::ProgramRunner runner("background-allowance");
            ASSERT_EQ(runner.Run(fixtures::Script("hints-start.txt")).status, 0);
            // 3 adverts and 600 s held, stored just now.
            const std::string now = engine::SystemWallClock().Now().ToBinaryText();
            ASSERT_TRUE(engine::WriteFileAtomically(
                runner.DataDir() + "/preferences.json",
                R"({"ints": {"adsAmount": 33000}, "strings": {"saveDate": ")" + now + R"("}})"));

            const std::string script = kPastOpening + play + end;
            const auto run = ending == "pause then kill" ? runner.RunUntilKilled(script, "paused")
                                                         : runner.Run(script);
            ASSERT_FALSE(run.lines.empty()) << run.errors;
            const auto next = runner.Run(std::string("clock 600\n") + kPastOpening +
                                         "click Canvas/ButtonBar/HintsButton\nwait 0.6\n"
                                         "dump next\n");
            ASSERT_EQ(next.status, 0) << next.errors;
            found[ending] = next.Dump("next")["hints"];
            EXPECT_EQ(found[ending]["amountText"], "3/5") << "nothing is lost";
        }
        SCOPED_TRACE(panel);
        const nlohmann::json& quit = found["quit"];
        for (const auto& [ending, hints] : found) {
            EXPECT_EQ(hints["amountText"], quit["amountText"]) << ending;
            // Runs start at the machine's time, which moves a little between them.
            EXPECT_LT(std::abs(hints["secondsAmount"].get<double>() -
                               quit["secondsAmount"].get<double>()),
                      10)
                << ending;
        }
    }
}

} // namespace
