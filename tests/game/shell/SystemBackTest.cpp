/*
 * Runs the whole game session headless, with a recording audio device, a simulated clock and fixed
 * text measuring, and drives it through a script. The first script opens the settings panel and
 * sends a back, and the second sends another with the panel gone. A counter in the systemBack
 * callback tells whether a back left the game. The session must have started before the runner's
 * frames can drive it.
 */
#include "ProgramRunner.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/commands/GameCommands.h"
#include "backends/headless/RecordingAudioDevice.h"
#include "backends/headless/SimulatedWallClock.h"
#include "engine/text/TextMeasurer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

// A phone's Back with nothing of the game open goes to the system (which leaves the game);
// with a panel open it only closes the panel.
TEST(SystemBackTest, OnlyABackWithNothingOpenReachesTheSystem) {
    fixtures::ProgramRunner folder("system-back");
    backends::RecordingAudioDevice audio;
    backends::SimulatedWallClock clock;
    engine::FixedTextMeasurer text;
    int systemBacks = 0;
    app::GameSession::Config config{folder.DataDir(), 1, 720, 1280};
    // Captures the counter by reference, so systemBacks is declared before the session and
    // outlives it.
    config.systemBack = [&] { ++systemBacks; };
    app::GameSession session(std::move(config), audio, clock, text);
    ASSERT_TRUE(session.Start());
    std::ostringstream out;
    app::ScriptRunner runner(
        session, out, [&](double seconds) { clock.Advance(seconds); },
        [&] {
            // Running a frame and advancing the clock by the same step keeps simulated time level
            // with the frames.
            session.RunFrame(app::ScriptRunner::kFrameTime);
            clock.Advance(app::ScriptRunner::kFrameTime);
        });
    app::commands::AddGameCommands(runner, session);
    std::string error;
    ASSERT_TRUE(runner.Load(fixtures::Script("workplace-start.txt") +
                                "click Canvas/ButtonBar/SettingsButton\nwait 1\nback\nwait 1\n",
                            error))
        << error;
    ASSERT_TRUE(runner.Run(error)) << error;
    EXPECT_EQ(systemBacks, 0) << "the press closed the settings panel";
    ASSERT_TRUE(runner.Load("back\n", error)) << error;
    ASSERT_TRUE(runner.Run(error)) << error;
    EXPECT_EQ(systemBacks, 1);
    session.Quit();
}

} // namespace
