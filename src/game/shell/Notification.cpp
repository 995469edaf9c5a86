#include "game/shell/Notification.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Tag.h"

#include <algorithm>

#include <cmath>

namespace game {

namespace {
std::optional<engine::Vector2> ColliderSize(const engine::SceneObject* area) {
    const auto* box = area ? area->GetComponent<engine::BoxCollider2D>() : nullptr;
    return box ? std::optional(box->Size()) : std::nullopt;
}

void SetColliderSize(engine::SceneObject* area, const std::optional<engine::Vector2>& size) {
    auto* box = area ? area->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (box && size) box->SetSize(*size);
}
} // namespace

void Notification::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("title", title)
        .Need("description", description)
        .Need("yesButton", yesButton)
        .Need("noButton", noButton)
        .Need("downPanel", downPanel)
        .Need("topPanel", topPanel);
}

void Notification::OnCreate() {
    notificationAnchoredPosition = Object().AnchoredPosition();
    downPanelAnchoredPosition = downPanel->AnchoredPosition();
    downPanelSizeDelta = downPanel->Rect().sizeDelta;
    topColliderSize_ = ColliderSize(topPanel);
    downColliderSize_ = ColliderSize(downPanel);
    descriptionSizeDelta_ = description->Object().Rect().sizeDelta;
    descriptionFontSize_ = description->fontSize;
}

void Notification::OnActivate() {
    GetScene().Events().Emit("notification",
                             {{"title", title->text}, {"description", description->text}});
}

void Notification::OnDeactivate() {
    Object().SetAnchoredPosition(notificationAnchoredPosition);
    downPanel->SetAnchoredPosition(downPanelAnchoredPosition);
    downPanel->Rect().sizeDelta = downPanelSizeDelta;
    SetColliderSize(topPanel, topColliderSize_);
    SetColliderSize(downPanel, downColliderSize_);
    description->Object().Rect().sizeDelta = descriptionSizeDelta_;
    description->fontSize = descriptionFontSize_;
}

void Notification::Show() {
    Object().SetActive(true);
    if (auto* states = Object().GetComponent<engine::AnimationStates>()) states->Play(kStartState);
}

void Notification::OnFrame() {
    const engine::Input& input = GetScene().input;
    if (input.TouchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    const engine::BoxCollider2D* hit = engine::PointQueryScreen(GetScene(), touch.position);
    if (!hit || !hit->Object().CompareTag(Tag::Notification)) Object().SetActive(false);
}

void Notification::SetBoxCollider(engine::SceneObject& rect) {
    auto* box = rect.GetComponent<engine::BoxCollider2D>();
    if (!box) return;
    const auto* image = rect.GetComponent<engine::Image>();
    const engine::Vector2 rectSize = rect.RectSize();
    if (image && image->preserveAspect && image->sprite) {
        const engine::Vector2 spriteSize = image->sprite->size;
        const float w = std::trunc(spriteSize.x);
        const float h = std::trunc(spriteSize.y);
        // A picture under one unit across has no aspect to keep; it fills its rectangle.
        if (w > 0 && h > 0) {
            const float s = std::min(rectSize.x / w, rectSize.y / h);
            box->SetSize(spriteSize * s);
            return;
        }
    }
    box->SetSize(rectSize);
}

} // namespace game
