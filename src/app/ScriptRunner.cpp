#include "app/ScriptRunner.h"

#include "app/GameSession.h"
#include "app/jsonlines.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/files.h"
#include "engine/util/DecimalText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <iterator>
#include <sstream>

namespace app {

namespace {
std::string Trim(const std::string& text) {
    const size_t a = text.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = text.find_last_not_of(" \t\r");
    return text.substr(a, b - a + 1);
}

// Splits on blanks; "double quotes" keep blanks together.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    bool quoted = false, any = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) parts.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) parts.push_back(current);
    return parts;
}

bool ParseNumber(const std::string& text, double& value) {
    const std::optional<double> parsed = engine::ParseDecimal(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

// What one number of a command may be. Beyond it a number is a slip, never a wish: a frame
// count of two billion would run for days, a coordinate of 1e300 overflows the layout.
struct Range {
    double low, high;
    const char* belowZero = "needs a number of zero or more";
    bool whole = false; // a count: 1.5 frames is a slip, not one frame
};
constexpr Range kCoordinate{-ScriptRunner::kMaxCoordinate, ScriptRunner::kMaxCoordinate};
constexpr Range kFrameCount{0, ScriptRunner::kMaxFrames, "needs a number of zero or more", true};
constexpr Range kDuration{0, ScriptRunner::kMaxFrames* ScriptRunner::kFrameTime,
                          "needs a duration of zero or more"};
constexpr Range kClockShift{-ScriptRunner::kMaxClockShift, ScriptRunner::kMaxClockShift};

std::string CheckNumber(const std::string& text, const Range& range) {
    double v = 0;
    if (!ParseNumber(text, v)) return "'" + text + "' is not a number";
    if (range.low == 0 && v < 0) return range.belowZero;
    if (range.whole && v != std::floor(v)) return "'" + text + "' is not a whole number";
    if (v < range.low || v > range.high) {
        std::ostringstream bounds;
        bounds << "'" << text << "' is outside " << range.low << " to " << range.high;
        return bounds.str();
    }
    return "";
}

// Checks that the line has exactly the numbers asked for, each in its range (the last
// `optional` ones may be left out).
std::string CheckNumbers(const ScriptRunner::Line& line, std::initializer_list<Range> ranges,
                         size_t optional = 0) {
    const size_t required = ranges.size() - optional;
    if (line.args.size() < required || line.args.size() > ranges.size())
        return "expects " + std::to_string(required) +
               (optional ? " to " + std::to_string(ranges.size()) : std::string()) + " numbers";
    for (const auto& arg : line.args) {
        double v;
        if (!ParseNumber(arg, v)) return "'" + arg + "' is not a number";
    }
    for (size_t i = 0; i < line.args.size(); ++i)
        if (auto error = CheckNumber(line.args[i], ranges.begin()[i]); !error.empty()) return error;
    return "";
}

double Num(const ScriptRunner::Line& line, size_t index) {
    return engine::ParseDecimal(line.args.at(index)).value_or(0);
}

bool IsLabel(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    });
}

std::string CheckNone(const ScriptRunner::Line& line) {
    return line.args.empty() ? "" : "takes no arguments";
}

int FramesFor(double seconds) {
    return static_cast<int>(std::lround(seconds / ScriptRunner::kFrameTime));
}
} // namespace

ScriptRunner::ScriptRunner(GameSession& session, std::ostream& out,
                           std::function<void(double)> advanceClock, std::function<void()> frame)
    : session_(session), out_(out), advanceClock_(std::move(advanceClock)),
      frame_(std::move(frame)) {
    AddBuiltins();
}

std::optional<std::string> ScriptRunner::ReadScript(const std::string& path) {
    if (path != "-") return engine::ReadWholeFile(path);
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    if (std::cin.bad()) return std::nullopt;
    return text;
}

void ScriptRunner::AddCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void ScriptRunner::Down(engine::Vector2 point) {
    if (pressed_) Up();
    pointer_ = point;
    pressed_ = true;
    session_.GetScene().input.Feed({engine::PointerEvent::Kind::Down, 0, point});
    Frames(1);
}

void ScriptRunner::Move(engine::Vector2 point) {
    pointer_ = point;
    session_.GetScene().input.Feed({engine::PointerEvent::Kind::Move, 0, point});
    Frames(1);
}

void ScriptRunner::Up() {
    if (!pressed_) return;
    pressed_ = false;
    session_.GetScene().input.Feed({engine::PointerEvent::Kind::Up, 0, pointer_});
    Frames(1);
}

void ScriptRunner::Cancel(bool runFrame) {
    if (!pressed_) return;
    pressed_ = false;
    session_.GetScene().input.Feed({engine::PointerEvent::Kind::Cancel, 0, pointer_});
    if (runFrame) Frames(1);
}

void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (OutputClosed()) {
            quit_ = true; // nobody reads on: end the run as a quit would
            return;
        }
        frame_();
    }
}

bool ScriptRunner::OutputClosed() const { return !out_ || session_.OutputClosed(); }

std::string ScriptRunner::CheckCoordinate(const std::string& text) {
    return CheckNumber(text, kCoordinate);
}

void ScriptRunner::Seconds(double seconds) { Frames(FramesFor(seconds)); }

void ScriptRunner::AddBuiltins() {
    auto point = [](const Line& line, size_t i) {
        return engine::Vector2{static_cast<float>(Num(line, i)),
                               static_cast<float>(Num(line, i + 1))};
    };
    AddCommand("frames", {[](const Line& l) { return CheckNumbers(l, {kFrameCount}); },
                          [this](const Line& l) {
                              Frames(static_cast<int>(Num(l, 0)));
                              return std::string();
                          }});
    AddCommand("wait", {[](const Line& l) { return CheckNumbers(l, {kDuration}); },
                        [this](const Line& l) {
                            Seconds(Num(l, 0));
                            return std::string();
                        }});
    AddCommand("down", {[](const Line& l) {
                            return CheckNumbers(l, {kCoordinate, kCoordinate});
                        },
                        [this, point](const Line& l) {
                            Down(point(l, 0));
                            return std::string();
                        }});
    AddCommand("move", {[](const Line& l) {
                            return CheckNumbers(l, {kCoordinate, kCoordinate});
                        },
                        [this, point](const Line& l) {
                            if (!pressed_) return std::string("move without a finger down");
                            Move(point(l, 0));
                            return std::string();
                        }});
    AddCommand("up", {CheckNone, [this](const Line&) {
                          if (!pressed_) return std::string("up without a finger down");
                          Up();
                          return std::string();
                      }});
    AddCommand("cancel", {CheckNone, [this](const Line&) {
                              if (!pressed_) return std::string("cancel without a finger down");
                              Cancel(true);
                              return std::string();
                          }});
    AddCommand("tap", {[](const Line& l) {
                           return CheckNumbers(l, {kCoordinate, kCoordinate});
                       },
                       [this, point](const Line& l) {
                           Down(point(l, 0));
                           Up();
                           return std::string();
                       }});
    AddCommand("drag", {[](const Line& l) {
                            return CheckNumbers(
                                l, {kCoordinate, kCoordinate, kCoordinate, kCoordinate, kDuration},
                                1);
                        },
                        [this, point](const Line& l) {
                            const engine::Vector2 from = point(l, 0), to = point(l, 2);
                            const double seconds = l.args.size() == 5 ? Num(l, 4) : 0.3;
                            Down(from);
                            const int steps = std::max(1, FramesFor(seconds));
                            for (int i = 1; i <= steps; ++i)
                                Move(engine::Lerp(from, to, static_cast<float>(i) / steps));
                            Up();
                            return std::string();
                        }});
    AddCommand("hold", {[](const Line& l) {
                            return CheckNumbers(l, {kCoordinate, kCoordinate, kDuration});
                        },
                        [this, point](const Line& l) {
                            Down(point(l, 0));
                            Seconds(Num(l, 2));
                            Up();
                            return std::string();
                        }});
    AddCommand("click", {[](const Line& l) {
                             return l.rest.empty() ? std::string("needs an object path")
                                                   : std::string();
                         },
                         [this](const Line& l) {
                             engine::Scene& scene = session_.GetScene();
                             engine::SceneObject* object = scene.Find(l.rest);
                             if (!object) return "no object at '" + l.rest + "'";
                             if (!object->ActiveInHierarchy())
                                 return "the object at '" + l.rest + "' is not active";
                             engine::Vector2 centre = object->WorldPosition().XY();
                             if (object->HasRect())
                                 centre = object->WorldRect().Center();
                             else if (auto* box = object->GetComponent<engine::BoxCollider2D>())
                                 centre = box->WorldBox().Center();
                             const engine::Vector2 screen = scene.camera.WorldToScreen(centre);
                             Down(screen);
                             Up();
                             return std::string();
                         }});
    // Text entry: what a keyboard sends to the text field being edited.
    AddCommand("text", {[](const Line& l) {
                            return l.rest.empty() ? std::string("needs the text to type")
                                                  : std::string();
                        },
                        [this](const Line& l) {
                            // A quoted text keeps its outer blanks; the quotes are not typed.
                            std::string typed = l.rest;
                            if (typed.size() >= 2 && typed.front() == '"' && typed.back() == '"')
                                typed = typed.substr(1, typed.size() - 2);
                            session_.GetScene().input.FeedText(typed);
                            Frames(1);
                            return std::string();
                        }});
    AddCommand("key", {[](const Line& l) {
                           const bool known = l.args.size() == 1 &&
                                              (l.args[0] == "enter" || l.args[0] == "backspace" ||
                                               l.args[0] == "escape");
                           return known ? std::string()
                                        : std::string("expects one of enter, backspace, escape");
                       },
                       [this](const Line& l) {
                           session_.GetScene().input.FeedKey(l.args[0]);
                           Frames(1);
                           return std::string();
                       }});
    // The device's Back key (Escape on the desktop): the same key the window sends.
    AddCommand("back", {CheckNone, [this](const Line&) {
                            session_.GetScene().input.FeedKey("escape");
                            Frames(1);
                            return std::string();
                        }});
    auto simple = [](std::function<void()> action) {
        return Command{CheckNone, [action](const Line&) {
                           action();
                           return std::string();
                       }};
    };
    AddCommand("pause", simple([this] {
                   session_.Pause(true);
                   Frames(1);
               }));
    AddCommand("resume", simple([this] {
                   session_.Pause(false);
                   Frames(1);
               }));
    AddCommand("focus-lost", simple([this] {
                   // As the window does: a finger held when the focus goes is cancelled.
                   Cancel(false);
                   session_.Focus(false);
                   Frames(1);
               }));
    AddCommand("focus-gained", simple([this] {
                   session_.Focus(true);
                   Frames(1);
               }));
    AddCommand("clock", {[](const Line& l) { return CheckNumbers(l, {kClockShift}); },
                         [this](const Line& l) {
                             advanceClock_(Num(l, 0));
                             return std::string();
                         }});
    AddCommand("restart", {CheckNone, [this](const Line&) {
                               pressed_ = false;
                               if (!session_.Restart())
                                   return std::string("the game could not start again");
                               return std::string();
                           }});
    AddCommand("quit", simple([this] { quit_ = true; }));
    // A label names the dump in the output, so readers need not count dump lines.
    AddCommand("dump", {[](const Line& l) {
                            if (l.args.size() > 1) return std::string("takes at most one label");
                            if (!l.args.empty() && !IsLabel(l.args[0]))
                                return std::string("label may hold only letters, digits, "
                                                   "'-', '_' and '.'");
                            return std::string();
                        },
                        [this](const Line& l) {
                            nlohmann::json dump = session_.Dump();
                            if (!l.args.empty()) dump["label"] = l.args[0];
                            out_ << JsonLine(std::move(dump)) << '\n' << std::flush;
                            return std::string();
                        }});
}

bool ScriptRunner::Load(const std::string& text, std::string& error) {
    lines_.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string trimmed = Trim(raw);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        Line line;
        line.number = number;
        const size_t blank = trimmed.find_first_of(" \t");
        line.command = trimmed.substr(0, blank);
        line.rest = blank == std::string::npos ? "" : Trim(trimmed.substr(blank));
        line.args = Split(line.rest);
        const auto it = commands_.find(line.command);
        if (it == commands_.end()) {
            error = "script line " + std::to_string(number) + ": unknown command '" + line.command +
                    "'";
            return false;
        }
        if (auto problem = it->second.check(line); !problem.empty()) {
            error = "script line " + std::to_string(number) + ": " + line.command + " " + problem +
                    ": " + trimmed;
            return false;
        }
        lines_.push_back(std::move(line));
    }
    return true;
}

bool ScriptRunner::Run(std::string& error) {
    for (const Line& line : lines_) {
        if (auto problem = commands_.at(line.command).run(line); !problem.empty()) {
            error = "script line " + std::to_string(line.number) + ": " + problem;
            return false;
        }
        if (quit_ || OutputClosed()) break;
    }
    return true;
}

} // namespace app
