#include "game/workplace/FreeArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/rect_utility.h"
#include "game/Tag.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace game {

namespace {

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    const float h = std::min(a.Top(), b.Top()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The other work objects under the object's parent, in that parent's frame.
std::vector<engine::Rect> NeighbourRects(const engine::SceneObject& object) {
    std::vector<engine::Rect> rects;
    const engine::SceneObject* parent = object.Parent();
    if (!parent) return rects;
    for (const engine::SceneObject* other : parent->Children()) {
        if (other == &object || !other->CompareTag(Tag::WorkItem) || other->IsDestroyPending() ||
            !other->ActiveSelf())
            continue;
        rects.push_back(engine::WorldToLocalRect(*parent, other->WorldRect()));
    }
    return rects;
}

} // namespace

std::optional<engine::Rect> CentresInside(const engine::SceneObject& object,
                                          const engine::SceneObject& freeArea) {
    if (!object.Parent()) return std::nullopt;
    const engine::Rect area = engine::WorldToLocalRect(*object.Parent(), freeArea.WorldRect());
    const engine::Rect mine = object.LocalRect();
    const engine::Rect centres{area.x + mine.width / 2, area.y + mine.height / 2,
                               area.width - mine.width, area.height - mine.height};
    if (centres.width < 0 || centres.height < 0) return std::nullopt;
    return centres;
}

engine::Vector2 NearestFreeSpot(const engine::SceneObject& object, engine::Vector2 wanted,
                                const engine::SceneObject& freeArea) {
    const std::optional<engine::Rect> centres = CentresInside(object, freeArea);
    if (!centres) return wanted;
    auto inside = [&](engine::Vector2 p) {
        return engine::Vector2{std::clamp(p.x, centres->x, centres->Right()),
                               std::clamp(p.y, centres->y, centres->Top())};
    };
    const engine::Rect mine = object.LocalRect();
    const std::vector<engine::Rect> others = NeighbourRects(object);

    // The candidates: the wanted place, the places just clear of each neighbour's sides in line
    // with it, and a grid over the whole area for crowds those miss.
    std::vector<engine::Vector2> candidates{inside(wanted)};
    const float reachX = mine.width / 2 + kFreeSpotGap;
    const float reachY = mine.height / 2 + kFreeSpotGap;
    for (const engine::Rect& r : others) {
        for (float y : {wanted.y, r.Center().y, r.y - reachY, r.Top() + reachY}) {
            candidates.push_back(inside({r.x - reachX, y}));
            candidates.push_back(inside({r.Right() + reachX, y}));
        }
        for (float x : {wanted.x, r.Center().x}) {
            candidates.push_back(inside({x, r.y - reachY}));
            candidates.push_back(inside({x, r.Top() + reachY}));
        }
    }
    const float step = std::max(1.0f, std::min(mine.width, mine.height) / 4);
    for (float x = centres->x; x <= centres->Right() + step / 2; x += step)
        for (float y = centres->y; y <= centres->Top() + step / 2; y += step)
            candidates.push_back(inside({x, y}));

    // Less cover wins (counted in whole square units, so rounding never decides), then the
    // nearer place.
    engine::Vector2 best = candidates.front();
    std::pair<float, float> bestKey{INFINITY, INFINITY};
    for (const engine::Vector2& c : candidates) {
        const engine::Rect at{c.x - mine.width / 2, c.y - mine.height / 2, mine.width, mine.height};
        float cover = 0;
        for (const engine::Rect& r : others)
            cover += OverlapArea(at, r);
        const std::pair<float, float> key{std::floor(cover),
                                          std::hypot(c.x - wanted.x, c.y - wanted.y)};
        if (key < bestKey) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

} // namespace game
