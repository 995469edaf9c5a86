#include "ProgramRunner.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/commands/GameCommands.h"
#include "backends/headless/RecordingAudioDevice.h"
#include "backends/headless/SimulatedWallClock.h"
#include "backends/platform/SdlAssetReader.h"
#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/TtfFonts.h"
#include "backends/sdl/TtfTextMeasurer.h"
#include "content/catalogue/Catalogue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/files.h"
#include "engine/text/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/SaveControl.h"
#include "game/discovery/DiscoveryPanelController.h"
#include "game/discovery/FinaleControl.h"
#include "game/encyclopedia/DescriptionPanelControl.h"
#include "game/shell/DisplaySettings.h"
#include "game/shell/Notification.h"
#include "scene/GameWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// With large text on, no text of the game is drawn under 11 sp on a 360 dp phone, and on every
// screen, filled as a player sees it, each label's text fits the box it is laid out in. The
// text is measured with the font the window draws with, so what fits here fits there.
namespace {

constexpr float kFloor = game::DisplaySettings::kLargeTextSize;

// A label's text on one line of a report.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    return quoted + "\"";
}

class LargeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        library = backends::SdlLibrary::Start(backends::SdlLibrary::Video::Offscreen, error);
        ASSERT_TRUE(library) << error;
        fonts = backends::TtfFonts::Load(backends::SdlAssetReader(DRUSE_BUILT_ASSETS), error);
        ASSERT_TRUE(fonts) << error;
        text = std::make_unique<backends::TtfTextMeasurer>(*fonts);
        StartSession();
    }
    void StartSession() {
        session = std::make_unique<app::GameSession>(
            app::GameSession::Config{folder.DataDir(), 1, 720, 1280}, audio, clock, *text);
        ASSERT_TRUE(session->Start());
        runner = std::make_unique<app::ScriptRunner>(
            *session, out, [this](double seconds) { clock.Advance(seconds); },
            [this] {
                session->RunFrame(app::ScriptRunner::kFrameTime);
                clock.Advance(app::ScriptRunner::kFrameTime);
            });
        app::commands::AddGameCommands(*runner, *session);
    }
    void EndSession() {
        runner.reset();
        if (session) session->Quit();
        session.reset();
    }
    void TearDown() override {
        EndSession();
        text.reset();
        fonts.reset();
        library.reset();
    }

    void Play(const std::string& script) {
        std::string error;
        ASSERT_TRUE(runner->Load(script, error)) << error;
        ASSERT_TRUE(runner->Run(error)) << error;
    }
    scene::GameWorld& World() const { return session->World(); }
    engine::Scene& Scene() const { return session->GetScene(); }

    // Notes what is wrong with the text of the screen as it is now, each fault once, named
    // with the first screen it is seen on: a label anywhere (shown or not) set under the floor,
    // or a run of it whose line is; a shown label whose text needs more room than its box.
    void Check(const std::string& screen) {
        constexpr float kSlack = 0.5f; // rounding in the layout
        auto note = [&](const std::string& fault) {
            if (seen.insert(fault).second) found.push_back(screen + ": " + fault);
        };
        Scene().ForEachObject(
            [&](const engine::SceneObject& object) {
                const auto* label = object.GetComponent<engine::TextLabel>();
                if (!label) return;
                if (label->ShownFontSize() < kFloor)
                    note(object.Path() + " at " + std::to_string(label->ShownFontSize()));
                for (const engine::StyledRun& run : label->Parsed().Runs())
                    if (run.style.lineSize < kFloor)
                        note(object.Path() + " " + Quoted(run.text) + " on a line of " +
                             std::to_string(run.style.lineSize));
                if (label->text.empty() || !object.ActiveInHierarchy()) return;
                const engine::Vector2 box = object.RectSize();
                const engine::Vector2 size = label->Layout().Size();
                if (size.x > box.x + kSlack || size.y > box.y + kSlack)
                    note(object.Path() + " " + Quoted(label->text) + " needs " +
                         std::to_string(size.x) + " x " + std::to_string(size.y) + " in " +
                         std::to_string(box.x) + " x " + std::to_string(box.y));
            },
            false);
    }
    // Checks each stop as a scroll view's content is scrolled from top to bottom.
    void ScrollThrough(engine::ScrollView& view, const std::string& screen) {
        constexpr int kStops = 24;
        for (int stop = 0; stop <= kStops; ++stop) {
            view.StopMovement();
            view.SetVerticalNormalizedPosition(1 - static_cast<float>(stop) / kStops);
            runner->Frames(2);
            Check(screen + " at " + std::to_string(stop) + "/" + std::to_string(kStops));
        }
        view.SetVerticalNormalizedPosition(1); // back at the top, as it opens
        runner->Frames(2);
    }

    std::vector<std::string> found;
    std::set<std::string> seen;
    fixtures::ProgramRunner folder{"large-text"};
    std::unique_ptr<backends::SdlLibrary> library;
    std::unique_ptr<backends::TtfFonts> fonts;
    std::unique_ptr<backends::TtfTextMeasurer> text;
    backends::RecordingAudioDevice audio;
    backends::SimulatedWallClock clock;
    std::unique_ptr<app::GameSession> session;
    std::ostringstream out;
    std::unique_ptr<app::ScriptRunner> runner;
};

// The scene script turns large text on and visits the screens; each of its dumps is a stop.
TEST_F(LargeTextTest, EveryScreenOfThePlayedGameHoldsItsText) {
    std::istringstream script(fixtures::Script("settings-large-text.txt"));
    std::vector<std::string> stops;
    std::string line, piece;
    while (std::getline(script, line)) {
        piece += line + "\n";
        if (line.rfind("dump ", 0) != 0) continue;
        Play(piece);
        piece.clear();
        stops.push_back(line.substr(5));
        EXPECT_EQ(Scene().minTextSize, kFloor) << "large text is on at " << stops.back();
        Check(stops.back());
    }
    EXPECT_GT(stops.size(), 20u) << "the script visits the screens";
    for (const std::string& fault : found)
        ADD_FAILURE() << fault;
}

// Every mineral found: the lists and the encyclopedia at their fullest, each family's count
// at its widest, each mineral's page and discovery panel with its own texts, and the finale.
TEST_F(LargeTextTest, EveryMineralsTextsHoldOnEveryScreenThatShowsThem) {
    World().settings.displaySettings->LargeTextButton();
    game::SaveControl& save = World().GetSaveControl();
    const auto& minerals = World().GetCatalogue().mineralDataBase.ItemList;
    save.isTutorialEnd = true;
    save.mineralListNumerical.clear();
    for (size_t i = 0; i < minerals.size(); ++i)
        save.mineralListNumerical.push_back(static_cast<int>(i));
    save.Save();
    ASSERT_TRUE(session->Restart());
    Play("wait 2\ntap 360 640\nwait 1\n");
    Check("every mineral found");
    ScrollThrough(*World().lists.mineralScrollView, "mineral list");
    ScrollThrough(*World().lists.elementScrollView, "element list");

    Play("click Canvas/ButtonBar/EncyclopediaButton\nwait 1\n");
    engine::SceneObject* grid = Scene().Find("OverlayCanvas/Encyclopedia/List");
    ASSERT_TRUE(grid && grid->GetComponent<engine::ScrollView>());
    ScrollThrough(*grid->GetComponent<engine::ScrollView>(), "encyclopedia");

    Play("click OverlayCanvas/Encyclopedia/List/Viewport/Content/Cell\nwait 0.5\n");
    game::DescriptionPanelControl& page = *World().encyclopedia.descriptionPanelControl;
    ASSERT_TRUE(page.Object().ActiveInHierarchy());
    for (const game::Item& mineral : minerals) {
        page.OpenFromPage(&mineral);
        runner->Frames(1);
        Check("page of " + mineral.name);
    }
    Play("back\nwait 0.5\nclick Canvas/ButtonBar/EncyclopediaButton\nwait 1\n");

    game::DiscoveryPanelController& discovery = *World().discovery.discoveryPanelController;
    for (const game::Item& mineral : minerals) {
        discovery.item = &mineral;
        discovery.Object().SetActive(true);
        runner->Frames(1);
        Check("discovery of " + mineral.name);
        discovery.Object().SetActive(false);
    }
    Play("wait 6\nclick Canvas/WorkAreaFooter/EndBanner\nwait 1\n"); // once the last note goes
    ASSERT_TRUE(World().discovery.finale->Object().ActiveInHierarchy());
    Check("finale");
    for (const std::string& fault : found)
        ADD_FAILURE() << fault;
}

// A bar button's caption is drawn on its face: in large text the face widens under a long
// caption ("Achievements" is wider than the authored face), and goes back when it is off.
TEST_F(LargeTextTest, TheBarsCaptionsStayOnTheirButtonsFaces) {
    const auto faceWidths = [&] {
        std::vector<float> widths;
        for (engine::SceneObject* button : Scene().Find("Canvas/ButtonBar")->Children()) {
            const engine::SceneObject* face = button->FindChild("Face");
            const engine::SceneObject* caption = button->FindPath("Icon/Label");
            if (!face || !caption) continue;
            const float width = face->WorldRect().width;
            EXPECT_LE(caption->GetComponent<engine::TextLabel>()->Layout().Size().x, width)
                << button->Path() << " with large text "
                << (Scene().minTextSize == kFloor ? "on" : "off");
            widths.push_back(width);
        }
        return widths;
    };
    Play("wait 2\ntap 360 640\nwait 1\n");
    const std::vector<float> authored = faceWidths();
    ASSERT_EQ(authored.size(), 4u) << "the bar's four buttons";
    World().settings.displaySettings->LargeTextButton();
    runner->Frames(2);
    faceWidths();
    World().settings.displaySettings->LargeTextButton();
    runner->Frames(2);
    EXPECT_EQ(faceWidths(), authored) << "each face as authored once large text is off";
}

// The longest dialog a start shows: four files found damaged at once, told with large text on.
TEST_F(LargeTextTest, TheLongestRepairNoticeHoldsItsText) {
    World().settings.displaySettings->LargeTextButton();
    Play(fixtures::Script("discovery-start.txt") +
         "place Iron 330 500\nplace Oxygen 330 500\nwait 1.3\ntap 360 1180\nwait 1\n");
    EndSession();
    // Each loses its end; the achievements are written once there is one, so one is made.
    const std::string data = folder.DataDir();
    const std::pair<const char*, std::string> damaged[] = {
        {"/progress.sav", engine::ReadWholeFile(data + "/progress.sav").value_or("")},
        {"/board.json", engine::ReadWholeFile(data + "/board.json").value_or("")},
        {"/collection.json", engine::ReadWholeFile(data + "/collection.json").value_or("")},
        {"/gameservices.json", R"({"servicesOn": true, "unlocked": {}})"},
    };
    for (const auto& [file, bytes] : damaged) {
        ASSERT_GT(bytes.size(), 27u) << file;
        ASSERT_TRUE(engine::WriteFileAtomically(data + file, bytes.substr(0, bytes.size() - 27)))
            << file;
    }
    StartSession();
    Play("wait 2\ntap 360 640\nwait 1\n");
    if (const engine::SceneObject* skip = Scene().Find("OverlayCanvas/Tutorial/Card/Page1/Skip");
        skip && skip->ActiveInHierarchy())
        Play("click OverlayCanvas/Tutorial/Card/Page1/Skip\nwait 1\n");
    const game::Notification& dialog = *World().hints.notification;
    ASSERT_TRUE(dialog.Object().ActiveInHierarchy());
    EXPECT_EQ(dialog.title->text, "FILE REPAIRED");
    EXPECT_NE(dialog.description->text.find("Copy kept: collection.json.damaged."),
              std::string::npos)
        << dialog.description->text;
    Check("repair notice");
    for (const std::string& fault : found)
        ADD_FAILURE() << fault;
}

} // namespace
