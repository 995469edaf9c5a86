#include "engine/ui/OverlayStack.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cassert>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Where an object draws: its canvas's layer and order, then its place in the hierarchy.
using DrawPlace = std::tuple<int, int, int>;

const Canvas* CanvasOf(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

} // namespace

void OverlayStack::Add(Overlay overlay) {
    assert(overlay.drawnBy && overlay.isOpen && overlay.close &&
           "an overlay needs its object, its open test and its close");
    overlays_.push_back(std::move(overlay));
}

std::vector<const OverlayStack::Overlay*> OverlayStack::Stack() const {
    std::vector<const Overlay*> all;
    for (const Overlay& overlay : overlays_)
        all.push_back(&overlay);
    return InDrawOrder(std::move(all));
}

std::vector<const OverlayStack::Overlay*> OverlayStack::Open() const {
    std::vector<const Overlay*> open;
    for (const Overlay& overlay : overlays_)
        if (overlay.isOpen()) open.push_back(&overlay);
    return InDrawOrder(std::move(open));
}

std::vector<const OverlayStack::Overlay*>
OverlayStack::InDrawOrder(std::vector<const Overlay*> overlays) const {
    if (overlays.size() < 2) return overlays;

    std::unordered_map<const SceneObject*, int> index;
    int next = 0;
    scene_.ForEachObject([&](const SceneObject& object) { index[&object] = next++; }, false);
    auto place = [&](const Overlay* overlay) {
        const Canvas* canvas = CanvasOf(overlay->drawnBy);
        return DrawPlace{canvas ? scene_.sortingLayers.IndexOf(canvas->sortingLayer) : 0,
                         canvas ? canvas->sortingOrder : 0, index[overlay->drawnBy]};
    };
    // The last drawn first; among equals, in registration order.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [&](const Overlay* a, const Overlay* b) { return place(a) > place(b); });
    return overlays;
}

bool OverlayStack::BlocksGame() const {
    return std::any_of(overlays_.begin(), overlays_.end(), [](const Overlay& overlay) {
        return overlay.blocksGame && overlay.isOpen() && overlay.blocksGame();
    });
}

const OverlayStack::Overlay* OverlayStack::Find(const std::string& name) const {
    for (const Overlay& overlay : overlays_)
        if (overlay.name == name) return &overlay;
    return nullptr;
}

const OverlayStack::Overlay* OverlayStack::CloseTop() {
    const std::vector<const Overlay*> open = Open();
    if (open.empty()) return nullptr;
    open.front()->close();
    return open.front();
}

void OverlayStack::Refresh() const {
    if (blocker_) blocker_->SetActive(BlocksGame());
}

} // namespace engine
