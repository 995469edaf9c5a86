#include "game/shell/ButtonsControl.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/workplace/SFXManager.h"

namespace game {

namespace {

engine::Image* IconOf(const engine::Button* button) {
    engine::SceneObject* icon = button->Object().Child(2);
    return icon ? icon->GetComponent<engine::Image>() : nullptr;
}

engine::TextLabel* LabelOf(const engine::Button* button) {
    engine::SceneObject* icon = button->Object().Child(2);
    engine::SceneObject* label = icon ? icon->Child(0) : nullptr;
    return label ? label->GetComponent<engine::TextLabel>() : nullptr;
}

size_t Index(ButtonsControl::Panel panel) { return static_cast<size_t>(panel); }

// Everything the controller keeps per panel, so that one code path serves all three.
struct PanelFields {
    bool ButtonsControl::*open;
    bool ButtonsControl::*opening;
    engine::SceneObject* ButtonsControl::*top;
    engine::SceneObject* ButtonsControl::*body;
    engine::Button* ButtonsControl::*button;
    engine::SpriteRef ButtonsControl::*icon;
    const char* title;     // the button's label while the panel is closed
    const char* eventName; // in the event log and the dump
};

// Indexed by ButtonsControl::Panel.
const PanelFields kPanels[] = {
    {&ButtonsControl::isHmOpen, &ButtonsControl::isHmOpening, &ButtonsControl::hmTop,
     &ButtonsControl::hmPanel, &ButtonsControl::hmButton, &ButtonsControl::hmImage,
     ButtonsControl::kHmTitle, "hints"},
    {&ButtonsControl::isSettingOpen, &ButtonsControl::isSettingsOpening,
     &ButtonsControl::settingsTop, &ButtonsControl::settingsPanel, &ButtonsControl::settingButton,
     &ButtonsControl::settingImage, "Settings", "settings"},
    {&ButtonsControl::isEncyclopediaOpen, &ButtonsControl::isEncyclopediaOpening,
     &ButtonsControl::encyclopediaTop, &ButtonsControl::encyclopediaList,
     &ButtonsControl::encyclopediaButton, &ButtonsControl::encyclopediaImage, "Encyclopedia",
     "encyclopedia"},
};

const PanelFields& FieldsOf(ButtonsControl::Panel panel) { return kPanels[Index(panel)]; }

} // namespace

void ButtonsControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("soundManager", soundManager)
        .Need("workPlace", workPlace)
        .Need("PanelCollider", PanelCollider)
        .Need("settingsPanel", settingsPanel)
        .Need("settingsTop", settingsTop)
        .Need("settingButton", settingButton)
        .Need("encyclopediaList", encyclopediaList)
        .Need("encyclopediaTop", encyclopediaTop)
        .Need("encyclopediaButton", encyclopediaButton)
        .Need("descriptionPanel", descriptionPanel)
        .Need("hmPanel", hmPanel)
        .Need("hmTop", hmTop)
        .Need("hmButton", hmButton);
}

void ButtonsControl::OnStart() {
    if (auto* icon = IconOf(settingButton)) settingImage = icon->sprite;
    if (auto* icon = IconOf(encyclopediaButton)) encyclopediaImage = icon->sprite;
    if (auto* icon = IconOf(hmButton)) hmImage = icon->sprite;
}

void ButtonsControl::PressButton(Panel panel) { Choose(panel); }

void ButtonsControl::Hm() { Choose(Panel::Hm); }

void ButtonsControl::Settings() { Choose(Panel::Settings); }

void ButtonsControl::Encyclopedia() { Choose(Panel::Encyclopedia); }

void ButtonsControl::Choose(Panel chosen) {
    if (isHmOpening || isEncyclopediaOpening || isSettingsOpening || switching_) return;
    // At most one panel is open: the chosen one takes its place directly.
    bool switched = false;
    for (Panel other : {Panel::Hm, Panel::Settings, Panel::Encyclopedia})
        if (other != chosen && this->*FieldsOf(other).open) {
            SwitchPanel(other, chosen);
            switched = true;
            break;
        }
    if (!switched) Toggle(chosen, panelOpenAndCloseTime);
    // The mineral page lives inside the encyclopedia; any other panel hides it.
    if (chosen != Panel::Encyclopedia) descriptionPanel->SetActive(false);
}

void ButtonsControl::OpenHm() { Toggle(Panel::Hm, panelOpenAndCloseTime); }

void ButtonsControl::OpenSettings() { Toggle(Panel::Settings, panelOpenAndCloseTime); }

void ButtonsControl::OpenEncyclopedia(float openAndCloseTime) {
    Toggle(Panel::Encyclopedia, openAndCloseTime);
}

void ButtonsControl::SwitchPanel(Panel from, Panel to) {
    CloseLook(to);
    if (from == Panel::Encyclopedia) ScrollEncyclopediaToTop();
    NormalLook(from);
    Slide(
        from, false, panelOpenAndCloseTime,
        [this, to] {
            switching_ = false;
            Toggle(to, panelOpenAndCloseTime);
        },
        [this, from] { EndOfClose(from); });
    switching_ = true;
    switchingFrom_ = from;
}

void ButtonsControl::Toggle(Panel panel, float duration) {
    const PanelFields& fields = FieldsOf(panel);
    bool& open = this->*fields.open;
    bool& opening = this->*fields.opening;
    if (!open) {
        open = true;
        opening = true;
        (this->*fields.body)->SetActive(true);
        (this->*fields.top)->SetActive(true);
        CloseLook(panel);
        Emit(panel, "opening");
        Slide(panel, true, duration, nullptr, [this, panel] {
            this->*FieldsOf(panel).opening = false;
            Emit(panel, "open");
        });
    } else {
        opening = true;
        if (panel == Panel::Encyclopedia) {
            descriptionPanel->SetActive(false);
            ScrollEncyclopediaToTop();
        }
        NormalLook(panel);
        Slide(panel, false, duration, nullptr, [this, panel] { EndOfClose(panel); });
    }
    GetScene().overlays.Refresh();
    soundManager->MainButtonSound();
}

void ButtonsControl::CloseHm() {
    isHmOpen = false;
    isHmOpening = false;
    hmPanel->SetActive(false);
    hmTop->SetActive(false);
}

void ButtonsControl::CloseSettings() {
    isSettingOpen = false;
    isSettingsOpening = false;
    // The body stays active at its closed place, below the screen.
    settingsTop->SetActive(false);
}

void ButtonsControl::CloseEncyclopedia() {
    isEncyclopediaOpening = false;
    isEncyclopediaOpen = false;
    encyclopediaList->SetActive(false);
    encyclopediaTop->SetActive(false);
}

void ButtonsControl::EndOfClose(Panel panel) {
    switch (panel) {
    case Panel::Hm: CloseHm(); break;
    case Panel::Settings: CloseSettings(); break;
    case Panel::Encyclopedia: CloseEncyclopedia(); break;
    }
    Emit(panel, "closed");
}

void ButtonsControl::Emit(Panel panel, const char* state) {
    GetScene().Events().Emit("panel", {{"panel", FieldsOf(panel).eventName}, {"state", state}});
}

void ButtonsControl::CloseSettingForReset() {
    isSettingsOpening = true;
    NormalLook(Panel::Settings);
    Slide(Panel::Settings, false, panelOpenAndCloseTime, nullptr,
          [this] { EndOfClose(Panel::Settings); });
    GetScene().overlays.Refresh();
}

void ButtonsControl::CloseHmForHintButton() {
    isHmOpening = true;
    NormalLook(Panel::Hm);
    Slide(Panel::Hm, false, panelOpenAndCloseTime, nullptr, [this] { EndOfClose(Panel::Hm); });
}

engine::OverlayStack::Overlay ButtonsControl::AsOverlay(Panel panel) {
    return {FieldsOf(panel).eventName,
            "sidePanel",
            this->*FieldsOf(panel).body,
            [this, panel] { return IsOpen(panel); },
            [this, panel] { PressButton(panel); },
            [this, panel] { return CoversGame(panel); }};
}

bool ButtonsControl::IsOpen(Panel panel) const { return this->*FieldsOf(panel).open; }

bool ButtonsControl::CoversGame(Panel panel) const {
    if (!IsOpen(panel)) return false;
    return motion_[Index(panel)] != Motion::Out || (switching_ && switchingFrom_ == panel);
}

void ButtonsControl::CleanUp() {
    for (engine::SceneObject* child : workPlace->Children())
        GetScene().Destroy(child);
}

void ButtonsControl::Slide(Panel panel, bool open, float duration, std::function<void()> onTop,
                           std::function<void()> onBody) {
    engine::SceneObject* top = this->*FieldsOf(panel).top;
    engine::SceneObject* body = this->*FieldsOf(panel).body;
    engine::TweenManager& tweens = GetScene().tweens;
    // A new slide replaces one still under way (a direct OpenEncyclopedia call ignores the
    // opening flags): two tweens on one bar would fight, and the stale one's completion would
    // report the panel in a place it has left.
    tweens.Kill(*top);
    tweens.Kill(*body);
    if (switching_ && switchingFrom_ == panel) switching_ = false;
    engine::Tween& topTween = tweens.AnchoredY(*top, open ? kTopOpenY : kTopClosedY, duration);
    if (onTop) topTween.OnComplete(*this, std::move(onTop));
    motion_[Index(panel)] = open ? Motion::In : Motion::Out;
    engine::Tween& bodyTween = tweens.AnchoredY(*body, open ? kBodyOpenY : kBodyClosedY, duration);
    bodyTween.OnComplete(*this, [this, panel, onBody = std::move(onBody)] {
        motion_[Index(panel)] = Motion::Still;
        if (onBody) onBody();
    });
}

void ButtonsControl::CloseLook(Panel panel) {
    engine::Button* button = this->*FieldsOf(panel).button;
    if (auto* states = button->Object().GetComponent<engine::AnimationStates>())
        states->Play("anim");
    if (auto* icon = IconOf(button)) icon->sprite = xImage;
    if (auto* label = LabelOf(button)) label->text = "Close";
}

void ButtonsControl::NormalLook(Panel panel) {
    const PanelFields& fields = FieldsOf(panel);
    engine::Button* button = this->*fields.button;
    if (auto* states = button->Object().GetComponent<engine::AnimationStates>())
        states->Play("close");
    if (auto* icon = IconOf(button)) icon->sprite = this->*fields.icon;
    if (auto* label = LabelOf(button)) label->text = fields.title;
}

void ButtonsControl::ScrollEncyclopediaToTop() {
    if (auto* scroll = encyclopediaList->GetComponent<engine::ScrollView>())
        scroll->SetVerticalNormalizedPosition(1);
}

const char* ButtonsControl::StateName(Panel panel) const {
    if (!(this->*FieldsOf(panel).open)) return "closed";
    switch (motion_[Index(panel)]) {
    case Motion::In: return "opening";
    case Motion::Out: return "closing";
    case Motion::Still: break;
    }
    return "open";
}

} // namespace game
