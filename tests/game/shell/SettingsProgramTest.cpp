#include "ProgramRunner.h"
#include "game/shell/SettingsControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using nlohmann::json;

using fixtures::Script;

const json kDefaults = {{"MusicMuted", 0}, {"SoundMuted", 0}, {"VibrationOn", 1}};

TEST(SettingsProgramTest, FirstStartWritesTheDefaultsAndRaisesTheMusicFromSilence) {
    fixtures::ProgramRunner runner("settings-first-start");
    const auto run = runner.Run(Script("settings-first-start.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u);

    EXPECT_EQ(dumps[0]["prefs"], kDefaults);
    const json& settings = dumps[0]["settings"];
    EXPECT_EQ(settings["musicMuted"], false);
    EXPECT_EQ(settings["sfxMuted"], false);
    EXPECT_EQ(settings["vibrationOn"], true);
    EXPECT_EQ(settings["musicIcon"], "music-on");
    EXPECT_EQ(settings["soundIcon"], "sound-on");
    EXPECT_EQ(settings["vibrationIcon"], "vibration-on");
    EXPECT_EQ(settings["musicPlaying"], true);
    EXPECT_EQ(settings["fadingIn"], true);
    EXPECT_EQ(settings["musicVolume"], 0.0);
    EXPECT_EQ(dumps[0]["tutorial"]["shown"], true);
    EXPECT_EQ(dumps[0]["openingScreen"]["shown"], true);

    EXPECT_EQ(dumps[1]["settings"]["fadingIn"], false);
    EXPECT_NEAR(dumps[1]["settings"]["musicVolume"].get<double>(), 0.305, 1e-9);
    // Until it is finished, the tutorial comes back at every start.
    EXPECT_EQ(dumps[2]["tutorial"]["shown"], true);
    EXPECT_EQ(dumps[2]["prefs"], kDefaults);
}

TEST(SettingsProgramTest, TutorialPagesOnceAndItsFinishHidesIt) {
    fixtures::ProgramRunner runner("settings-tutorial");
    const auto run = runner.Run(Script("settings-tutorial.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(dumps[0]["openingScreen"]["shown"], false);
    EXPECT_EQ(dumps[0]["tutorial"], (json{{"shown", true},
                                          {"page", 0},
                                          {"finished", false},
                                          {"pages", 8},
                                          {"shownAgain", false}}));
    EXPECT_EQ(dumps[0]["sidePanels"]["panelCollider"], true) << "the game below is locked";
    EXPECT_EQ(dumps[1]["tutorial"]["page"], 7);
    EXPECT_EQ(dumps[2]["tutorial"]["page"], 6);
    EXPECT_EQ(dumps[3]["tutorial"]["shown"], false);
    EXPECT_EQ(dumps[3]["tutorial"]["finished"], true);
    EXPECT_EQ(dumps[3]["sidePanels"]["panelCollider"], false);
    EXPECT_EQ(run.Events("tutorialFinished").size(), 1u);
    EXPECT_EQ(dumps[4]["tutorial"]["shown"], false) << "never shown again";
    EXPECT_EQ(dumps[4]["sidePanels"]["panelCollider"], false);
}

TEST(SettingsProgramTest, AnyPageSkipsAndHowToPlayShowsTheTutorialAgainWithoutRecordingIt) {
    fixtures::ProgramRunner runner("settings-howtoplay");
    const auto run = runner.Run(Script("settings-howtoplay.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 6u);
    const struct {
        bool shown;
        int page;
        bool shownAgain;
    } cases[] = {
        {false, -1, false}, // skipped from its third page at the first start
        {true, 0, true},    // "How to play" starts at the first page
        {false, -1, false}, // skipped again
        {true, 0, true},    // and shown again from the start, not where it was left
        {false, -1, false}, // finished from its last page
        {false, -1, false}, // after a restart it stays away
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const json& tutorial = dumps[i]["tutorial"];
        EXPECT_EQ(tutorial["shown"], cases[i].shown) << i;
        EXPECT_EQ(tutorial["shown"] ? tutorial["page"].get<int>() : -1, cases[i].page) << i;
        EXPECT_EQ(tutorial["shownAgain"], cases[i].shownAgain) << i;
        EXPECT_EQ(tutorial["finished"], true) << i;
    }
    EXPECT_EQ(dumps[0]["sidePanels"]["panelCollider"], false) << "the game is given back";
    // Shown again over the settings panel, it goes back to that panel, which still holds the
    // game below.
    for (size_t i : {2u, 4u}) {
        EXPECT_EQ(dumps[i]["sidePanels"]["settings"], "open") << i;
        EXPECT_EQ(dumps[i]["sidePanels"]["panelCollider"], true) << i;
    }
    EXPECT_EQ(run.Events("tutorialFinished").size(), 1u);
}

TEST(SettingsProgramTest, BackSkipsTheTutorialAndThenClosesThePanelItWasShownOver) {
    fixtures::ProgramRunner runner("settings-tutorial-back");
    const auto run = runner.Run(Script("settings-tutorial-back.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["tutorial"]["shown"], false);
    EXPECT_EQ(dumps[0]["tutorial"]["finished"], true);
    EXPECT_EQ(dumps[0]["sidePanels"]["panelCollider"], false);
    // Shown again, Back takes the tutorial away first, not the panel that holds the game below.
    EXPECT_EQ(dumps[1]["tutorial"]["shown"], false);
    EXPECT_EQ(dumps[1]["sidePanels"]["settings"], "open");
    EXPECT_EQ(dumps[1]["sidePanels"]["panelCollider"], true);
    EXPECT_EQ(dumps[2]["sidePanels"]["settings"], "closed");
    EXPECT_EQ(run.Events("tutorialFinished").size(), 1u);
}

TEST(SettingsProgramTest, SwitchesPersistAndMusicComesBackFromSilence) {
    fixtures::ProgramRunner runner("settings-switches");
    const auto run = runner.Run(Script("settings-play.txt") + Script("settings-switches.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 6u);

    const json& off = dumps[0]["settings"];
    EXPECT_EQ(off["musicMuted"], true);
    EXPECT_EQ(off["musicSourceMuted"], true);
    EXPECT_EQ(off["musicPlaying"], true) << "a muted track plays on silently";
    EXPECT_EQ(off["musicIcon"], "music-off");
    EXPECT_EQ(dumps[0]["prefs"]["MusicMuted"], 1);

    const json& on = dumps[1]["settings"];
    EXPECT_EQ(on["musicMuted"], false);
    EXPECT_EQ(on["musicSourceMuted"], false);
    EXPECT_EQ(on["fadingIn"], true);
    EXPECT_LT(on["musicVolume"].get<double>(), 0.01);
    EXPECT_EQ(dumps[1]["prefs"], kDefaults);
    EXPECT_NEAR(dumps[2]["settings"]["musicVolume"].get<double>(), 0.305, 1e-9);

    const json& later = dumps[3]["settings"];
    EXPECT_EQ(later["sfxMuted"], true);
    EXPECT_EQ(later["sfxSourceMuted"], true);
    EXPECT_EQ(later["soundIcon"], "sound-off");
    EXPECT_EQ(later["vibrationOn"], true);
    EXPECT_EQ(dumps[3]["prefs"], (json{{"MusicMuted", 0}, {"SoundMuted", 1}, {"VibrationOn", 1}}));
    // Off gives no vibration; on gives one sample of 250 ms.
    const auto vibrations = run.Events("vibrate");
    ASSERT_EQ(vibrations.size(), 1u);
    EXPECT_EQ(vibrations[0]["milliseconds"], 250);
    std::vector<bool> switched;
    for (const auto& event : run.Events("setting"))
        if (event["name"] == "vibration") switched.push_back(event["on"].get<bool>());
    EXPECT_EQ(switched, (std::vector<bool>{false, true}));

    // A pause starts the fade-in over, from silence.
    EXPECT_EQ(dumps[4]["settings"]["fadingIn"], true);
    EXPECT_LT(dumps[4]["settings"]["musicVolume"].get<double>(), 0.01);

    const json& restarted = dumps[5]["settings"];
    EXPECT_EQ(restarted["musicMuted"], false);
    EXPECT_EQ(restarted["sfxMuted"], true);
    EXPECT_EQ(restarted["sfxSourceMuted"], true);
    EXPECT_EQ(restarted["vibrationOn"], true);
}

TEST(SettingsProgramTest, ConfirmedResetReturnsToAFreshGameAndARefusedOneChangesNothing) {
    fixtures::ProgramRunner runner("settings-reset");
    const auto run = runner.Run(Script("settings-play.txt") + Script("settings-reset.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 5u);
    const json& fresh = dumps[0];

    const json& refused = dumps[1];
    EXPECT_EQ(refused["unlockedMinerals"], json::array({"Quartz"}));
    EXPECT_EQ(refused["mineralList"], json::array({"Quartz"}));
    EXPECT_EQ(refused["workObjects"].size(), 2u);
    EXPECT_NE(refused["progress"], fresh["progress"]);
    EXPECT_EQ(refused["sidePanels"]["settings"], "open");
    EXPECT_EQ(refused["notification"]["open"], false);
    EXPECT_EQ(refused["prefs"], kDefaults);

    const json& reset = dumps[2];
    for (const char* field : {"unlockedMinerals", "unlockedElements", "elementList", "mineralList",
                              "remainingText", "progress", "giftButton", "endBanner"})
        EXPECT_EQ(reset[field], fresh[field]) << field;
    EXPECT_EQ(reset["encyclopedia"]["order"], fresh["encyclopedia"]["order"]);
    EXPECT_EQ(reset["workObjects"], json::array());
    EXPECT_EQ(reset["notification"]["open"], false);
    EXPECT_EQ(reset["sidePanels"]["panelCollider"], false);
    EXPECT_EQ(reset["prefs"], json::object()) << "the reset clears the whole store";
    EXPECT_EQ(reset["settings"], refused["settings"]) << "the switches in effect stay";
    EXPECT_EQ(run.Events("progressReset").size(), 1u);
    EXPECT_EQ(dumps[3]["sidePanels"]["settings"], "closed");

    const json& restarted = dumps[4];
    EXPECT_EQ(restarted["unlockedMinerals"], json::array());
    EXPECT_EQ(restarted["elementList"], fresh["elementList"]);
    EXPECT_EQ(restarted["prefs"], kDefaults);
    EXPECT_EQ(restarted["tutorial"]["finished"], true) << "a reset keeps the tutorial finished";
    EXPECT_EQ(restarted["tutorial"]["shown"], false);
}

TEST(SettingsProgramTest, AResetTakesDownTheNoteOnWhatLeftTheLists) {
    fixtures::ProgramRunner runner("settings-reset-note");
    const auto run = runner.Run(Script("settings-play.txt") + Script("settings-reset-note.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["footerNote"],
              "Gold has made everything it can and leaves the element list.");
    const json& elements = dumps[1]["elementList"];
    EXPECT_NE(std::find(elements.begin(), elements.end(), "Gold"), elements.end());
    EXPECT_EQ(dumps[1]["footerNote"], nullptr) << "Gold is back: the note would be wrong";
}

TEST(SettingsProgramTest, CreditsLayoutDoesNotLeakIntoTheNextDialog) {
    fixtures::ProgramRunner runner("settings-credits");
    const auto run = runner.Run(Script("settings-play.txt") + Script("settings-credits.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 5u);
    const json& usual = dumps[0]["notification"];

    const json& credits = dumps[1]["notification"];
    EXPECT_EQ(credits["open"], true);
    EXPECT_EQ(credits["title"], "CREDITS");
    const std::string text = credits["description"];
    EXPECT_EQ(text, std::string(game::SettingsControl::kCreditsText));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11) << "twelve lines";
    EXPECT_EQ(credits["dialogY"], 150.0);
    EXPECT_EQ(credits["downPanelY"], -165.0);
    EXPECT_EQ(credits["yesShown"], false);
    EXPECT_EQ(credits["noShown"], false);

    EXPECT_EQ(dumps[2]["notification"]["open"], false);
    const json& confirm = dumps[3]["notification"];
    EXPECT_EQ(confirm["open"], true);
    EXPECT_EQ(confirm["title"], "RESET PROGRESS");
    EXPECT_EQ(confirm["description"], "Are you sure?");
    EXPECT_EQ(confirm["dialogY"], usual["dialogY"]);
    EXPECT_EQ(confirm["downPanelY"], usual["downPanelY"]);
    EXPECT_EQ(confirm["yesShown"], true);
    EXPECT_EQ(confirm["noShown"], true);
    EXPECT_EQ(dumps[4]["notification"]["open"], false);
    EXPECT_EQ(dumps[4]["unlockedElements"], dumps[0]["unlockedElements"]);
}

} // namespace
