// The cost of one frame of the engine core: 1,000 objects with a per-frame component each,
// 200 running tweens, and the draw list built from them.
#include "backends/headless/RecordingAudioDevice.h"
#include "backends/headless/SimulatedWallClock.h"
#include "engine/core/EventLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/TextMeasurer.h"
#include "engine/util/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void OnFrame() override {
        angle += GetScene().time.frameTime;
        Object().SetLocalRotation(angle);
    }
};

struct Bench {
    engine::Log log;
    engine::EventLog events;
    backends::RecordingAudioDevice audio;
    backends::SimulatedWallClock clock;
    engine::FixedTextMeasurer text;
    std::string folder = (std::filesystem::temp_directory_path() / "druse-bench").string();
    engine::PreferenceStore prefs{folder + "/preferences.json", log};
    engine::Scene scene{engine::Platform{log, prefs, audio, clock, events, text, folder}, 1};
    std::vector<engine::SceneObject*> objects;

    Bench() {
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto sprite = std::make_shared<engine::Sprite>();
        for (int i = 0; i < 1000; ++i) {
            engine::SceneObject& o = scene.CreateObject("o" + std::to_string(i), &canvas);
            o.EnsureRect().anchoredPosition = {static_cast<float>(i % 30) * 20, i / 30.0f * 20};
            o.AddComponent<Spinner>();
            o.AddComponent<engine::SpriteRenderer>().sprite = sprite;
            objects.push_back(&o);
        }
        scene.Load();
    }
    void KeepTweensRunning() {
        while (scene.tweens.RunningCount() < 200) {
            auto* o = objects[scene.tweens.RunningCount() * 5];
            scene.tweens.AnchoredPosition(*o, o->AnchoredPosition() + engine::Vector2{5, 5}, 0.5f);
        }
    }
};

void BM_FrameWith1000ObjectsAnd200Tweens(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bench.KeepTweensRunning();
        bench.scene.RunFrame(1 / 60.0);
        benchmark::DoNotOptimize(engine::BuildDrawList(bench.scene).items.size());
    }
}
BENCHMARK(BM_FrameWith1000ObjectsAnd200Tweens)->Unit(benchmark::kMicrosecond);

} // namespace
