#include "ProgramRunner.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramTest, AScriptRunsEndToEndAndDumpsTheState) {
    fixtures::ProgramRunner runner("end-to-end");
    const auto run = runner.Run("# a comment line\n"
                                "frames 3\n"
                                "dump start\n"
                                "wait 0.5\n"
                                "tap 360 640\n"
                                "drag 100 100 300 300 0.1\n"
                                "hold 10 10 0.2\n"
                                "click Canvas\n"
                                "pause\nresume\nfocus-lost\nfocus-gained\n"
                                "clock 3600\n"
                                "dump played\n"
                                "restart\n"
                                "dump restarted\n"
                                "quit\n"
                                "dump after-quit\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.Dumps().size(), 3u) << "nothing runs after quit";
    const auto start = run.Dump("start");
    EXPECT_EQ(start["frame"], 3) << "a script runs only the frames it asks for";
    EXPECT_NEAR(start["time"].get<double>(), 3 / 60.0, 1e-9);
    // 3 + 30 (wait) + 2 (tap) + 8 (drag: down, 6 moves, up) + 14 (hold: down, 12, up)
    // + 2 (click) + 4 (pause, resume, focus) frames after the first dump.
    EXPECT_EQ(run.Dump("played")["frame"], 3 + 30 + 2 + 8 + 14 + 2 + 4);
    EXPECT_EQ(run.Dump("restarted")["frame"], 0) << "a restart starts the scene anew";
    bool canvasListed = false;
    std::string hintsLabel;
    for (const auto& object : start["objects"]) {
        if (object["path"] == "Canvas") canvasListed = object["active"].get<bool>();
        if (object.contains("text") &&
            object["path"].get<std::string>().rfind("Canvas/ButtonBar/HintsButton", 0) == 0)
            hintsLabel = object["text"];
    }
    EXPECT_TRUE(canvasListed);
    EXPECT_EQ(hintsLabel, "Hints") << "labels carry their text";
}

TEST(ProgramTest, BadScriptsStopWithAMessageNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nfly 3\n", "script line 2: unknown command 'fly'"},
        {"tap 10\n", "script line 1: tap expects 2 numbers"},
        {"wait soon\n", "script line 1: wait 'soon' is not a number"},
        {"frames -2\n", "script line 1: frames needs a number of zero or more"},
        {"\n\nclick Nowhere/AtAll\n", "script line 3: no object at 'Nowhere/AtAll'"},
        {"up\n", "script line 1: up without a finger down"},
        {"dump a b\n", "script line 1: dump takes at most one label"},
        {"dump \"a b\"\n", "script line 1: dump label may hold only"},
    };
    for (const auto& c : cases) {
        fixtures::ProgramRunner runner("bad");
        const auto run = runner.Run(c.script);
        EXPECT_NE(run.status, 0) << c.script;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
}

TEST(ProgramTest, EventLinesCarryTimeFrameAndType) {
    fixtures::ProgramRunner runner("events");
    const auto run = runner.Run("frames 2\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    for (const auto& line : run.Json()) {
        if (line.contains("dump")) continue;
        EXPECT_TRUE(line.contains("t") && line.contains("frame") && line.contains("type")) << line;
    }
}

} // namespace
