#include "engine/render/DrawListBuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace engine {

namespace {
const Canvas* OwnCanvas(const SceneObject& object) {
    if (!object.Holds(Component::Role::Canvas)) return nullptr;
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->Right(), b.Right()), y1 = std::min(a->Top(), b.Top());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Batch {
    DrawRank rank;
    const SceneObject* canvasRoot = nullptr;
    const SpriteRenderer* sprite = nullptr;
};

// The world box an item can touch: a turned box stays within the circle through its corners,
// and a text run reaches right of its baseline start by its width, which only the font knows.
Rect Reach(const DrawItem& item) {
    constexpr float kUnbounded = 1e9f;
    if (item.kind == DrawItem::Kind::Text) {
        float left = kUnbounded, bottom = kUnbounded, top = -kUnbounded;
        for (const TextRun& run : item.runs) {
            left = std::min(left, run.origin.x);
            bottom = std::min(bottom, run.origin.y - 0.6f * run.size);
            top = std::max(top, run.origin.y + 1.5f * run.size);
        }
        return top < bottom ? Rect{} : Rect{left, bottom, kUnbounded, top - bottom};
    }
    if (item.rotation == 0) return item.rect;
    const float r = std::hypot(item.rect.width, item.rect.height) / 2;
    const Vector2 c = item.rect.Center();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() &&
           outer.Top() >= inner.Top();
}

// A fill that paints every pixel of `view` with an opaque colour: all drawn before it is lost.
bool HidesView(const DrawItem& item, const Rect& view) {
    return item.kind == DrawItem::Kind::Fill && item.color.a >= 1 && item.rotation == 0 &&
           item.cornerRadius <= 0 && Covers(item.rect, view) &&
           (!item.clip || Covers(*item.clip, view));
}

// What the camera shows, in world units, widened by `margin` pixels.
Rect ViewInWorld(const Camera& camera, float margin) {
    const Rect pixels = camera.Viewport();
    const Vector2 lowLeft =
        camera.ScreenToWorld({pixels.x - margin, pixels.y + pixels.height + margin});
    const Vector2 highRight =
        camera.ScreenToWorld({pixels.x + pixels.width + margin, pixels.y - margin});
    return {lowLeft.x, lowLeft.y, highRight.x - lowLeft.x, highRight.y - lowLeft.y};
}

// The boxes an opaque fill surely paints, `pad` in from its edges: a rounded one as the two
// bars of the cross its corners leave, each within its mask. A side that reaches the edge of
// `view` is taken on without end, since nothing draws past the view. None for any other item.
int PaintedBoxes(const DrawItem& item, float pad, const Rect& view, const Camera& camera,
                 Rect (&boxes)[2]) {
    if (item.kind != DrawItem::Kind::Fill || item.color.a < 1 || item.rotation != 0) return 0;
    constexpr float kFar = 1e9f;
    const Rect r = item.rect;
    const float bend = std::max(0.0f, item.cornerRadius) + pad;
    const Rect bars[] = {{r.x + pad, r.y + bend, r.width - 2 * pad, r.height - 2 * bend},
                         {r.x + bend, r.y + pad, r.width - 2 * bend, r.height - 2 * pad}};
    // Whether the fill, within its mask, paints up to that edge of the view and past it.
    const Rect clip = item.clip.value_or(r);
    const bool reachesLeft = r.x <= view.x && clip.x <= view.x;
    // The renderer paints a plain fill from its top-left pixel for its width and height in
    // whole pixels, so its right and lower edges may stop up to a pixel short of where they lie.
    const Vector2 corner = camera.WorldToScreen({r.x, r.Top()});
    const Rect pixels = camera.Viewport();
    const bool reachesBottom =
        std::floor(corner.y) + std::floor(r.height * camera.Scale()) >= pixels.y + pixels.height &&
        clip.y <= view.y;
    const bool reachesRight =
        std::floor(corner.x) + std::floor(r.width * camera.Scale()) >= pixels.x + pixels.width &&
        clip.Right() >= view.Right();
    const bool reachesTop = r.Top() >= view.Top() && clip.Top() >= view.Top();
    int count = 0;
    for (int k = 0; k < 2; ++k) {
        const Rect box = *Intersect(item.clip, bars[k]);
        if (box.width <= 0 || box.height <= 0) continue;
        // The bar's sides that are only `pad` in from the fill's.
        const bool across = k == 0 || item.cornerRadius <= 0,
                   upright = k == 1 || item.cornerRadius <= 0;
        const float left = across && reachesLeft ? -kFar : box.x;
        const float bottom = upright && reachesBottom ? -kFar : box.y;
        const float right = across && reachesRight ? kFar : box.Right();
        const float top = upright && reachesTop ? kFar : box.Top();
        boxes[count++] = {left, bottom, right - left, top - bottom};
        if (item.cornerRadius <= 0) break; // both bars are the same box
    }
    return count;
}

// Takes off `reach` what a cover reaching across its whole width or height paints over;
// whether anything was taken off.
bool CutByCovers(Rect& reach, const std::vector<Rect>& covers) {
    bool cut = false;
    for (const Rect& c : covers) {
        float low = reach.y, high = reach.Top(), left = reach.x, right = reach.Right();
        if (c.x <= left && c.Right() >= right) {
            if (c.y <= low && c.Top() > low) low = c.Top();
            if (c.Top() >= high && c.y < high) high = c.y;
        }
        if (c.y <= low && c.Top() >= high) {
            if (c.x <= left && c.Right() > left) left = c.Right();
            if (c.Right() >= right && c.x < right) right = c.x;
        }
        if (low == reach.y && high == reach.Top() && left == reach.x && right == reach.Right())
            continue;
        reach = {left, low, std::max(0.0f, right - left), std::max(0.0f, high - low)};
        cut = true;
    }
    return cut;
}

// Where an item can touch, within its mask judged `pad` wider; empty when it can touch
// nothing in `nearView`.
std::optional<Rect> Touched(const DrawItem& item, const Rect& nearView, float pad) {
    const Rect reach = Reach(item);
    if (!Overlaps(reach, nearView)) return std::nullopt;
    if (!item.clip) return reach;
    const Rect clip = *item.clip;
    const Rect nearClip{clip.x - pad, clip.y - pad, clip.width + 2 * pad, clip.height + 2 * pad};
    if (!Overlaps(reach, nearClip)) return std::nullopt;
    return Intersect(reach, nearClip);
}

// A see-through fill over nothing but one opaque fill is drawn opaque in the colour the blend
// would give: SDL's software renderer blends a pixel about ten times slower than it fills one,
// and the list's cards are such fills.
void FlattenOverPlainFills(DrawList& list, const Camera& camera) {
    const Rect view = ViewInWorld(camera, 0), nearView = ViewInWorld(camera, 2);
    const float pad = view.x - nearView.x;
    constexpr size_t kMostLookedBack = 256;
    auto& items = list.items;
    for (size_t i = 0; i < items.size(); ++i) {
        DrawItem& item = items[i];
        if (item.kind != DrawItem::Kind::Fill || item.color.a <= 0 || item.color.a >= 1 ||
            item.rotation != 0)
            continue;
        Rect grown{item.rect.x - pad, item.rect.y - pad, item.rect.width + 2 * pad,
                   item.rect.height + 2 * pad};
        DrawItem probe = item;
        probe.rect = grown;
        const std::optional<Rect> reach = Touched(probe, nearView, pad);
        if (!reach) continue;
        for (size_t j = i; j-- > 0 && i - j <= kMostLookedBack;) {
            const std::optional<Rect> under = Touched(items[j], nearView, pad);
            if (!under || !Overlaps(*under, *reach)) continue;
            Rect boxes[2];
            const int n = PaintedBoxes(items[j], pad, view, camera, boxes);
            if (std::any_of(boxes, boxes + n,
                            [&](const Rect& box) { return Covers(box, *reach); })) {
                const Color top = item.color, bottom = items[j].color;
                const auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
                item.color = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 1};
            }
            break;
        }
    }
}

// Leaves out what cannot show: everything under the last opaque fill over the whole view,
// everything outside the view or its own mask, and what lies wholly under a large opaque fill
// drawn after it.
void LeaveOutHidden(DrawList& list, const Camera& camera) {
    // Nothing draws outside the view, so a cover needs to reach its edges only; what may
    // touch it is judged two pixels wide, so that rounding never leaves out a visible edge.
    const Rect view = ViewInWorld(camera, 0), nearView = ViewInWorld(camera, 2);
    const float pad = view.x - nearView.x; // the two pixels, in world units
    auto& items = list.items;
    for (size_t i = items.size(); i-- > 0;)
        if (HidesView(items[i], view)) {
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    const auto touched = [&](const DrawItem& item) { return Touched(item, nearView, pad); };
    // Panels and cards hide what lies under them; small fills are not worth comparing with.
    const float kLargeCover = view.width * view.height / 64;
    constexpr size_t kMostCovers = 32;
    std::vector<Rect> covers;
    std::vector<bool> hidden(items.size());
    for (size_t i = items.size(); i-- > 0;) {
        std::optional<Rect> reach = touched(items[i]);
        hidden[i] = !reach || std::any_of(covers.begin(), covers.end(),
                                          [&](const Rect& cover) { return Covers(cover, *reach); });
        if (hidden[i]) continue;
        // A cover across the whole of one side hides that part: the item is masked to the
        // rest, so the renderer never draws (or blends) what would be painted over.
        if (CutByCovers(*reach, covers)) items[i].clip = Intersect(items[i].clip, *reach);
        if (covers.size() >= kMostCovers) continue;
        Rect boxes[2];
        for (int b = 0, n = PaintedBoxes(items[i], pad, view, camera, boxes); b < n; ++b)
            if (const Rect seen = *Intersect(boxes[b], view);
                seen.width * seen.height >= kLargeCover)
                covers.push_back(boxes[b]);
    }
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (!hidden[i] && kept++ != i) items[kept - 1] = std::move(items[i]);
    items.resize(kept);
}
} // namespace

DrawRank LayerRankOf(const SceneObject& object) {
    const SortingLayers& layers = object.GetScene().sortingLayers;
    if (auto* renderer = object.Holds(Component::Role::SpriteRenderer)
                             ? object.GetComponent<SpriteRenderer>()
                             : nullptr;
        renderer && renderer->Enabled())
        return {layers.IndexOf(renderer->sortingLayer), renderer->sortingOrder, 0};
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const Canvas* canvas = OwnCanvas(*o))
            return {layers.IndexOf(canvas->sortingLayer), canvas->sortingOrder, 0};
    return {layers.DefaultIndex(), 0, 0};
}

DrawList BuildDrawList(const Scene& scene) {
    const SortingLayers& layers = scene.sortingLayers;
    std::vector<Batch> batches;
    int index = 0;
    scene.ForEachObject([&](SceneObject& object) {
        ++index;
        if (auto* r = object.Holds(Component::Role::SpriteRenderer)
                          ? object.GetComponent<SpriteRenderer>()
                          : nullptr;
            r && r->Enabled() && r->sprite)
            batches.push_back(
                {{layers.IndexOf(r->sortingLayer), r->sortingOrder, index}, nullptr, r});
        if (const Canvas* c = OwnCanvas(object))
            batches.push_back(
                {{layers.IndexOf(c->sortingLayer), c->sortingOrder, index}, &object, nullptr});
    });
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.rank < b.rank; });

    DrawList list;
    for (const Batch& batch : batches) {
        if (batch.sprite) {
            const SceneObject& o = batch.sprite->Object();
            const Vector2 size = batch.sprite->DrawSize();
            const Vector3 scale = o.WorldScale();
            const Vector3 centre =
                o.TransformPoint(Vector3(o.HasRect() ? o.LocalRect().Center() : Vector2{}));
            DrawItem item;
            item.kind = DrawItem::Kind::Sprite;
            const float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
            item.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
            item.rotation = o.WorldRotation();
            item.sprite = batch.sprite->sprite;
            item.color = batch.sprite->color;
            list.items.push_back(std::move(item));
            continue;
        }
        // A canvas: its graphics in hierarchy order, stopping at nested canvases, which
        // draw as batches of their own.
        std::function<void(const SceneObject&, std::optional<Rect>)> walk =
            [&](const SceneObject& o, std::optional<Rect> clip) {
                if (!o.ActiveSelf()) return;
                if (&o != batch.canvasRoot && OwnCanvas(o)) return;
                for (const auto& c : o.Components())
                    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->Enabled())
                        g->CollectDraw(list, clip);
                if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled())
                    clip = Intersect(clip, o.WorldRect());
                for (const SceneObject* child : o.Children())
                    walk(*child, clip);
            };
        walk(*batch.canvasRoot, std::nullopt);
    }
    LeaveOutHidden(list, scene.camera);
    FlattenOverPlainFills(list, scene.camera);
    return list;
}

} // namespace engine
