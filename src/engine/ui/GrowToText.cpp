#include "engine/ui/GrowToText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/rect_utility.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GrowToText::OnLayout() {
    if (!label) return;
    SceneObject& object = Object();
    if (!authoredHeight_) authoredHeight_ = object.RectSize().y;
    const SceneObject& text = label->Object();
    const float inset = object.RectSize().y - text.RectSize().y;
    const float needed = std::ceil(label->PreferredHeight(text.RectSize().x)) + inset;
    const float height = std::max(*authoredHeight_, needed);
    if (height != object.RectSize().y) SetRectSize(object, 1, height);
}

} // namespace engine
