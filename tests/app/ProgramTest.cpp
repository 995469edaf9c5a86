#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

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

TEST(ProgramTest, NumbersOutOfBoundsAndClosedPanelsAreRefusedWithTheLine) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"frames 2147483647\n", 2, "script line 1: frames '2147483647' is outside 0 to 1e+06"},
        {"frames 1.5\n", 2, "script line 1: frames '1.5' is not a whole number"},
        {"frames 1\nframes 2e-1\n", 2, "script line 2: frames '2e-1' is not a whole number"},
        {"frames 1\nwait 1e300\n", 2, "script line 2: wait '1e300' is outside"},
        {"tap 1e300 5\n", 2, "script line 1: tap '1e300' is outside -100000 to 100000"},
        {"down 5 -1e300\n", 2, "script line 1: down '-1e300' is outside"},
        {"drag 1 1 2 2 1e9\n", 2, "script line 1: drag '1e9' is outside"},
        {"hold 1 1 1e9\n", 2, "script line 1: hold '1e9' is outside"},
        {"clock 1e300\n", 2, "script line 1: clock '1e300' is outside"},
        {"place Iron 1e300 1\n", 2, "script line 1: place '1e300' is outside"},
        {"frames 1\nsetting music\n", 3, "script line 2: the settings panel is not open"},
        {"credits\n", 3, "script line 1: the settings panel is not open"},
        {"reset-progress yes\n", 3, "script line 1: the settings panel is not open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        fixtures::ProgramRunner runner("bounds");
        const auto run = runner.Run(c.script);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
}

TEST(ProgramTest, AScriptNamedDashIsReadFromStandardInput) {
    fixtures::ProgramRunner runner("stdin-script");
    const std::string command = "printf 'frames 3\\ndump piped\\n' | " +
                                fixtures::ProgramCommand() + " --headless --data-dir '" +
                                runner.DataDir() + "' --script - 2>/dev/null";
    const auto result = fixtures::RunCommand(command);
    EXPECT_EQ(result.status, 0);
    const auto dump = nlohmann::json::parse(result.output);
    EXPECT_EQ(dump["label"], "piped");
    EXPECT_EQ(dump["dump"]["frame"], 3);
}

TEST(ProgramTest, AReaderThatClosesEarlyEndsTheRunAsAQuit) {
    fixtures::ProgramRunner runner("closed-output");
    const std::string script = runner.Folder() + "/long.txt";
    std::ofstream(script) << "frames 5\ndump\nframes 1000000\ndump\n";
    const std::string command = fixtures::ProgramCommand() + " --headless --events --data-dir '" +
                                runner.DataDir() + "' --script '" + script + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    char line[256];
    ASSERT_TRUE(std::fgets(line, sizeof line, pipe)); // one line, then the reader goes
    const int raw = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw)) << "killed by signal " << WTERMSIG(raw);
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    EXPECT_TRUE(std::filesystem::exists(runner.DataDir() + "/progress.sav"));
}

TEST(ProgramTest, BytesThatAreNotUtf8LeaveTheProgramAsReplacementCharacters) {
    fixtures::ProgramRunner runner("utf8");
    const std::string folder = runner.Folder() + "/data\xff\xc3";
    // A save that is a folder gets a warning quoting the path into the event log.
    std::filesystem::create_directories(folder + "/progress.sav");
    const auto run = runner.Run("frames 1\ndump started\n", "--events --data-dir '" + folder + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string shown = runner.Folder() + "/data\xEF\xBF\xBD\xEF\xBF\xBD/progress.sav";
    EXPECT_EQ(run.Dump("started")["savePath"], shown);
    bool warned = false;
    for (const auto& log : run.Events("log"))
        warned = warned || log["text"].get<std::string>().find(shown) != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_NE(run.errors.find(shown), std::string::npos) << "standard error is repaired too";
}

TEST(ProgramTest, AStartWritesOnlyWhatChanged) {
    fixtures::ProgramRunner runner("start-saves");
    auto run = runner.Run("frames 2\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Events("save").size(), 1u) << "a first start writes its fresh record once";
    run = runner.Run("frames 2\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.Events("save").empty()) << "a start that changes nothing writes nothing";
}

} // namespace
