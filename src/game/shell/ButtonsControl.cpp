#include "game/shell/ButtonsControl.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/workplace/SFXManager.h"

#include <cassert>

namespace game {

namespace {

engine::Image* IconOf(const engine::Button* button) {
    if (!button) return nullptr;
    engine::SceneObject* icon = button->Object().Child(2);
    return icon ? icon->GetComponent<engine::Image>() : nullptr;
}

engine::TextLabel* LabelOf(const engine::Button* button) {
    if (!button) return nullptr;
    engine::SceneObject* icon = button->Object().Child(2);
    engine::SceneObject* label = icon ? icon->Child(0) : nullptr;
    return label ? label->GetComponent<engine::TextLabel>() : nullptr;
}

size_t Index(ButtonsControl::Panel panel) { return static_cast<size_t>(panel); }

} // namespace

void ButtonsControl::OnStart() {
    if (auto* icon = IconOf(settingButton)) settingImage = icon->sprite;
    if (auto* icon = IconOf(encyclopediaButton)) encyclopediaImage = icon->sprite;
    if (auto* icon = IconOf(hmButton)) hmImage = icon->sprite;
}

void ButtonsControl::Hm() {
    if (isHmOpening || isEncyclopediaOpening || isSettingsOpening || switching_) return;
    if (isEncyclopediaOpen)
        SwitchPanel(Panel::Encyclopedia, Panel::Hm);
    else if (isSettingOpen)
        SwitchPanel(Panel::Settings, Panel::Hm);
    else
        OpenHm();
    if (descriptionPanel) descriptionPanel->SetActive(false);
}

void ButtonsControl::Settings() {
    if (isHmOpening || isEncyclopediaOpening || isSettingsOpening || switching_) return;
    if (isEncyclopediaOpen)
        SwitchPanel(Panel::Encyclopedia, Panel::Settings);
    else if (isHmOpen)
        SwitchPanel(Panel::Hm, Panel::Settings);
    else
        OpenSettings();
    if (descriptionPanel) descriptionPanel->SetActive(false);
}

void ButtonsControl::Encyclopedia() {
    if (isHmOpening || isEncyclopediaOpening || isSettingsOpening || switching_) return;
    if (isSettingOpen)
        SwitchPanel(Panel::Settings, Panel::Encyclopedia);
    else if (isHmOpen)
        SwitchPanel(Panel::Hm, Panel::Encyclopedia);
    else
        OpenEncyclopedia(panelOpenAndCloseTime);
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
    phase_[Index(from)] = Phase::Closing;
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
    bool& open = OpenFlag(panel);
    bool& opening = OpeningFlag(panel);
    if (!open) {
        open = true;
        opening = true;
        if (PanelCollider) PanelCollider->SetActive(true);
        if (Body(panel)) Body(panel)->SetActive(true);
        if (Top(panel)) Top(panel)->SetActive(true);
        CloseLook(panel);
        phase_[Index(panel)] = Phase::Opening;
        GetScene().Events().Emit("panel", {{"panel", EventName(panel)}, {"state", "opening"}});
        Slide(panel, true, duration, nullptr, [this, panel] {
            OpeningFlag(panel) = false;
            phase_[Index(panel)] = Phase::Open;
            GetScene().Events().Emit("panel", {{"panel", EventName(panel)}, {"state", "open"}});
        });
    } else {
        ReleasePanelCollider();
        opening = true;
        if (panel == Panel::Encyclopedia) {
            if (descriptionPanel) descriptionPanel->SetActive(false);
            ScrollEncyclopediaToTop();
        }
        NormalLook(panel);
        phase_[Index(panel)] = Phase::Closing;
        Slide(panel, false, duration, nullptr, [this, panel] { EndOfClose(panel); });
    }
    if (soundManager) soundManager->MainButtonSound();
}

void ButtonsControl::CloseHm() {
    isHmOpen = false;
    isHmOpening = false;
    if (hmPanel) hmPanel->SetActive(false);
    if (hmTop) hmTop->SetActive(false);
}

void ButtonsControl::CloseSettings() {
    isSettingOpen = false;
    isSettingsOpening = false;
    // The body stays active at its closed place, below the screen.
    if (settingsTop) settingsTop->SetActive(false);
}

void ButtonsControl::CloseEncyclopedia() {
    isEncyclopediaOpening = false;
    isEncyclopediaOpen = false;
    if (encyclopediaList) encyclopediaList->SetActive(false);
    if (encyclopediaTop) encyclopediaTop->SetActive(false);
}

void ButtonsControl::EndOfClose(Panel panel) {
    switch (panel) {
    case Panel::Hm: CloseHm(); break;
    case Panel::Settings: CloseSettings(); break;
    case Panel::Encyclopedia: CloseEncyclopedia(); break;
    }
    phase_[Index(panel)] = Phase::Closed;
    GetScene().Events().Emit("panel", {{"panel", EventName(panel)}, {"state", "closed"}});
}

void ButtonsControl::CloseSettingForReset() {
    ReleasePanelCollider();
    isSettingsOpening = true;
    NormalLook(Panel::Settings);
    phase_[Index(Panel::Settings)] = Phase::Closing;
    Slide(Panel::Settings, false, panelOpenAndCloseTime, nullptr,
          [this] { EndOfClose(Panel::Settings); });
}

void ButtonsControl::CloseHmForHintButton() {
    isHmOpening = true;
    NormalLook(Panel::Hm);
    phase_[Index(Panel::Hm)] = Phase::Closing;
    Slide(Panel::Hm, false, panelOpenAndCloseTime, nullptr, [this] { EndOfClose(Panel::Hm); });
}

bool ButtonsControl::NeedsPanelCollider() const {
    if (switching_) return true;
    for (Phase phase : phase_)
        if (phase == Phase::Opening || phase == Phase::Open) return true;
    return false;
}

void ButtonsControl::ReleasePanelCollider() {
    if (!PanelCollider || (discoveryPanel && discoveryPanel->ActiveSelf())) return;
    PanelCollider->SetActive(false);
}

void ButtonsControl::CleanUp() {
    if (!workPlace) return;
    for (engine::SceneObject* child : workPlace->Children())
        GetScene().Destroy(child);
}

void ButtonsControl::Slide(Panel panel, bool open, float duration, std::function<void()> onTop,
                           std::function<void()> onBody) {
    engine::SceneObject* top = Top(panel);
    engine::SceneObject* body = Body(panel);
    assert(top && body && "a side panel is authored without its top bar or body");
    engine::TweenManager& tweens = GetScene().tweens;
    // A new slide replaces one still under way (a direct OpenEncyclopedia call ignores the
    // opening flags): two tweens on one bar would fight, and the stale one's completion would
    // report the panel in a place it has left.
    tweens.Kill(*top);
    tweens.Kill(*body);
    if (switching_ && switchingFrom_ == panel) switching_ = false;
    engine::Tween& topTween = tweens.AnchoredY(*top, open ? kTopOpenY : kTopClosedY, duration);
    if (onTop) topTween.OnComplete(std::move(onTop));
    engine::Tween& bodyTween = tweens.AnchoredY(*body, open ? kBodyOpenY : kBodyClosedY, duration);
    if (onBody) bodyTween.OnComplete(std::move(onBody));
}

void ButtonsControl::CloseLook(Panel panel) {
    engine::Button* button = ButtonOf(panel);
    if (!button) return;
    if (auto* states = button->Object().GetComponent<engine::AnimationStates>())
        states->Play("anim");
    if (auto* icon = IconOf(button)) icon->sprite = xImage;
    if (auto* label = LabelOf(button)) label->text = "Close";
}

void ButtonsControl::NormalLook(Panel panel) {
    engine::Button* button = ButtonOf(panel);
    if (!button) return;
    if (auto* states = button->Object().GetComponent<engine::AnimationStates>())
        states->Play("close");
    if (auto* icon = IconOf(button)) icon->sprite = OwnIcon(panel);
    if (auto* label = LabelOf(button)) label->text = Title(panel);
}

void ButtonsControl::ScrollEncyclopediaToTop() {
    if (!encyclopediaList) return;
    if (auto* scroll = encyclopediaList->GetComponent<engine::ScrollView>())
        scroll->SetVerticalNormalizedPosition(1);
}

bool& ButtonsControl::OpenFlag(Panel panel) {
    switch (panel) {
    case Panel::Hm: return isHmOpen;
    case Panel::Settings: return isSettingOpen;
    case Panel::Encyclopedia: break;
    }
    return isEncyclopediaOpen;
}

bool& ButtonsControl::OpeningFlag(Panel panel) {
    switch (panel) {
    case Panel::Hm: return isHmOpening;
    case Panel::Settings: return isSettingsOpening;
    case Panel::Encyclopedia: break;
    }
    return isEncyclopediaOpening;
}

engine::SceneObject* ButtonsControl::Top(Panel panel) const {
    switch (panel) {
    case Panel::Hm: return hmTop;
    case Panel::Settings: return settingsTop;
    case Panel::Encyclopedia: break;
    }
    return encyclopediaTop;
}

engine::SceneObject* ButtonsControl::Body(Panel panel) const {
    switch (panel) {
    case Panel::Hm: return hmPanel;
    case Panel::Settings: return settingsPanel;
    case Panel::Encyclopedia: break;
    }
    return encyclopediaList;
}

engine::Button* ButtonsControl::ButtonOf(Panel panel) const {
    switch (panel) {
    case Panel::Hm: return hmButton;
    case Panel::Settings: return settingButton;
    case Panel::Encyclopedia: break;
    }
    return encyclopediaButton;
}

const engine::SpriteRef& ButtonsControl::OwnIcon(Panel panel) const {
    switch (panel) {
    case Panel::Hm: return hmImage;
    case Panel::Settings: return settingImage;
    case Panel::Encyclopedia: break;
    }
    return encyclopediaImage;
}

std::string ButtonsControl::Title(Panel panel) {
    switch (panel) {
    case Panel::Hm: return kHmTitle;
    case Panel::Settings: return "Settings";
    case Panel::Encyclopedia: break;
    }
    return "Encyclopedia";
}

const char* ButtonsControl::EventName(Panel panel) {
    switch (panel) {
    case Panel::Hm: return "hints";
    case Panel::Settings: return "settings";
    case Panel::Encyclopedia: break;
    }
    return "encyclopedia";
}

const char* ButtonsControl::StateName(Panel panel) const {
    switch (phase_[Index(panel)]) {
    case Phase::Closed: return "closed";
    case Phase::Opening: return "opening";
    case Phase::Open: return "open";
    case Phase::Closing: break;
    }
    return "closing";
}

} // namespace game
