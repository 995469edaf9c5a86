#include "engine/ui/GrowToText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/rect_utility.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GrowToText::OnLayout() {
    if (!label) return;
    if (direction == Direction::Taller)
        GrowTaller();
    else
        GrowWider();
}

void GrowToText::GrowTaller() {
    SceneObject& object = Object();
    if (!authoredSize_) authoredSize_ = object.RectSize().y;
    const SceneObject& text = label->Object();
    const float inset = object.RectSize().y - text.RectSize().y;
    const float needed = std::ceil(label->PreferredHeight(text.RectSize().x)) + inset;
    const float height = std::max(*authoredSize_, needed);
    if (height != object.RectSize().y) SetRectSize(object, 1, height);
}

void GrowToText::GrowWider() {
    SceneObject& object = Object();
    if (!authoredSize_) authoredSize_ = object.RectSize().x;
    float width = std::max(*authoredSize_, std::ceil(label->PreferredSize().x) + 2 * margin);
    if (maxWidth > 0) width = std::min(width, std::max(maxWidth, *authoredSize_));
    if (width != object.RectSize().x) SetRectSize(object, 0, width);
}

} // namespace engine
