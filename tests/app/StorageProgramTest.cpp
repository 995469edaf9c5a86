#include "FileFaults.h"
#include "ProgramRunner.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Past the opening screen and through the tutorial, so the game is in play.
constexpr const char* kIntoPlay = "wait 2\n"
                                  "tap 360 640\n"
                                  "wait 0.5\n"
                                  "click OverlayCanvas/Tutorial/Card/Page1/Skip\n"
                                  "wait 0.5\n"
                                  "dump in-play\n";

TEST(StorageProgramTest, AFileThatCannotBeUsedIsToldToThePlayerAndLeftAsItIs) {
    const struct {
        const char* file;
        const char* told;
    } files[] = {
        {"/progress.sav", "Your saved progress could not be read"},
        {"/preferences.json", "Your settings could not be read"},
        {"/gameservices.json", "Your achievements could not be read"},
    };
    for (const auto& file : files) {
        for (const char* fault : {"folder", "pipe", "I/O error"}) {
            SCOPED_TRACE(std::string(file.file) + " as " + fault);
            fixtures::ProgramRunner runner("unusable");
            const std::string path = runner.DataDir() + file.file;
            if (std::string(fault) == "I/O error")
                fixtures::MakeIoErrorFile(path);
            else
                fixtures::MakeNonFile(fault, path);
            const auto before = fs::symlink_status(path).type();

            const auto run = runner.Run(kIntoPlay);
            ASSERT_EQ(run.status, 0) << run.errors;
            const auto shown = run.Events("notification");
            ASSERT_EQ(shown.size(), 1u) << run.errors;
            EXPECT_EQ(shown[0]["title"], "NOT SAVING");
            EXPECT_NE(shown[0]["description"].get<std::string>().find(file.told), std::string::npos)
                << shown[0]["description"];
            EXPECT_TRUE(run.Dump("in-play")["notification"]["open"].get<bool>());
            EXPECT_EQ(fs::symlink_status(path).type(), before) << "what is there stays";
            if (std::string(file.file) == "/progress.sav")
                EXPECT_TRUE(run.Events("save").empty()) << "the finished tutorial is not saved";
            else
                EXPECT_FALSE(run.Events("save").empty());
        }
    }
}

TEST(StorageProgramTest, ASecondCopyOfTheGameOnOneDataFolderStopsAndSaysWhy) {
    fixtures::ProgramRunner runner("second-copy");
    engine::FolderLock firstCopy;
    ASSERT_EQ(firstCopy.Take(runner.DataDir()), engine::FolderLock::Result::Held);
    const auto run = runner.Run("frames 1\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.errors.find("another copy of the game is using the data folder " + runner.DataDir()),
        std::string::npos)
        << run.errors;
    EXPECT_FALSE(fs::exists(runner.DataDir() + "/progress.sav")) << "nothing was written";

    firstCopy.Release();
    EXPECT_EQ(runner.Run("frames 1\n").status, 0) << "the folder is free once the first has gone";
}

// From a desktop launcher there is no terminal: the window's copy shows its refusal in a
// message box as well. Without a display to show one on (offscreen here) it says it tried.
TEST(StorageProgramTest, ASecondCopyInAWindowShowsItsRefusalInAMessageBox) {
    fixtures::ProgramRunner runner("second-window");
    engine::FolderLock firstCopy;
    ASSERT_EQ(firstCopy.Take(runner.DataDir()), engine::FolderLock::Result::Held);
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
        "SDL_AUDIODRIVER=dummy " +
        fixtures::ProgramCommand() + " --data-dir '" + runner.DataDir() + "' 2>&1";
    const auto [status, output] = fixtures::RunCommand(command);
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("another copy of the game is using the data folder"), std::string::npos)
        << output;
    EXPECT_NE(output.find("could not show the message box"), std::string::npos) << output;
}

TEST(StorageProgramTest, WhatAKilledSaveLeftBehindIsClearedAtTheNextStart) {
    fixtures::ProgramRunner runner("leftovers");
    const std::string leftover = runner.DataDir() + "/progress.sav.tmp-4242-7";
    ASSERT_TRUE(engine::WriteFileAtomically(leftover, "half a save"));
    const auto run = runner.Run("frames 1\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(runner.DataDir() + "/progress.sav"));
}

// Two discoveries, each page closed on its backdrop.
constexpr const char* kPastOpening = "wait 2\ntap 360 640\nwait 0.5\n";
constexpr const char* kTwoDiscoveries = "place Silicon 300 300\nplace Oxygen 300 300\n"
                                        "wait 1.3\ntap 360 1180\nwait 0.5\n"
                                        "place Iron 420 300\nplace Oxygen 420 300\n"
                                        "wait 1.3\ntap 360 1180\nwait 0.5\n"
                                        "dump played\n";

TEST(StorageProgramTest, ASaveThatFailsDuringPlayIsToldOnceAndTheGoodFileStays) {
    fixtures::ProgramRunner runner("full-disk");
    ASSERT_EQ(runner.Run(kIntoPlay).status, 0);
    const std::string path = runner.DataDir() + "/progress.sav";
    const std::string before = engine::ReadWholeFile(path).value_or("");
    ASSERT_FALSE(before.empty());

    fixtures::ProgramRun run;
    {
        // The disk fills up: the record may not grow by one more mineral.
        fixtures::FileSizeLimit nearlyFull(before.size() + 8);
        run = runner.Run(std::string(kPastOpening) + kTwoDiscoveries);
    }
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Dump("played")["unlockedMinerals"].size(), 2u) << "play goes on";
    const auto shown = run.Events("notification");
    ASSERT_EQ(shown.size(), 1u) << "told once, not at every save";
    EXPECT_EQ(shown[0]["title"], "NOT SAVING");
    EXPECT_NE(shown[0]["description"].get<std::string>().find(
                  "Your progress could not be saved (File too large)"),
              std::string::npos)
        << shown[0]["description"];
    EXPECT_EQ(engine::ReadWholeFile(path), before) << "the good file is never damaged";
}

// A file that is damaged is cut back to what is whole, and the player is told what came back
// and where the damaged copy is.
TEST(StorageProgramTest, ADamagedFileIsToldWithWhatCameBackAndItsCopy) {
    const struct {
        const char* file;
        const char* told;
    } files[] = {
        {"/progress.sav", "Your saved progress was damaged; 1 mineral and 0 gifted elements were "
                          "recovered. Copy kept: progress.sav.damaged."},
        {"/preferences.json", "Your settings were damaged and are back to their defaults. Copy "
                              "kept: preferences.json.damaged."},
        {"/gameservices.json", "Your achievements were damaged and start again. Copy kept: "
                               "gameservices.json.damaged."},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.file);
        fixtures::ProgramRunner runner("damaged");
        const std::string played = std::string(kIntoPlay) + kTwoDiscoveries;
        ASSERT_EQ(runner.Run(played).status, 0);
        const std::string path = runner.DataDir() + file.file;
        // The achievements are written once there is one; this is how they would look.
        std::string bytes =
            engine::ReadWholeFile(path).value_or(R"({"servicesOn": true, "unlocked": {}})");
        // The progress loses its last count and half its second mineral (messages of 54 bytes);
        // the JSON files their closing brace.
        bytes.resize(bytes.size() - (std::string(file.file) == "/progress.sav" ? 54 + 27 : 2));
        ASSERT_TRUE(engine::WriteFileAtomically(path, bytes));

        const auto run = runner.Run(std::string(kPastOpening) + "dump after\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const auto shown = run.Events("notification");
        ASSERT_EQ(shown.size(), 1u) << run.errors;
        EXPECT_EQ(shown[0]["title"], "FILE REPAIRED");
        EXPECT_NE(shown[0]["description"].get<std::string>().find(file.told), std::string::npos)
            << shown[0]["description"];
        EXPECT_EQ(engine::ReadWholeFile(path + ".damaged"), bytes);
    }
}

} // namespace
