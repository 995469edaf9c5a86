#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

class GameSession;

// Plays a script (docs/scripting.md) against a session: one command a line, driving the
// game as a finger and the device would. The whole script is checked before it runs.
class ScriptRunner {
public:
    struct Line {
        int number = 0;
        std::string command;
        std::vector<std::string> args; // split on blanks, quotes kept together
        std::string rest;              // everything after the command, trimmed
    };
    // A command: checks its line (returns an error text, empty when fine) and runs it.
    struct Command {
        std::function<std::string(const Line&)> check;
        std::function<std::string(const Line&)> run; // error text, empty when fine
    };

    // `advanceClock` moves the simulated wall clock; `frame` runs one frame of the game.
    ScriptRunner(GameSession& session, std::ostream& out, std::function<void(double)> advanceClock,
                 std::function<void()> frame);

    // The text of the script at `path`, or of standard input for "-"; nullopt when it cannot
    // be read.
    static std::optional<std::string> ReadScript(const std::string& path);

    void AddCommand(const std::string& name, Command command);
    // Parses and checks the script; on a fault sets `error` naming the line.
    bool Load(const std::string& text, std::string& error);
    // Runs it; false with `error` when a command fails. `quit` tells whether it said quit.
    bool Run(std::string& error);
    bool QuitRequested() const { return quit_; }

    // Pointer helpers for commands.
    void Down(engine::Vector2 point);
    void Move(engine::Vector2 point);
    void Up();
    // The system takes the finger away (no release); with `runFrame`, one frame runs.
    void Cancel(bool runFrame);
    void Frames(int count);
    void Seconds(double seconds);

    static constexpr double kFrameTime = 1.0 / 60.0;
    // The bounds of script numbers: screen coordinates in pixels, a count of frames (about
    // four and a half hours), and a move of the wall clock in seconds (about a century).
    static constexpr double kMaxCoordinate = 100000;
    static constexpr double kMaxFrames = 1000000;
    static constexpr double kMaxClockShift = 3.2e9;
    // An error text when `text` is not a screen coordinate in bounds, empty when it is.
    static std::string CheckCoordinate(const std::string& text);

    // The standard output's reader has gone: the run is over.
    bool OutputClosed() const;

private:
    void AddBuiltins();

    GameSession& session_;
    std::ostream& out_;
    std::function<void(double)> advanceClock_;
    std::function<void()> frame_;
    std::map<std::string, Command> commands_;
    std::vector<Line> lines_;
    engine::Vector2 pointer_;
    bool pressed_ = false;
    bool quit_ = false;
};

} // namespace app
