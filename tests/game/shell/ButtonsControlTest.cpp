#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/shell/ButtonsControl.h"
#include "game/workplace/SFXManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using game::ButtonsControl;

// The three panels with their bar buttons, the shared collider, a description page and a
// work area, authored as the game does.
class ButtonsControlTest : public fixtures::UiFixture {
protected:
    struct PanelObjects {
        SceneObject* body = nullptr;
        SceneObject* top = nullptr;
        engine::Button* button = nullptr;
    };

    void SetUp() override {
        UiFixture::SetUp();
        SceneObject& sfxObject = scene->CreateObject("Sfx");
        sfxObject.AddComponent<engine::AudioSource>();
        sfx = &sfxObject.AddComponent<game::SFXManager>();

        panelCollider = &Box("PanelCollider", nullptr, {720, 1000});
        hm = Panel("Hints", -240);
        settings = Panel("Settings", 0);
        encyclopedia = Panel("Encyclopedia", 240);
        // The encyclopedia body scrolls: a tall content in it.
        SceneObject& content = Box("Content", encyclopedia.body, {0, 4000});
        content.Rect().anchorMin = {0, 1};
        content.Rect().anchorMax = {1, 1};
        content.Rect().pivot = {0.5f, 1};
        scroll = &encyclopedia.body->AddComponent<engine::ScrollView>();
        scroll->content = &content;
        description = &Box("Description", nullptr, {720, 1000});
        workPlace = &Box("WorkPlace", nullptr, {260, 1000});
        discovery = &Box("Discovery", nullptr, {720, 1000});
        discovery->SetActive(false);

        closeIcon = std::make_shared<engine::Sprite>(engine::Sprite{"x", {64, 64}, ""});
        control = &scene->CreateObject("Control").AddComponent<ButtonsControl>();
        control->soundManager = sfx;
        control->panelOpenAndCloseTime = kSlide;
        control->workPlace = workPlace;
        control->PanelCollider = panelCollider;
        control->xImage = closeIcon;
        control->settingsPanel = settings.body;
        control->settingsTop = settings.top;
        control->settingButton = settings.button;
        control->encyclopediaList = encyclopedia.body;
        control->encyclopediaTop = encyclopedia.top;
        control->encyclopediaButton = encyclopedia.button;
        control->descriptionPanel = description;
        control->hmPanel = hm.body;
        control->hmTop = hm.top;
        control->hmButton = hm.button;
        hm.button->AddAuthoredListener([this] { control->Hm(); });
        settings.button->AddAuthoredListener([this] { control->Settings(); });
        encyclopedia.button->AddAuthoredListener([this] { control->Encyclopedia(); });
        // On the scene's overlay stack as the scene puts them, with the discovery panel, which
        // also lies on the shared collider.
        for (ButtonsControl::Panel panel :
             {ButtonsControl::Panel::Hm, ButtonsControl::Panel::Settings,
              ButtonsControl::Panel::Encyclopedia})
            scene->overlays.Add(control->AsOverlay(panel));
        scene->overlays.Add({"discovery", "", discovery, [this] { return discovery->ActiveSelf(); },
                             [this] { discovery->SetActive(false); }, [] { return true; }});
        scene->overlays.SetBlocker(panelCollider);

        // Closed as authored: bodies below the screen (settings' stays active), tops hidden.
        panelCollider->SetActive(false);
        hm.body->SetActive(false);
        encyclopedia.body->SetActive(false);
        for (PanelObjects* p : {&hm, &settings, &encyclopedia})
            p->top->SetActive(false);

        events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
            if (type == "sound") cues.push_back(fields["cue"]);
        });
        scene->Load();
        Frames(1);
        for (const engine::MissingLink& link : scene->MissingLinks())
            ADD_FAILURE() << link.Describe();
    }

    PanelObjects Panel(const std::string& name, float x) {
        PanelObjects p;
        p.body = &Box(name + "Body", nullptr, {720, 1000});
        p.body->Rect().anchoredPosition = {0, ButtonsControl::kBodyClosedY};
        p.top = &Box(name + "Top", nullptr, {720, 150});
        p.top->Rect().anchoredPosition = {0, ButtonsControl::kTopClosedY};
        SceneObject& object = Box(name + "Button", nullptr, {150, 90}, {x, 590});
        auto& states = object.AddComponent<engine::AnimationStates>();
        states.states = {{"close", 0.1f, engine::AnimatedProperty::None, {}, false, ""},
                         {"anim", 0.1f, engine::AnimatedProperty::None, {}, false, ""}};
        Box("Shadow", &object, {150, 90});
        object.AddComponent<engine::Image>();
        Box("Face", &object, {150, 90});
        engine::Image& icon = Picture("Icon", &object, {40, 40});
        icon.sprite = std::make_shared<engine::Sprite>(engine::Sprite{name, {64, 64}, ""});
        Box("Label", &icon.Object(), {150, 24}).AddComponent<engine::TextLabel>().text = name;
        p.button = &object.AddComponent<engine::Button>();
        return p;
    }

    static std::string LabelOf(const PanelObjects& p) {
        return p.button->Object().Child(2)->Child(0)->GetComponent<engine::TextLabel>()->text;
    }
    static engine::SpriteRef IconOf(const PanelObjects& p) {
        return p.button->Object().Child(2)->GetComponent<engine::Image>()->sprite;
    }
    static std::string StateOf(const PanelObjects& p) {
        return p.button->Object().GetComponent<engine::AnimationStates>()->CurrentStateName();
    }
    void Slide() { Frames(kSlideFrames); }

    static constexpr float kSlide = 0.3f;
    static constexpr int kSlideFrames = 19; // a little over the slide's 18 frames

    game::SFXManager* sfx = nullptr;
    SceneObject* panelCollider = nullptr;
    PanelObjects hm, settings, encyclopedia;
    engine::ScrollView* scroll = nullptr;
    SceneObject* description = nullptr;
    SceneObject* workPlace = nullptr;
    SceneObject* discovery = nullptr;
    engine::SpriteRef closeIcon;
    ButtonsControl* control = nullptr;
    std::vector<std::string> cues;
};

TEST_F(ButtonsControlTest, OwnButtonOpensAndClosesWithLooksFlagsAndCues) {
    const engine::SpriteRef ownIcon = IconOf(settings);
    settings.button->Click();
    EXPECT_TRUE(control->isSettingOpen);
    EXPECT_TRUE(control->isSettingsOpening);
    EXPECT_TRUE(panelCollider->ActiveSelf());
    EXPECT_TRUE(settings.top->ActiveSelf());
    EXPECT_EQ(LabelOf(settings), "Close");
    EXPECT_EQ(IconOf(settings), closeIcon);
    EXPECT_EQ(cues, (std::vector<std::string>{"MainButtonSound"}));
    Frames(1);
    EXPECT_EQ(StateOf(settings), "anim");
    EXPECT_STREQ(control->StateName(ButtonsControl::Panel::Settings), "opening");

    Slide();
    EXPECT_FALSE(control->isSettingsOpening);
    EXPECT_FLOAT_EQ(settings.top->AnchoredPosition().y, ButtonsControl::kTopOpenY);
    EXPECT_FLOAT_EQ(settings.body->AnchoredPosition().y, ButtonsControl::kBodyOpenY);
    EXPECT_STREQ(control->StateName(ButtonsControl::Panel::Settings), "open");

    // A second press closes: the collider goes at once, the objects when the slide ends.
    settings.button->Click();
    EXPECT_FALSE(panelCollider->ActiveSelf());
    EXPECT_TRUE(settings.top->ActiveSelf());
    EXPECT_TRUE(control->isSettingsOpening);
    EXPECT_EQ(LabelOf(settings), "Settings");
    EXPECT_EQ(IconOf(settings), ownIcon);
    Slide();
    EXPECT_FALSE(control->isSettingOpen);
    EXPECT_FALSE(control->isSettingsOpening);
    EXPECT_FALSE(settings.top->ActiveSelf());
    EXPECT_TRUE(settings.body->ActiveSelf()); // settings keep their body, below the screen
    EXPECT_FLOAT_EQ(settings.body->AnchoredPosition().y, ButtonsControl::kBodyClosedY);
    EXPECT_EQ(StateOf(settings), "close");
    EXPECT_EQ(cues.size(), 2u);
}

TEST_F(ButtonsControlTest, SwitchingFromSettingsToTheEncyclopedia) {
    settings.button->Click();
    Slide();
    cues.clear();
    description->SetActive(true);

    encyclopedia.button->Click();
    // At the press: both looks change, nothing else does.
    EXPECT_EQ(LabelOf(encyclopedia), "Close");
    EXPECT_EQ(LabelOf(settings), "Settings");
    EXPECT_TRUE(control->isSettingOpen);
    EXPECT_FALSE(control->isEncyclopediaOpen);
    EXPECT_TRUE(panelCollider->ActiveSelf());
    EXPECT_TRUE(cues.empty());
    EXPECT_TRUE(description->ActiveSelf()); // the encyclopedia's button leaves the page alone

    Slide();
    // Settings are closed with only their top bar hidden; the encyclopedia starts opening with
    // its cue, one slide after the press.
    EXPECT_FALSE(control->isSettingOpen);
    EXPECT_FALSE(settings.top->ActiveSelf());
    EXPECT_TRUE(settings.body->ActiveSelf());
    EXPECT_TRUE(control->isEncyclopediaOpen);
    EXPECT_TRUE(control->isEncyclopediaOpening);
    EXPECT_TRUE(encyclopedia.body->ActiveSelf());
    EXPECT_EQ(cues, (std::vector<std::string>{"MainButtonSound"}));
    Slide();
    EXPECT_STREQ(control->StateName(ButtonsControl::Panel::Encyclopedia), "open");
    EXPECT_FLOAT_EQ(encyclopedia.body->AnchoredPosition().y, ButtonsControl::kBodyOpenY);
}

TEST_F(ButtonsControlTest, LeavingTheEncyclopediaScrollsItsListToTheTopAndHidesThePage) {
    encyclopedia.button->Click();
    Slide();
    Frames(1); // a layout step sizes the list
    scroll->SetVerticalNormalizedPosition(0);
    ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.01f);

    hm.button->Click();
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.99f);
    EXPECT_FALSE(description->ActiveSelf());
    Slide();
    EXPECT_TRUE(control->isHmOpen);
    EXPECT_FALSE(control->isEncyclopediaOpen);
    EXPECT_FALSE(encyclopedia.body->ActiveSelf());
}

TEST_F(ButtonsControlTest, PressesDuringATransitionAreIgnored) {
    settings.button->Click();
    cues.clear();
    description->SetActive(true);
    for (PanelObjects* p : {&hm, &encyclopedia, &settings})
        p->button->Click();
    EXPECT_TRUE(cues.empty());
    EXPECT_TRUE(description->ActiveSelf());
    Slide();
    EXPECT_TRUE(control->isSettingOpen);
    EXPECT_FALSE(control->isHmOpen);
    EXPECT_FALSE(control->isEncyclopediaOpen);

    // A switch raises no opening flag; a press during it must still not open a second panel.
    encyclopedia.button->Click();
    Frames(5);
    hm.button->Click();
    Slide();
    Slide();
    EXPECT_TRUE(control->isEncyclopediaOpen);
    EXPECT_FALSE(control->isHmOpen);
    EXPECT_FALSE(control->isSettingOpen);
    EXPECT_FALSE(hm.body->ActiveSelf());
}

TEST_F(ButtonsControlTest, OpenEncyclopediaWithNoTimeOpensAndClosesAtOnce) {
    control->OpenEncyclopedia(0);
    Frames(1);
    EXPECT_TRUE(control->isEncyclopediaOpen);
    EXPECT_FALSE(control->isEncyclopediaOpening);
    EXPECT_FLOAT_EQ(encyclopedia.body->AnchoredPosition().y, ButtonsControl::kBodyOpenY);
    EXPECT_FLOAT_EQ(encyclopedia.top->AnchoredPosition().y, ButtonsControl::kTopOpenY);

    control->OpenEncyclopedia(0);
    EXPECT_FALSE(description->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(control->isEncyclopediaOpen);
    EXPECT_FALSE(encyclopedia.body->ActiveSelf());
    EXPECT_FALSE(encyclopedia.top->ActiveSelf());
    EXPECT_FALSE(panelCollider->ActiveSelf());
}

TEST_F(ButtonsControlTest, ClosingForOtherParts) {
    hm.button->Click();
    Slide();
    cues.clear();
    control->CloseHmForHintButton();
    discovery->SetActive(true); // the award's discovery panel, on the shared collider
    EXPECT_EQ(LabelOf(hm), ButtonsControl::kHmTitle);
    Slide();
    EXPECT_FALSE(control->isHmOpen);
    EXPECT_FALSE(control->isHmOpening);
    EXPECT_FALSE(hm.body->ActiveSelf());
    EXPECT_TRUE(panelCollider->ActiveSelf()) << "the discovery panel still lies on it";
    discovery->SetActive(false);

    control->CloseSettingForReset();
    EXPECT_FALSE(panelCollider->ActiveSelf());
    Slide();
    EXPECT_FALSE(control->isSettingsOpening);
    EXPECT_FALSE(settings.top->ActiveSelf());
    EXPECT_TRUE(cues.empty());
}

TEST_F(ButtonsControlTest, CleanUpDestroysEveryWorkObjectAtTheEndOfTheFrame) {
    control->CleanUp();
    Frames(1);
    EXPECT_EQ(workPlace->ChildCount(), 0u);

    for (int i = 0; i < 4; ++i)
        Box("Work" + std::to_string(i), workPlace, {10, 10});
    control->CleanUp();
    EXPECT_EQ(workPlace->ChildCount(), 4u); // still readable until the frame ends
    Frames(1);
    EXPECT_EQ(workPlace->ChildCount(), 0u);
}

} // namespace
