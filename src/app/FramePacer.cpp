#include "app/FramePacer.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

namespace app {

namespace {
bool SameRun(const engine::TextRun& a, const engine::TextRun& b) {
    return a.text == b.text && a.origin == b.origin && a.size == b.size && a.bold == b.bold &&
           a.italic == b.italic && a.color == b.color;
}

bool SameItem(const engine::DrawItem& a, const engine::DrawItem& b) {
    return a.kind == b.kind && a.rect == b.rect && a.rotation == b.rotation &&
           a.sprite == b.sprite && a.preserveAspect == b.preserveAspect && a.color == b.color &&
           a.cornerRadius == b.cornerRadius && a.clip == b.clip &&
           std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(), SameRun);
}
} // namespace

double FramePacer::FrameTime(double realSeconds) {
    return std::clamp(realSeconds, 0.0, kMaxFrameTime);
}

bool FramePacer::KeepDrawing(engine::DrawList drawing) {
    const bool same = forced_ == 0 && drawing.clearColor == drawing_.clearColor &&
                      std::equal(drawing.items.begin(), drawing.items.end(), drawing_.items.begin(),
                                 drawing_.items.end(), SameItem);
    drawing_ = std::move(drawing);
    if (forced_ > 0) --forced_;
    return !same;
}

double FramePacer::IdleWait(const engine::Scene& scene, bool drawingChanged,
                            std::optional<double> soundDueIn) const {
    if (drawingChanged || scene.input.TouchCount() > 0 || scene.input.HasPendingEvents() ||
        scene.tweens.RunningCount() > 0)
        return 0;
    double wait = kIdleWake;
    if (auto due = scene.scheduler.NextDueTime())
        wait = std::min(wait, *due - scene.time.sinceStart);
    if (soundDueIn) wait = std::min(wait, *soundDueIn);
    return wait < kFrameInterval / 2 ? 0 : wait;
}

} // namespace app
