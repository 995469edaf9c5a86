#include "game/lists/LeavingNote.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>

namespace game {

std::string LeavingNote::Text(const std::vector<const Item*>& elements,
                              const std::vector<const Item*>& minerals) {
    std::vector<const Item*> items = elements;
    items.insert(items.end(), minerals.begin(), minerals.end());
    if (items.empty()) return "";
    std::string names;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) names += i + 1 == items.size() ? " and " : ", ";
        names += items[i]->displayName;
    }
    const bool one = items.size() == 1;
    const char* list = minerals.empty()   ? "the element list"
                       : elements.empty() ? "the mineral list"
                                          : "their lists";
    return names +
           (one ? " has made everything it can and leaves "
                : " have made everything they can and leave ") +
           list + ".";
}

void LeavingNote::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("label", label).NeedEach("coveringObjects", coveringObjects);
}

void LeavingNote::Show(const std::vector<const Item*>& elements,
                       const std::vector<const Item*>& minerals) {
    const std::string text = Text(elements, minerals);
    if (text.empty()) return;
    label->text = text;
    timeLeft = showTime;
    Object().SetActive(true);
}

void LeavingNote::OnLayout() {
    engine::SceneObject& note = Object();
    if (!home_) home_ = note.AnchoredPosition();
    if (note.AnchoredPosition() != *home_) note.SetAnchoredPosition(*home_);
    if (!keepClearOf || !keepClearOf->ActiveInHierarchy()) return;
    const engine::Rect mine = note.WorldRect();
    const engine::Rect theirs = keepClearOf->WorldRect();
    const bool overlaps = mine.x < theirs.Right() && theirs.x < mine.Right() &&
                          mine.y < theirs.Top() && theirs.y < mine.Top();
    if (!overlaps) return;
    // Lifted over the button (the footer and its cards are in canvas units, unscaled).
    note.SetAnchoredPosition({home_->x, home_->y + theirs.Top() + kClearGap - mine.y});
}

void LeavingNote::OnFrame() {
    const bool covered =
        std::any_of(coveringObjects.begin(), coveringObjects.end(),
                    [](const engine::SceneObject* o) { return o->ActiveInHierarchy(); });

    if (covered) return;
    timeLeft -= GetScene().time.frameTime;
    if (timeLeft <= 0) Object().SetActive(false);
}

} // namespace game
