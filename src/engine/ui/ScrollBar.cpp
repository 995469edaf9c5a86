#include "engine/ui/ScrollBar.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {

void ScrollBar::RequireLinks(RequiredLinks& links) const {
    links.Need("scrollView", scrollView).Need("grip", grip);
}

float ScrollBar::Travel() const {
    return std::max(0.0f, Object().LocalRect().height - grip->LocalRect().height);
}

float ScrollBar::PageShare() const {
    const float view = scrollView->ViewBounds().height;
    const float hidden = scrollView->ContentBounds().height - view;
    return hidden > 0 ? view / hidden : 0;
}

void ScrollBar::MoveTo(float normalized) {
    scrollView->StopMovement();
    scrollView->SetVerticalNormalizedPosition(std::clamp(normalized, 0.0f, 1.0f));
}

void ScrollBar::OnLayout() {
    if (!scrollView || !grip) return;
    const float at = (scrollView->VerticalNormalizedPosition() - 0.5f) * Travel();
    const Vector2 place = grip->AnchoredPosition();
    if (place.y != at) grip->SetAnchoredPosition({place.x, at});
}

void ScrollBar::OnClick(const UiPointerEvent& event) {
    // Screen y grows downwards: a press above the grip's centre pages up.
    const Camera& camera = GetScene().camera;
    const float gripY = camera.WorldToScreen(grip->WorldRect().Center()).y;
    const float half = grip->WorldRect().height / 2 * camera.Scale();
    if (std::abs(event.position.y - gripY) <= half) return;
    const float way = event.position.y < gripY ? 1.0f : -1.0f;
    MoveTo(scrollView->VerticalNormalizedPosition() + way * PageShare());
}

void ScrollBar::OnDragStart(const UiPointerEvent& event) { OnDragMove(event); }

void ScrollBar::OnDragMove(const UiPointerEvent& event) {
    const float travel = Travel();
    if (travel <= 0) return;
    // In the strip's units; down the screen is down the content.
    const float moved = event.delta.y / GetScene().camera.Scale();
    MoveTo(scrollView->VerticalNormalizedPosition() - moved / travel);
}

} // namespace engine
