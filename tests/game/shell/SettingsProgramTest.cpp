/*
 * Plays input scripts through the whole game and checks the settings, the tutorial, the reset of
 * progress and the credits from what the run reports. A test gives its runner a name of its own,
 * joins the scripts it needs into one and stops at once if the run fails, since what follows
 * relies on its output. Labelled dumps hold the state at points in the script, while events show
 * how often something happened during the run. Dumps taken after a restart show what was stored
 * and what was held in memory.
 */
#include "ProgramRunner.h"
#include "game/shell/SettingsControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using nlohmann::json;

using fixtures::Script;

// Compared as a whole object, so a missing key and an extra one both fail.
const json kDefaults = {{"MusicMuted", 0}, {"SoundMuted", 0}, {"VibrationOn", 1}};

TEST(SettingsProgramTest, FirstStartWritesTheDefaultsAndRaisesTheMusicFromSilence) {
    fixtures::ProgramRunner runner("settings-first-start");
    const auto run = runner.Run(Script("settings-first-start.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto firstFrames = run.Dump("first-frames");
    const auto musicRisen = run.Dump("music-risen");
    const auto restarted = run.Dump("restarted");

    EXPECT_EQ(firstFrames["prefs"], kDefaults);
    const json settings = firstFrames["settings"];
    EXPECT_EQ(settings["musicMuted"], false);
    EXPECT_EQ(settings["sfxMuted"], false);
    EXPECT_EQ(settings["vibrationOn"], true);
    EXPECT_EQ(settings["musicIcon"], "music-on");
    EXPECT_EQ(settings["soundIcon"], "sound-on");
    EXPECT_EQ(settings["vibrationIcon"], "vibration-on");
    EXPECT_EQ(settings["musicPlaying"], true);
    EXPECT_EQ(settings["fadingIn"], true);
    // Exactly zero: this dump comes before the first step of the fade-in.
    EXPECT_EQ(settings["musicVolume"], 0.0);
    EXPECT_EQ(firstFrames["tutorial"]["shown"], true);
    EXPECT_EQ(firstFrames["openingScreen"]["shown"], true);

    EXPECT_EQ(musicRisen["settings"]["fadingIn"], false);
    // 61 steps of 0.005. The sixtieth stays just below 0.3 in single precision, so one more is
    // taken before the fade-in ends.
    EXPECT_NEAR(musicRisen["settings"]["musicVolume"].get<double>(), 0.305, 1e-9);
    // Until it is finished, the tutorial comes back at every start.
    EXPECT_EQ(restarted["tutorial"]["shown"], true);
    // The second start finds the keys present and leaves them with the same values.
    EXPECT_EQ(restarted["prefs"], kDefaults);
}

TEST(SettingsProgramTest, TutorialPagesOnceAndItsFinishHidesIt) {
    fixtures::ProgramRunner runner("settings-tutorial");
    const auto run = runner.Run(Script("settings-tutorial.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto tutorialShown = run.Dump("tutorial-shown");
    const auto finishedDump = run.Dump("finished");
    const auto restarted = run.Dump("restarted");
    EXPECT_EQ(tutorialShown["openingScreen"]["shown"], false);
    // The whole record is compared, so a field added to the tutorial's dump has to be added here.
    // Pages count from 0: with eight of them the last is 7, and one step back from it is 6.
    EXPECT_EQ(tutorialShown["tutorial"], (json{{"shown", true},
                                               {"page", 0},
                                               {"finished", false},
                                               {"pages", 8},
                                               {"shownAgain", false}}));
    EXPECT_EQ(tutorialShown["sidePanels"]["panelCollider"], true) << "the game below is locked";
    EXPECT_EQ(run.Dump("last-page")["tutorial"]["page"], 7);
    EXPECT_EQ(run.Dump("page-back")["tutorial"]["page"], 6);
    EXPECT_EQ(finishedDump["tutorial"]["shown"], false);
    EXPECT_EQ(finishedDump["tutorial"]["finished"], true);
    EXPECT_EQ(finishedDump["sidePanels"]["panelCollider"], false);
    // One event for the whole run, so the restart does not report the finish again.
    EXPECT_EQ(run.Events("tutorialFinished").size(), 1u);
    EXPECT_EQ(restarted["tutorial"]["shown"], false) << "never shown again";
    EXPECT_EQ(restarted["sidePanels"]["panelCollider"], false);
}

TEST(SettingsProgramTest, AnyPageSkipsAndHowToPlayShowsTheTutorialAgainWithoutRecordingIt) {
    fixtures::ProgramRunner runner("settings-howtoplay");
    const auto run = runner.Run(Script("settings-howtoplay.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const struct {
        const char* dump;
        bool shown;
        int page;
        bool shownAgain;
    } cases[] = {
        // skipped from its third page at the first start
        {"skipped", false, -1, false},
        // "How to play" starts at the first page
        {"how-to-play", true, 0, true},
        // skipped again
        {"skipped-again", false, -1, false},
        // and shown again from the start, not where it was left
        {"how-to-play-again", true, 0, true},
        // finished from its last page
        {"finished", false, -1, false},
        // after a restart it stays away
        {"restarted", false, -1, false},
    };
    // The dumps are checked in the order in which the script reaches them; the label goes with
    // each failure to tell which row it belongs to.
    for (const auto& c : cases) {
        const json tutorial = run.Dump(c.dump)["tutorial"];
        EXPECT_EQ(tutorial["shown"], c.shown) << c.dump;
        // The page is compared while the tutorial is shown; when it is hidden, -1 takes its place
        // and the dumped page is not read.
        EXPECT_EQ(tutorial["shown"] ? tutorial["page"].get<int>() : -1, c.page) << c.dump;
        EXPECT_EQ(tutorial["shownAgain"], c.shownAgain) << c.dump;
        // True in all rows: skipping at the first start already counts as finishing, and showing
        // the tutorial again does not take that back.
        EXPECT_EQ(tutorial["finished"], true) << c.dump;
    }
    EXPECT_EQ(run.Dump("skipped")["sidePanels"]["panelCollider"], false)
        << "the game is given back";
    // Shown again over the settings panel, it goes back to that panel, which still holds the
    // game below.
    for (const char* label : {"skipped-again", "finished"}) {
        const auto back = run.Dump(label);
        EXPECT_EQ(back["sidePanels"]["settings"], "open") << label;
        EXPECT_EQ(back["sidePanels"]["panelCollider"], true) << label;
    }
    // The tutorial is left three times here, twice by skipping and once from its last page, but
    // the first time alone is reported.
    EXPECT_EQ(run.Events("tutorialFinished").size(), 1u);
}

TEST(SettingsProgramTest, BackSkipsTheTutorialAndThenClosesThePanelItWasShownOver) {
    fixtures::ProgramRunner runner("settings-tutorial-back");
    const auto run = runner.Run(Script("settings-tutorial-back.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto skippedByBack = run.Dump("skipped-by-back");
    const auto backToSettings = run.Dump("back-to-settings");
    EXPECT_EQ(skippedByBack["tutorial"]["shown"], false);
    EXPECT_EQ(skippedByBack["tutorial"]["finished"], true);
    // At the first start there is no panel beneath the tutorial, so leaving it frees the game.
    EXPECT_EQ(skippedByBack["sidePanels"]["panelCollider"], false);
    // Shown again, Back takes the tutorial away first, not the panel that holds the game below.
    EXPECT_EQ(backToSettings["tutorial"]["shown"], false);
    EXPECT_EQ(backToSettings["sidePanels"]["settings"], "open");
    // The collider is shared with the settings panel. Switching it off along with the tutorial
    // would let touches through to the game while that panel is open.
    EXPECT_EQ(backToSettings["sidePanels"]["panelCollider"], true);
    // A later Back reaches the panel, once the tutorial no longer lies over it.
    EXPECT_EQ(run.Dump("settings-closed")["sidePanels"]["settings"], "closed");
    // Leaving the tutorial by Back when it is shown again does not report a second finish.
    EXPECT_EQ(run.Events("tutorialFinished").size(), 1u);
}

TEST(SettingsProgramTest, SwitchesPersistAndMusicComesBackFromSilence) {
    fixtures::ProgramRunner runner("settings-switches");
    const auto run = runner.Run(Script("settings-play.txt") + Script("settings-switches.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto musicOff = run.Dump("music-off");
    const auto musicOn = run.Dump("music-on");
    const auto switchedDump = run.Dump("switched");
    const auto resumed = run.Dump("resumed");

    const json off = musicOff["settings"];
    EXPECT_EQ(off["musicMuted"], true);
    // Flag and source are checked apart: the flag decides what is stored, the source what is
    // heard.
    EXPECT_EQ(off["musicSourceMuted"], true);
    EXPECT_EQ(off["musicPlaying"], true) << "a muted track plays on silently";
    EXPECT_EQ(off["musicIcon"], "music-off");
    EXPECT_EQ(musicOff["prefs"]["MusicMuted"], 1);

    const json on = musicOn["settings"];
    EXPECT_EQ(on["musicMuted"], false);
    EXPECT_EQ(on["musicSourceMuted"], false);
    EXPECT_EQ(on["fadingIn"], true);
    // Below 0.01 leaves room for one step of 0.005 at most, so the fade-in began again instead of
    // going on from the old volume.
    EXPECT_LT(on["musicVolume"].get<double>(), 0.01);
    // Off and on again brings the stored values back to those of a first start.
    EXPECT_EQ(musicOn["prefs"], kDefaults);
    EXPECT_NEAR(run.Dump("music-risen")["settings"]["musicVolume"].get<double>(), 0.305, 1e-9);

    const json later = switchedDump["settings"];
    EXPECT_EQ(later["sfxMuted"], true);
    EXPECT_EQ(later["sfxSourceMuted"], true);
    EXPECT_EQ(later["soundIcon"], "sound-off");
    EXPECT_EQ(later["vibrationOn"], true);
    EXPECT_EQ(switchedDump["prefs"],
              (json{{"MusicMuted", 0}, {"SoundMuted", 1}, {"VibrationOn", 1}}));
    // Off gives no vibration; on gives one sample of 250 ms.
    const auto vibrations = run.Events("vibrate");
    ASSERT_EQ(vibrations.size(), 1u);
    EXPECT_EQ(vibrations[0]["milliseconds"], 250);
    std::vector<bool> switched;
    // The other switches report under the same event type, so the name picks out vibration. Two
    // entries, off and then on, against a single vibration show that the first press stayed still.
    for (const auto& event : run.Events("setting"))
        if (event["name"] == "vibration") switched.push_back(event["on"].get<bool>());
    EXPECT_EQ(switched, (std::vector<bool>{false, true}));

    // A pause starts the fade-in over, from silence.
    EXPECT_EQ(resumed["settings"]["fadingIn"], true);
    EXPECT_LT(resumed["settings"]["musicVolume"].get<double>(), 0.01);

    const json restarted = run.Dump("restarted")["settings"];
    // Three different histories meet after the restart: music went off and on, sound stayed off,
    // vibration went off and on. Sound alone should come back off.
    EXPECT_EQ(restarted["musicMuted"], false);
    EXPECT_EQ(restarted["sfxMuted"], true);
    EXPECT_EQ(restarted["sfxSourceMuted"], true);
    EXPECT_EQ(restarted["vibrationOn"], true);
}

TEST(SettingsProgramTest, ConfirmedResetReturnsToAFreshGameAndARefusedOneChangesNothing) {
    fixtures::ProgramRunner runner("settings-reset");
    const auto run = runner.Run(Script("settings-play.txt") + Script("settings-reset.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    // The state that the later dumps are measured against, so the test does not repeat the
    // contents of a fresh game.
    const json fresh = run.Dump("progress");

    const json refused = run.Dump("refused");
    EXPECT_EQ(refused["unlockedMinerals"], json::array({"Quartz"}));
    EXPECT_EQ(refused["mineralList"], json::array({"Quartz"}));
    EXPECT_EQ(refused["workObjects"].size(), 2u);
    // Makes sure there was progress to lose; otherwise the comparison with the fresh state after
    // the reset would prove nothing.
    EXPECT_NE(refused["progress"], fresh["progress"]);
    EXPECT_EQ(refused["sidePanels"]["settings"], "open");
    EXPECT_EQ(refused["notification"]["open"], false);
    // Refusing must leave the preferences alone as well, since a confirmed reset clears them.
    EXPECT_EQ(refused["prefs"], kDefaults);

    const json reset = run.Dump("reset");
    // These fields have to match the fresh game one by one. The label printed on failure is the
    // field's name.
    for (const char* field : {"unlockedMinerals", "unlockedElements", "elementList", "mineralList",
                              "remainingText", "progress", "giftButton", "endBanner"})
        EXPECT_EQ(reset[field], fresh[field]) << field;
    EXPECT_EQ(reset["encyclopedia"]["order"], fresh["encyclopedia"]["order"]);
    EXPECT_EQ(reset["workObjects"], json::array());
    EXPECT_EQ(reset["notification"]["open"], false);
    // After a confirmed reset the game below is free again, while after a refusal the settings
    // panel is still open.
    EXPECT_EQ(reset["sidePanels"]["panelCollider"], false);
    EXPECT_EQ(reset["prefs"], json::object()) << "the reset clears the whole store";
    // Clearing the store does not touch the values held in memory. The stored keys are gone until
    // the next start, while the switches go on showing and doing what they did before.
    EXPECT_EQ(reset["settings"], refused["settings"]) << "the switches in effect stay";
    EXPECT_EQ(run.Events("progressReset").size(), 1u);
    EXPECT_EQ(run.Dump("settings-closed")["sidePanels"]["settings"], "closed");

    const json restarted = run.Dump("restarted");
    EXPECT_EQ(restarted["unlockedMinerals"], json::array());
    EXPECT_EQ(restarted["elementList"], fresh["elementList"]);
    // The restart finds an empty store and writes the defaults again, just as a first start does.
    EXPECT_EQ(restarted["prefs"], kDefaults);
    // The mark is kept in the progress record and not in the preferences, so the reset has to
    // carry it over when it empties the rest.
    EXPECT_EQ(restarted["tutorial"]["finished"], true) << "a reset keeps the tutorial finished";
    EXPECT_EQ(restarted["tutorial"]["shown"], false);
}

TEST(SettingsProgramTest, AResetTakesDownTheNoteOnWhatLeftTheLists) {
    fixtures::ProgramRunner runner("settings-reset-note");
    const auto run = runner.Run(Script("settings-play.txt") + Script("settings-reset-note.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto resetDump = run.Dump("reset");
    // Establishes that the note was up before the reset, so that its absence afterwards means
    // something.
    EXPECT_EQ(run.Dump("note-shown")["footerNote"],
              "Gold has made everything it can and leaves the element list.");
    const json elements = resetDump["elementList"];
    // Both iterators have to come from one object, so the list is held in a local before it is
    // searched.
    EXPECT_NE(std::find(elements.begin(), elements.end(), "Gold"), elements.end());
    // A null in the dump means that no note is shown.
    EXPECT_EQ(resetDump["footerNote"], nullptr) << "Gold is back: the note would be wrong";
}

TEST(SettingsProgramTest, CreditsLayoutDoesNotLeakIntoTheNextDialog) {
    fixtures::ProgramRunner runner("settings-credits");
    const auto run = runner.Run(Script("settings-play.txt") + Script("settings-credits.txt"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto usualDump = run.Dump("usual");
    const auto confirmRefused = run.Dump("confirm-refused");
    // The dialog's places before the credits are opened; the confirmation further down is compared
    // with these and not with fixed numbers.
    const json usual = usualDump["notification"];

    const json credits = run.Dump("credits")["notification"];
    EXPECT_EQ(credits["open"], true);
    EXPECT_EQ(credits["title"], "CREDITS");
    const std::string text = credits["description"];
    EXPECT_EQ(text, std::string(game::SettingsControl::kCreditsText));
    // Eleven breaks separate twelve lines, with none after the last.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11) << "twelve lines";
    // The credits move the dialog up and its lower panel down, and hide both answer buttons. All
    // of these have to be undone for the next message.
    EXPECT_EQ(credits["dialogY"], 150.0);
    EXPECT_EQ(credits["downPanelY"], -165.0);
    EXPECT_EQ(credits["yesShown"], false);
    EXPECT_EQ(credits["noShown"], false);

    EXPECT_EQ(run.Dump("credits-closed")["notification"]["open"], false);
    // The confirmation is the first dialog after the credits, so anything they left behind would
    // show here: a shifted dialog or panel, or missing buttons.
    const json confirm = run.Dump("confirm-shown")["notification"];
    EXPECT_EQ(confirm["open"], true);
    EXPECT_EQ(confirm["title"], "RESET PROGRESS");
    EXPECT_EQ(confirm["description"], "Are you sure?");
    EXPECT_EQ(confirm["dialogY"], usual["dialogY"]);
    EXPECT_EQ(confirm["downPanelY"], usual["downPanelY"]);
    EXPECT_EQ(confirm["yesShown"], true);
    EXPECT_EQ(confirm["noShown"], true);
    EXPECT_EQ(confirmRefused["notification"]["open"], false);
    // Answering no closes the dialog and leaves the unlocked elements as they were before the
    // credits.
    EXPECT_EQ(confirmRefused["unlockedElements"], usualDump["unlockedElements"]);
}

} // namespace
