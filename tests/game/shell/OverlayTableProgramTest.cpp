#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using fixtures::Script;
using Names = std::set<std::string>;

// What lies over the game, read from the dump's own fields: the notification dialog, an advert
// card, the tutorial, the achievements screen, the new elements panel, the discovery panel, a
// mineral's page, a list's search box and the three side panels.
Names OpenOverlays(const nlohmann::json& dump) {
    Names open;
    if (dump["notification"]["open"] == true) open.insert("notification");
    if (dump["advert"]["showing"] == true) open.insert("advert");
    if (dump["tutorial"]["shown"] == true) open.insert("tutorial");
    if (dump["gameServices"]["screen"] != "hidden") open.insert("achievements");
    if (dump["finale"]["open"] == true) open.insert("finale");
    if (dump["newElementsPanel"]["open"] == true) open.insert("newElements");
    if (dump["discoveryPanel"]["open"] == true) open.insert("discovery");
    if (dump["descriptionPanel"]["open"] == true) open.insert("description");
    for (const char* box : {"element", "mineral"})
        if (dump["search"][box]["open"] == true) open.insert(std::string("search:") + box);
    for (const char* panel : {"hints", "settings", "encyclopedia"})
        if (dump["sidePanels"][panel] != "closed") open.insert(std::string("sidePanel:") + panel);
    return open;
}

// One state of the game with something over it, and what the player finds there.
struct Case {
    std::string name;
    std::string start; // the script that brings the game up
    std::string setup; // then the steps that open what lies over it
    Names open;
    std::string back; // what one Back press closes ("" for nothing)
    bool panelCollider;
    bool touchReachesGame; // a drag from the element list onto the work area places an item
};

const std::string kPlaying = "workplace-start.txt";
const std::string kFirstStart = "settings-first-start.txt";

const std::string kDiscovery = "place Oxygen 330 500\nplace Silicon 330 500\nwait 1.5\n";
const std::string kAward = "click Canvas/ButtonBar/HintsButton\nwait 0.6\n"
                           "click OverlayCanvas/HintsPanel/HintContent/HintButton\nwait 15.2\n"
                           "click OverlayCanvas/Advert/Card/Frame/CloseButton\nwait 1\n";
// Four discoveries make the first gift available; its button opens the new elements panel.
const std::string kGift = "place Oxygen 330 500\nplace Silicon 330 500\nwait 1.5\nback\nwait 1\n"
                          "place Iron 330 700\nplace Oxygen 330 700\nwait 1.5\nback\nwait 1\n"
                          "place Carbon 400 300\nplace Carbon 400 300\nwait 1.5\nback\nwait 1\n"
                          "place Sulfur 330 900\nplace Iron 330 900\nwait 1.5\nback\nwait 2\n"
                          "click Canvas/WorkAreaFooter/GiftButton\nwait 0.5\n";

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"nothing", kPlaying, "", {}, "", false, true},
        {"settings",
         kPlaying,
         "click Canvas/ButtonBar/SettingsButton\nwait 0.6\n",
         {"sidePanel:settings"},
         "sidePanel",
         true,
         false},
        {"settingsOpening",
         kPlaying,
         "click Canvas/ButtonBar/SettingsButton\nframes 5\n",
         {"sidePanel:settings"},
         "sidePanel",
         true,
         false},
        {"settingsClosing",
         kPlaying,
         "click Canvas/ButtonBar/SettingsButton\nwait 0.6\n"
         "click Canvas/ButtonBar/SettingsButton\nframes 3\n",
         {"sidePanel:settings"},
         "sidePanel",
         false,
         true},
        {"switchingToHints",
         kPlaying,
         "click Canvas/ButtonBar/SettingsButton\nwait 0.6\n"
         "click Canvas/ButtonBar/HintsButton\nframes 5\n",
         {"sidePanel:settings"},
         "sidePanel",
         true,
         false},
        {"encyclopedia",
         kPlaying,
         "click Canvas/ButtonBar/EncyclopediaButton\nwait 0.6\n",
         {"sidePanel:encyclopedia"},
         "sidePanel",
         true,
         false},
        {"page",
         kPlaying,
         kDiscovery + "back\nwait 1\nclick Canvas/ButtonBar/EncyclopediaButton\nwait 0.6\n"
                      "click OverlayCanvas/Encyclopedia/List/Viewport/Content/Cell\nwait 0.5\n",
         {"sidePanel:encyclopedia", "description"},
         "description",
         true,
         false},
        {"notificationOverHints",
         kPlaying,
         "ad-ready off\nclick Canvas/ButtonBar/HintsButton\nwait 0.6\n"
         "click OverlayCanvas/HintsPanel/HintContent/HintButton\nwait 0.5\n",
         {"sidePanel:hints", "notification"},
         "notification",
         true,
         false},
        {"advertOverHints",
         kPlaying,
         "click Canvas/ButtonBar/HintsButton\nwait 0.6\n"
         "click OverlayCanvas/HintsPanel/HintContent/HintButton\nwait 0.5\n",
         {"sidePanel:hints", "advert"},
         "advert",
         true,
         false},
        {"creditsOverSettings",
         kPlaying,
         "click Canvas/ButtonBar/SettingsButton\nwait 1\ncredits\nwait 1\n",
         {"sidePanel:settings", "notification"},
         "notification",
         true,
         false},
        {"achievements",
         kPlaying,
         "click Canvas/ButtonBar/AchievementsButton\nwait 0.5\n",
         {"achievements"},
         "achievements",
         false,
         false},
        {"achievementsOverSettings",
         kPlaying,
         "click Canvas/ButtonBar/SettingsButton\nwait 1\n"
         "click Canvas/ButtonBar/AchievementsButton\nwait 0.5\n",
         {"sidePanel:settings", "achievements"},
         "achievements",
         true,
         false},
        {"discovery", kPlaying, kDiscovery, {"discovery"}, "discovery", true, false},
        {"awardOverHints", kPlaying, kAward, {"discovery"}, "discovery", true, false},
        // The press on the bar is a touch on the discovery panel's backdrop: it closes.
        {"settingsOverAward",
         kPlaying,
         kAward + "click Canvas/ButtonBar/SettingsButton\nwait 0.6\n",
         {"sidePanel:settings"},
         "sidePanel",
         true,
         false},
        {"newElements", kPlaying, kGift, {"newElements"}, "newElements", false, false},
        {"tutorial", kFirstStart, "", {"tutorial"}, "tutorial", true, false},
        {"tutorialOverSettings",
         kPlaying,
         "click Canvas/ButtonBar/SettingsButton\nwait 1\n"
         "click OverlayCanvas/SettingsPanel/SettingsContent/HowToPlay\nframes 1\n",
         {"sidePanel:settings", "tutorial"},
         "tutorial",
         true,
         false},
        // The field being edited takes the key itself; the box lies over the list's top cells.
        {"searchTyping",
         kPlaying,
         "search element Ox\nwait 0.2\n",
         {"search:element"},
         "",
         false,
         false},
    };
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class OverlayTable : public testing::TestWithParam<Case> {};

// Each row: what is open, what Back closes, whether the shared panel collider is on, and where
// a touch goes. The state is made twice, once for the Back press and once for the touch, since
// a touch may close what it lands on.
TEST_P(OverlayTable, BackTheColliderAndTheTouchFollowWhatIsOpen) {
    const Case& c = GetParam();
    const std::string start = Script(c.start) + c.setup + "dump state\n";

    fixtures::ProgramRunner backRunner("overlay-back-" + c.name);
    const auto backRun = backRunner.Run(start + "back\n");
    ASSERT_EQ(backRun.status, 0) << backRun.errors;
    const auto state = backRun.Dump("state");
    EXPECT_EQ(OpenOverlays(state), c.open);
    EXPECT_EQ(state["sidePanels"]["panelCollider"], c.panelCollider);
    std::vector<std::string> closed; // by the press after the state's dump
    bool pressed = false;
    for (const auto& line : backRun.Json()) {
        pressed = pressed || line.value("label", "") == "state";
        if (pressed && line.value("type", "") == "back") closed.push_back(line["closed"]);
    }
    EXPECT_EQ(closed,
              c.back.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.back});

    fixtures::ProgramRunner touchRunner("overlay-touch-" + c.name);
    const auto touchRun = touchRunner.Run(start + "drag 128 400 330 500\nwait 0.5\ndump touched\n");
    ASSERT_EQ(touchRun.status, 0) << touchRun.errors;
    const size_t before = touchRun.Dump("state")["workObjects"].size();
    const size_t after = touchRun.Dump("touched")["workObjects"].size();
    EXPECT_EQ(after > before, c.touchReachesGame);
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
