#include "game/shell/SettingsControl.h"
#include "engine/core/SceneObject.h"

#include "SceneFixture.h"
#include "backends/headless/RecordingHapticDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/SaveControl.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/lists/ElementListControl.h"
#include "game/lists/LeavingNote.h"
#include "game/lists/MineralListControl.h"
#include "game/shell/ButtonsControl.h"
#include "game/shell/Notification.h"
#include "game/workplace/UserInterface.h"
#include "game/workplace/Vibrator.h"
#include "scene/ProgressRecord.h"
#include "services/vibration/DeviceVibrationService.h"

#include <algorithm>

namespace {

engine::SpriteRef Icon(const std::string& key) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{key, {64, 64}, ""});
}

// The settings on a bare scene: the progress record, the two sources, the three switches with
// their icons, the tutorial panel and the side panels' collider (the side panels themselves
// stay inactive: only their collider is read).
class SettingsControlTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::SceneObject& manager = scene->CreateObject("GameManager");
        save = &scene::ProgressRecord{elements, elementDataBase, minerals, mineralDataBase}.Build(
            manager);

        engine::SceneObject& panels = scene->CreateObject("SidePanels");
        panels.SetActive(false);
        buttons = &panels.AddComponent<game::ButtonsControl>();
        panelCollider = &scene->CreateObject("PanelCollider");
        buttons->PanelCollider = panelCollider;
        tutorial = &scene->CreateObject("Tutorial");

        engine::SceneObject& holder = scene->CreateObject("Settings");
        music = &holder.AddComponent<engine::AudioSource>();
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "music";
        clip->samples.assign(44100, 0);
        music->clip = clip;
        music->loop = true;
        sfx = &holder.AddComponent<engine::AudioSource>();
        vibrationService = std::make_unique<services::DeviceVibrationService>(&haptics);
        vibrator = &holder.AddComponent<game::Vibrator>();
        vibrator->vibrator = vibrationService.get();

        settings = &holder.AddComponent<game::SettingsControl>();
        settings->saveControl = save;
        settings->buttonGroup = buttons;
        settings->buttonsControl = buttons;
        settings->tutorialPanel = tutorial;
        // On the scene's overlay stack as the scene puts it: until it is finished it holds
        // the game under the shared collider.
        scene->overlays.Add({"tutorial", "", tutorial, [this] { return tutorial->ActiveSelf(); },
                             [this] { tutorial->SetActive(false); },
                             [this] { return !save->isTutorialEnd; }});
        scene->overlays.SetBlocker(panelCollider);
        settings->musicSource = music;
        settings->sfxSource = sfx;
        settings->vibrator = vibrator;
        settings->musicOnImage = Icon("music-on");
        settings->musicOffImage = Icon("music-off");
        settings->soundOnImage = Icon("sound-on");
        settings->soundOffImage = Icon("sound-off");
        settings->vibrationOnImage = Icon("vibration-on");
        settings->vibrationOffImage = Icon("vibration-off");
        settings->musicButton = &Switch("Music");
        settings->soundButton = &Switch("Sound");
        settings->vibrationButton = &Switch("Vibration");

        // What the reset and the dialogs reach, asleep: their work is pinned on the real game.
        engine::SceneObject& game = scene->CreateObject("Game");
        game.SetActive(false);
        settings->notification = &game.AddComponent<game::Notification>();
        settings->userInterface = &game.AddComponent<game::UserInterface>();
        settings->mineralListControl = &game.AddComponent<game::MineralListControl>();
        settings->elementListControl = &game.AddComponent<game::ElementListControl>();
        settings->encyclopediaStorage = &game.AddComponent<game::EncyclopediaStorage>();
        settings->leavingNote = &game.AddComponent<game::LeavingNote>();
    }

    engine::SceneObject& Switch(const std::string& name) {
        engine::SceneObject& button = scene->CreateObject(name);
        scene->CreateObject("Icon", &button).AddComponent<engine::Image>();
        return button;
    }
    std::string IconOf(const engine::SceneObject* button) const {
        const auto& sprite = button->Child(0)->GetComponent<engine::Image>()->sprite;
        return sprite ? sprite->key : "";
    }
    void Start() {
        scene->Load();
        Frames(1);
    }
    // Runs frames until the fade-in has ended; returns the seconds it took.
    double FadeIn() {
        const double from = scene->time.sinceStart;
        for (int i = 0; i < 60 * 60 && settings->isIncreaseMusic; ++i)
            Frames(1);
        return scene->time.sinceStart - from;
    }
    int MusicStarts() const {
        return static_cast<int>(
            std::count_if(audio.Starts().begin(), audio.Starts().end(),
                          [this](const auto& s) { return s.sourceId == music->Id(); }));
    }

    game::UnlockedItemList elements;
    game::UnlockedItemList minerals;
    game::ItemDataBase elementDataBase;
    game::ItemDataBase mineralDataBase;
    backends::RecordingHapticDevice haptics;
    std::unique_ptr<services::DeviceVibrationService> vibrationService;
    game::SaveControl* save = nullptr;
    game::ButtonsControl* buttons = nullptr;
    engine::SceneObject* panelCollider = nullptr;
    engine::SceneObject* tutorial = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* sfx = nullptr;
    game::Vibrator* vibrator = nullptr;
    game::SettingsControl* settings = nullptr;
};

TEST_F(SettingsControlTest, FirstStartWritesTheDefaultsAndFadesTheMusicIn) {
    Start();
    EXPECT_EQ(prefs->GetInt("MusicMuted", -1), 0);
    EXPECT_EQ(prefs->GetInt("SoundMuted", -1), 0);
    EXPECT_EQ(prefs->GetInt("VibrationOn", -1), 1);
    EXPECT_FALSE(settings->isMusicMuted);
    EXPECT_FALSE(settings->isSfxMuted);
    EXPECT_TRUE(settings->isVibrationOn);
    EXPECT_EQ(IconOf(settings->musicButton), "music-on");
    EXPECT_EQ(IconOf(settings->soundButton), "sound-on");
    EXPECT_EQ(IconOf(settings->vibrationButton), "vibration-on");
    EXPECT_FALSE(music->Muted());
    EXPECT_FALSE(sfx->Muted());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LT(music->Volume(), 0.01f);

    // Steps of 0.005 once more than 0.05 s has gathered: every third frame at 60 a second.
    Frames(2);
    EXPECT_FLOAT_EQ(music->Volume(), 0.005f);
    FadeIn();
    // In single precision the sixtieth step stays just under 0.3, so the sixty-first ends it.
    EXPECT_NEAR(music->Volume(), 0.305f, 1e-4f);
    EXPECT_NEAR(scene->time.sinceStart, 61 * 3 / 60.0, 1e-6);
    const float settled = music->Volume();
    Frames(30);
    EXPECT_EQ(music->Volume(), settled);
}

struct StoredCase {
    int music, sound, vibration;
    bool musicMuted, sfxMuted, vibrationOn;
};

class SettingsControlStored : public SettingsControlTest,
                              public testing::WithParamInterface<StoredCase> {};

TEST_P(SettingsControlStored, OnlyOneReadsAsTrue) {
    const StoredCase& c = GetParam();
    prefs->SetInt("MusicMuted", c.music);
    prefs->SetInt("SoundMuted", c.sound);
    prefs->SetInt("VibrationOn", c.vibration);
    Start();
    EXPECT_EQ(settings->isMusicMuted, c.musicMuted);
    EXPECT_EQ(settings->isSfxMuted, c.sfxMuted);
    EXPECT_EQ(settings->isVibrationOn, c.vibrationOn);
    EXPECT_EQ(music->Muted(), c.musicMuted);
    EXPECT_EQ(sfx->Muted(), c.sfxMuted);
    EXPECT_EQ(IconOf(settings->musicButton), c.musicMuted ? "music-off" : "music-on");
    EXPECT_EQ(IconOf(settings->soundButton), c.sfxMuted ? "sound-off" : "sound-on");
    EXPECT_EQ(IconOf(settings->vibrationButton), c.vibrationOn ? "vibration-on" : "vibration-off");
    EXPECT_EQ(prefs->GetInt("VibrationOn"), c.vibration); // present keys are left as they are
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsControlStored,
                         testing::Values(StoredCase{1, 1, 0, true, true, false},
                                         StoredCase{0, 0, 1, false, false, true},
                                         StoredCase{2, 2, 2, false, false, false},
                                         StoredCase{-1, 1, 1, false, true, true}),
                         [](const testing::TestParamInfo<StoredCase>& info) {
                             return "Stored" + std::to_string(info.index);
                         });

TEST_F(SettingsControlTest, MusicSwitchedBackOnRestartsFromSilence) {
    Start();
    FadeIn();
    const int starts = MusicStarts();

    settings->MusicButton();
    EXPECT_TRUE(settings->isMusicMuted);
    EXPECT_TRUE(music->Muted());
    EXPECT_TRUE(music->IsPlaying()); // muted, it plays on silently
    EXPECT_EQ(prefs->GetInt("MusicMuted"), 1);
    EXPECT_EQ(IconOf(settings->musicButton), "music-off");
    EXPECT_EQ(MusicStarts(), starts);

    settings->MusicButton();
    EXPECT_FALSE(settings->isMusicMuted);
    EXPECT_FALSE(music->Muted());
    EXPECT_EQ(MusicStarts(), starts + 1); // from the start of the track
    EXPECT_EQ(music->Volume(), 0);
    EXPECT_TRUE(settings->isIncreaseMusic);
    EXPECT_EQ(prefs->GetInt("MusicMuted"), 0);
    EXPECT_EQ(IconOf(settings->musicButton), "music-on");
    FadeIn();
    EXPECT_GE(music->Volume(), 0.3f);
}

TEST_F(SettingsControlTest, PauseRestartsTheFadeInEvenWithMusicOff) {
    prefs->SetInt("MusicMuted", 1);
    Start();
    FadeIn();
    scene->Pause(true);
    EXPECT_EQ(music->Volume(), 0);
    EXPECT_TRUE(settings->isIncreaseMusic);
    Frames(8);
    scene->Pause(false); // resuming changes nothing
    EXPECT_FLOAT_EQ(music->Volume(), 0.01f);
    FadeIn();
    EXPECT_GE(music->Volume(), 0.3f);
    EXPECT_TRUE(music->Muted());
}

TEST_F(SettingsControlTest, SoundAndVibrationSwitchesPersist) {
    Start();
    settings->SoundButton();
    EXPECT_TRUE(sfx->Muted());
    EXPECT_EQ(prefs->GetInt("SoundMuted"), 1);
    EXPECT_EQ(IconOf(settings->soundButton), "sound-off");

    settings->VibrationButton();
    EXPECT_FALSE(settings->isVibrationOn);
    EXPECT_TRUE(haptics.Calls().empty()); // switching off gives no vibration
    EXPECT_EQ(prefs->GetInt("VibrationOn"), 0);
    EXPECT_EQ(IconOf(settings->vibrationButton), "vibration-off");

    settings->VibrationButton();
    ASSERT_EQ(haptics.Calls().size(), 1u);
    EXPECT_EQ(haptics.Calls()[0].milliseconds, 250);
    EXPECT_EQ(prefs->GetInt("VibrationOn"), 1);
    // Every press writes all three.
    EXPECT_EQ(prefs->GetInt("MusicMuted", -1), 0);
    EXPECT_EQ(prefs->GetInt("SoundMuted"), 1);
}

TEST_F(SettingsControlTest, TutorialShowsUntilFinishedAndStaysFinished) {
    Start();
    EXPECT_TRUE(tutorial->ActiveSelf());
    EXPECT_TRUE(panelCollider->ActiveSelf());
    settings->TutorialFinish();
    EXPECT_FALSE(panelCollider->ActiveSelf());
    EXPECT_TRUE(tutorial->ActiveSelf()); // its finishing control hides it
    save->isTutorialEnd = false;
    save->Load();
    EXPECT_TRUE(save->isTutorialEnd);
}

TEST_F(SettingsControlTest, FinishedTutorialIsNotShown) {
    save->isTutorialEnd = true;
    Start();
    EXPECT_FALSE(tutorial->ActiveSelf());
    EXPECT_FALSE(panelCollider->ActiveSelf());
}

} // namespace
