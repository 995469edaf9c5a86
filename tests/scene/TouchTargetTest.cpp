#include "game/lists/GameFixture.h"

#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"

#include <map>
#include <string_view>

namespace {

// Where a finger can press a button: the union of the press-taking graphics in its subtree
// (down to, not into, a button nested in it), in canvas units.
std::optional<engine::Rect> HitRect(const engine::SceneObject& object, bool root = true) {
    if (!root && object.GetComponent<engine::Button>()) return std::nullopt;
    std::optional<engine::Rect> hit;
    auto add = [&hit](const engine::Rect& r) {
        if (!hit) {
            hit = r;
            return;
        }
        const float x = std::min(hit->x, r.x), y = std::min(hit->y, r.y);
        hit = engine::Rect{x, y, std::max(hit->Right(), r.Right()) - x,
                           std::max(hit->Top(), r.Top()) - y};
    };
    for (const auto& c : object.Components())
        if (auto* g = dynamic_cast<const engine::Graphic*>(c.get()); g && g->raycastTarget)
            add(object.WorldRect());
    for (const engine::SceneObject* child : object.Children())
        if (auto r = HitRect(*child, false)) add(*r);
    return hit;
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* p = object.Parent(); p; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

class TouchTargetTest : public fixtures::GameFixture {};

// Every button of the scene, shown or not, can be hit over 96 canvas units each way (48 dp on a
// phone 360 dp wide) at the reference size, and no two side by side share any of it. The
// exceptions, and why:
const std::map<std::string, std::string> kExceptions = {
    {"Canvas/ElementColumn/Header/SearchButton",
     "96 wide but only as tall as its header (64): the list's cells lie just beneath"},
    {"Canvas/MineralColumn/Header/SearchButton", "as the element list's"},
    {"OverlayCanvas/ClearButton",
     "in the work area's corner: a larger area would take drops and touches meant for it"},
    {"OverlayCanvas/DiscoveryPanel/NewMineralButton", "pressed through its 2D collider"},
};
// The encyclopedia's family chips: 162 wide but 50 tall, four rows of four under the showcase;
// at 96 each they would leave the grid below too little room. Their neighbours still may not
// share any of a chip.
constexpr std::string_view kFamilyChips = "OverlayCanvas/Encyclopedia/List/Families/";

TEST_F(TouchTargetTest, EveryButtonIsBigEnoughToHitAndClearOfItsNeighbours) {
    std::map<const engine::SceneObject*, std::vector<std::pair<std::string, engine::Rect>>>
        byParent;
    int buttons = 0;
    session->GetScene().ForEachObject(
        [&](engine::SceneObject& o) {
            if (!o.GetComponent<engine::Button>()) return;
            ++buttons;
            const std::string path = PathOf(o);
            const auto hit = HitRect(o);
            if (kExceptions.contains(path)) return;
            ASSERT_TRUE(hit) << path << " cannot be pressed";
            EXPECT_GE(hit->width, 96 - 0.5f) << path;
            if (!path.starts_with(kFamilyChips)) {
                EXPECT_GE(hit->height, 96 - 0.5f) << path;
            }
            byParent[o.Parent()].push_back({path, *hit});
        },
        false);
    EXPECT_GT(buttons, 40) << "the hidden screens' buttons are listed too";
    for (const auto& [parent, siblings] : byParent)
        for (size_t i = 0; i < siblings.size(); ++i)
            for (size_t j = i + 1; j < siblings.size(); ++j) {
                const engine::Rect a = siblings[i].second, b = siblings[j].second;
                const bool overlap =
                    a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
                EXPECT_FALSE(overlap) << siblings[i].first << " and " << siblings[j].first;
            }
}

} // namespace
