#include "engine/input/Input.h"
#include "game/lists/GameFixture.h"

#include "engine/core/Scene.h"
#include "game/shell/DisplaySettings.h"
#include "game/shell/SettingsControl.h"

#include <optional>

namespace {

using engine::Vector2;

// Each settings switch says its state in words beside its icon, and a tap anywhere on its row,
// the word included, still works the switch.
class SwitchWordsTest : public fixtures::GameFixture {
protected:
    void Tap(Vector2 world) {
        engine::Scene& scene = session->GetScene();
        const Vector2 screen = scene.camera.WorldToScreen(world);
        scene.input.Feed({engine::PointerEvent::Kind::Down, 0, screen});
        Frames(1);
        scene.input.Feed({engine::PointerEvent::Kind::Up, 0, screen});
        Frames(1);
    }
    static std::string Word(const engine::SceneObject& row) {
        const engine::SceneObject* state = row.FindChild("State");
        const auto* label = state ? state->GetComponent<engine::TextLabel>() : nullptr;
        return label ? label->text : "(none)";
    }
};

TEST_F(SwitchWordsTest, EveryRowSaysOnOrOffAndTheWholeRowAnswers) {
    engine::Scene& scene = session->GetScene();
    scene.Find("OverlayCanvas/OpeningScreen")->SetActive(false);
    scene.Find("OverlayCanvas/Tutorial")->SetActive(false);
    Frames(2);
    Tap(World().sidePanels.settingButton->WorldRect().Center());
    Frames(60);
    game::SettingsControl& settings = *World().settings.settingsControl;
    game::DisplaySettings& display = *World().settings.displaySettings;
    const struct {
        const char* name;
        engine::SceneObject* row;
        std::function<bool()> on;
    } rows[] = {
        {"music", settings.musicButton, [&] { return !settings.isMusicMuted; }},
        {"sound", settings.soundButton, [&] { return !settings.isSfxMuted; }},
        {"vibration", settings.vibrationButton, [&] { return settings.isVibrationOn; }},
        {"recipe counts", display.recipeBadgesButton, [&] { return display.recipeBadgesOn; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.row);
        for (int press = 0; press < 2; ++press) {
            const bool before = r.on();
            EXPECT_EQ(Word(*r.row), before ? "On" : "Off");
            Tap(r.row->FindChild("State")->WorldRect().Center());
            Frames(2);
            EXPECT_NE(r.on(), before) << "a tap on the word works the switch";
            EXPECT_EQ(Word(*r.row), r.on() ? "On" : "Off");
        }
    }
}

// The tutorial's forward button (Next, and on the last page its Finish) stands in one place on
// every page, so a player tapping through never has to look for it.
TEST_F(SwitchWordsTest, TheTutorialsNextButtonStaysInOnePlace) {
    engine::Scene& scene = session->GetScene();
    std::optional<engine::Rect> first;
    for (int page = 1;; ++page) {
        const std::string path = "OverlayCanvas/Tutorial/Card/Page" + std::to_string(page);
        engine::SceneObject* card = scene.Find(path);
        if (!card) {
            EXPECT_GT(page, 2) << "the tutorial has pages";
            break;
        }
        engine::SceneObject* next = card->FindChild("Next");
        if (!next) next = card->FindChild("Finish");
        ASSERT_TRUE(next) << path;
        const engine::Rect at = next->WorldRect();
        if (!first) first = at;
        EXPECT_EQ(at, *first) << path;
    }
}

} // namespace
