#include "app/commands/SettingsCommands.h"

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/search/SableInputField.h"
#include "game/search/SearchElementInput.h"
#include "game/search/SearchMineralInput.h"
#include "game/shell/ButtonsControl.h"
#include "game/shell/Notification.h"
#include "game/shell/SettingsControl.h"
#include "scene/GameWorld.h"

#include <string>

namespace app::commands {

namespace {

using Line = ScriptRunner::Line;

// Taps the centre of `object` as a finger would; an error text when it cannot be reached.
std::string Tap(ScriptRunner& runner, GameSession& session, const engine::SceneObject* object,
                const std::string& what) {
    if (!object || !object->ActiveInHierarchy()) return what + " is not on the screen";
    engine::Scene& scene = session.GetScene();
    runner.Down(scene.camera.WorldToScreen(object->WorldRect().Center()));
    runner.Up();
    return std::string();
}

// Runs frames until `done` holds, for at most `seconds`.
template <class Done> bool RunUntil(ScriptRunner& runner, Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i)
        runner.Frames(1);
    return done();
}

// The settings panel's controls are there for a finger only while the panel is open on the
// screen; closed, it lies off the screen and a tap would land on whatever is there instead.
std::string SettingsPanelOpen(GameSession& session) {
    const game::ButtonsControl& panels = *session.World().sidePanels.buttonsControl;
    const std::string state = panels.StateName(game::ButtonsControl::Panel::Settings);
    return state == "open" ? std::string() : "the settings panel is not open (it is " + state + ")";
}

std::string CheckOneOf(const Line& line, std::initializer_list<const char*> words,
                       bool moreAllowed = false) {
    std::string list;
    for (const char* word : words) {
        if (!list.empty()) list += ", ";
        list += word;
        if (!line.args.empty() && line.args[0] == word && (moreAllowed || line.args.size() == 1))
            return std::string();
    }
    return "expects one of " + list;
}

} // namespace

void AddSettingsCommands(ScriptRunner& runner, GameSession& session) {
    runner.AddCommand("setting", {[](const Line& line) {
                                      return CheckOneOf(line, {"music", "sound", "vibration"});
                                  },
                                  [&runner, &session](const Line& line) {
                                      if (auto closed = SettingsPanelOpen(session); !closed.empty())
                                          return closed;
                                      const game::SettingsControl& settings =
                                          *session.World().settings.settingsControl;
                                      const engine::SceneObject* button =
                                          line.args[0] == "music"   ? settings.musicButton
                                          : line.args[0] == "sound" ? settings.soundButton
                                                                    : settings.vibrationButton;
                                      return Tap(runner, session, button,
                                                 "the " + line.args[0] + " switch");
                                  }});

    runner.AddCommand(
        "credits",
        {[](const Line& line) { return line.args.empty() ? std::string() : "takes no arguments"; },
         [&runner, &session](const Line&) {
             if (auto closed = SettingsPanelOpen(session); !closed.empty()) return closed;
             return Tap(runner, session, session.World().settings.creditsButton,
                        "the credits button");
         }});

    runner.AddCommand("reset-progress",
                      {[](const Line& line) {
                           return CheckOneOf(line, {"yes", "no"});
                       },
                       [&runner, &session](const Line& line) {
                           if (auto closed = SettingsPanelOpen(session); !closed.empty())
                               return closed;
                           scene::GameWorld& world = session.World();
                           std::string error =
                               Tap(runner, session, world.settings.resetButton, "the reset button");
                           if (!error.empty()) return error;
                           const game::Notification* dialog = world.hints.notification;
                           if (!dialog || !dialog->Object().ActiveInHierarchy())
                               return std::string("the reset confirmation did not open");
                           runner.Seconds(0.5); // let the dialog appear before answering
                           const engine::Button* answer =
                               line.args[0] == "yes" ? dialog->yesButton : dialog->noButton;
                           return Tap(runner, session, answer ? &answer->Object() : nullptr,
                                      "the " + line.args[0] + " button");
                       }});

    runner.AddCommand(
        "search",
        {[](const Line& line) {
             return CheckOneOf(line, {"element", "mineral", "encyclopedia"}, true);
         },
         [&runner, &session](const Line& line) {
             scene::SearchScene& search = session.World().search;
             game::SableInputField* field = nullptr;
             std::string error;
             if (line.args[0] == "element" || line.args[0] == "mineral") {
                 const bool element = line.args[0] == "element";
                 field = element ? search.elementField : search.mineralField;
                 if (!field->IsSelected())
                     error = Tap(runner, session,
                                 element ? search.elementSearchButton : search.mineralSearchButton,
                                 "the " + line.args[0] + " search button");
             } else {
                 field = search.encyclopediaField;
                 if (!field->IsSelected())
                     error = Tap(runner, session, &field->Object(), "the encyclopedia's search");
             }
             if (!error.empty()) return error;
             if (!RunUntil(
                     runner, [field] { return field->IsEditing(); }, 2))
                 return "the " + line.args[0] + " search did not take focus";
             // The text is the rest of the line after the box's name, blanks included.
             std::string text = line.rest.substr(line.args[0].size());
             const size_t start = text.find_first_not_of(' ');
             text = start == std::string::npos ? std::string() : text.substr(start);
             if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                 text = text.substr(1, text.size() - 2);
             if (!text.empty()) {
                 session.GetScene().input.FeedText(text);
                 runner.Frames(1);
             }
             return std::string();
         }});
}

} // namespace app::commands
