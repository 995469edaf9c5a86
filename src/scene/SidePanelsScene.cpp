#include "scene/SidePanelsScene.h"

#include "content/art/Icons.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Tag.h"
#include "game/encyclopedia/FamilyFilter.h"
#include "game/shell/BackKeyControl.h"
#include "game/shell/ButtonsControl.h"
#include "scene/GameWorld.h"
#include "scene/Style.h"
#include "scene/authoring.h"

#include <string>

namespace scene {

using namespace authoring;

namespace {

using engine::Vector2;
using game::ButtonsControl;

constexpr float kTopBarHeight = 150;
// Covers the screen below the bar on the tallest screen.
constexpr float kPanelColliderHeight = 3000;

// A panel body: hangs from the canvas top and, open, fills the screen below the bar (its
// size and places are the panel slides' own).
engine::SceneObject& Body(engine::Scene& scene, const std::string& name,
                          engine::SceneObject& parent) {
    engine::SceneObject& body =
        Anchored(scene, name, parent, kStretchFromTop, {0, ButtonsControl::kBodyClosedY},
                 {0, ButtonsControl::kBodyOpenY});
    Fill(body, style::kPanel);
    return body;
}

// A top bar with the panel's title; it hides above the screen when closed. Its anchored Y is
// its centre's, as the slides move it.
engine::SceneObject& TopBar(engine::Scene& scene, const std::string& name,
                            engine::SceneObject& parent, const std::string& title) {
    engine::SceneObject& top = Anchored(scene, name, parent, {{0, 1}, {1, 1}},
                                        {0, ButtonsControl::kTopClosedY}, {0, kTopBarHeight});
    Fill(top, style::kPanelRaised);
    Fill(Anchored(scene, "Accent", top, kBottomStretch, {0, 0}, {0, style::kAccentLine}),
         style::kAccent)
        .raycastTarget = false;
    engine::SceneObject& heading =
        Anchored(scene, "Title", top, kStretch, {0, 0}, {-2 * SidePanelsScene::kTopBarInset, 0});
    Label(heading, title, style::kTitleSize, style::kText, engine::HorizontalAlignment::Left).bold =
        true;
    top.SetActive(false);
    return top;
}

// A button of the bar: the anatomy ButtonsControl relies on (states "anim" and "close" on the
// object, the icon as child 2 with the label as its first child).
engine::SceneObject& BarButton(GameWorld& world, engine::SceneObject& bar, const std::string& name,
                               int place, const std::string& icon, const std::string& caption) {
    engine::Scene& scene = world.GetScene();
    engine::SceneObject& object =
        Placed(scene, name, bar, BarPlace(place), {0, 0}, style::kBarButtonSize);
    auto& states = object.AddComponent<engine::AnimationStates>();
    states.states = {
        {"close", 0.15f, engine::AnimatedProperty::Scale, {{0, 1.06f}, {0.15f, 1}}, false, ""},
        {"anim",
         0.25f,
         engine::AnimatedProperty::Scale,
         {{0, 1}, {0.12f, 1.12f}, {0.25f, 1.06f}},
         false,
         ""},
    };

    Pressable(object, &BarButtonFace(world, object, icon, caption, "side panels"));
    return object;
}

} // namespace

void SidePanelsScene::Build(GameWorld& world) {
    // Before any text field in the hierarchy, which takes the key while it is edited.
    backKeyControl = &world.GameManager().AddComponent<game::BackKeyControl>();
    backKeyControl->nothingOpen = world.SystemBack();
    engine::Scene& scene = world.GetScene();
    engine::SceneObject& overlay = world.OverlayCanvas();

    // Below the bar, over the work area and the lists: blocks them while a panel is up and
    // is the backdrop a touch on which closes the discovery panel.
    panelCollider = &Anchored(scene, "PanelCollider", overlay, kTopStretch, {0, -style::kBarHeight},
                              {0, kPanelColliderHeight});
    Fill(*panelCollider, style::kShade);
    panelCollider->SetTag(game::Tag::UIPanelAndButtons);
    auto& box = panelCollider->AddComponent<engine::BoxCollider2D>();
    box.SetSize({style::kPastAnyScreen, kPanelColliderHeight});
    box.SetOffset({0, -kPanelColliderHeight / 2});
    panelCollider->SetActive(false);

    hmPanel = &Body(scene, "HintsPanel", overlay);
    hmPanel->SetActive(false);
    hmTop = &TopBar(scene, "HintsTop", overlay, "Hints");
    settingsPanel = &Body(scene, "SettingsPanel", overlay); // stays active, below the screen
    settingsTop = &TopBar(scene, "SettingsTop", overlay, "Settings");

    encyclopediaGroup = &Stretched(scene, "Encyclopedia", overlay);
    encyclopediaList = &Body(scene, "List", *encyclopediaGroup);
    encyclopediaList->SetActive(false);
    encyclopediaTop = &TopBar(scene, "Top", *encyclopediaGroup, "Encyclopedia");

    // The buttons, in the bar's order: hints, encyclopedia, settings (the achievements button
    // takes the fourth place).
    engine::SceneObject& bar = *world.workplace.gameButtons;
    hmButton = &BarButton(world, bar, "HintsButton", 0, "hints", ButtonsControl::kHmTitle);
    encyclopediaButton =
        &BarButton(world, bar, "EncyclopediaButton", 1, "encyclopedia", "Encyclopedia");
    settingButton = &BarButton(world, bar, "SettingsButton", 2, "settings", "Settings");

    // On the always-active encyclopedia group: the bodies and tops come and go.
    buttonsControl = &encyclopediaGroup->AddComponent<ButtonsControl>();
    ButtonsControl& control = *buttonsControl;
    control.panelOpenAndCloseTime = 0.3f;
    control.PanelCollider = panelCollider;
    control.xImage = Icon(world, "close", "side panels");
    control.settingsPanel = settingsPanel;
    control.settingsTop = settingsTop;
    control.settingButton = settingButton->GetComponent<engine::Button>();
    control.encyclopediaList = encyclopediaList;
    control.encyclopediaTop = encyclopediaTop;
    control.encyclopediaButton = encyclopediaButton->GetComponent<engine::Button>();
    control.hmPanel = hmPanel;
    control.hmTop = hmTop;
    control.hmButton = hmButton->GetComponent<engine::Button>();

    control.hmButton->AddAuthoredListener([&control] { control.Hm(); });
    control.settingButton->AddAuthoredListener([&control] { control.Settings(); });
    control.encyclopediaButton->AddAuthoredListener([&control] { control.Encyclopedia(); });

    // The panels are overlays of the scene's stack, which holds the game under the shared
    // panel collider while any open overlay asks for it.
    for (ButtonsControl::Panel panel : {ButtonsControl::Panel::Hm, ButtonsControl::Panel::Settings,
                                        ButtonsControl::Panel::Encyclopedia})
        scene.overlays.Add(control.AsOverlay(panel));
    scene.overlays.SetBlocker(panelCollider);
}

void SidePanelsScene::Link(GameWorld& world) {
    buttonsControl->soundManager = world.workplace.sfxManager;
    buttonsControl->workPlace = world.workplace.workArea;
    buttonsControl->descriptionPanel = world.encyclopedia.descriptionPanel;
}

void SidePanelsScene::Dump(const GameWorld&, nlohmann::json& dump) const {
    using Panel = ButtonsControl::Panel;
    dump["sidePanels"] = {
        {"hints", buttonsControl->StateName(Panel::Hm)},
        {"settings", buttonsControl->StateName(Panel::Settings)},
        {"encyclopedia", buttonsControl->StateName(Panel::Encyclopedia)},
        {"panelCollider", panelCollider->ActiveSelf()},
    };
}

} // namespace scene
