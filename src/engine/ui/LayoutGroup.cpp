#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"

#include <cassert>

namespace engine {

void LayoutGroup::OnLayout() {
    UiComponent::OnLayout();
    Arrange();
}

void LayoutGroup::Arrange() {
    GatherChildren();
    ArrangeChildren();
}

void LayoutGroup::GatherChildren() { children_ = ChildrenTakingPart(); }

std::vector<SceneObject*> LayoutGroup::ChildrenTakingPart() const {
    std::vector<SceneObject*> children;
    for (SceneObject* child : Object().Children()) {
        if (!child->ActiveSelf() || !child->HasRect() || child->IsDestroyPending()) continue;
        if (auto* element = child->GetComponent<LayoutElement>();
            element && element->Enabled() && element->ignoreLayout)
            continue;
        children.push_back(child);
    }
    return children;
}

float LayoutGroup::PreferredHeight(float) const { return Object().RectSize().y; }

void LayoutGroup::PlaceChild(SceneObject& child, int axis, float position, float size) {
    assert((axis == 0 || axis == 1) && "an axis is 0 (horizontal) or 1 (vertical)");
    RectTransform rect = child.HasRect() ? *child.RectOrNull() : child.EnsureRect();
    if (axis == 0) {
        rect.anchorMin.x = rect.anchorMax.x = 0;
        rect.sizeDelta.x = size;
        rect.anchoredPosition.x = position + size * rect.pivot.x;
    } else {
        rect.anchorMin.y = rect.anchorMax.y = 1;
        rect.sizeDelta.y = size;
        rect.anchoredPosition.y = -position - size * (1 - rect.pivot.y);
    }
    child.SetRect(rect);
}

} // namespace engine
