// The cost of a recycling list of 10,000 rows: filling it anew (what every search keystroke
// does) and one frame of scrolling it, cells refilled and the frame drawn.
#include "backends/headless/RecordingAudioDevice.h"
#include "backends/headless/SimulatedWallClock.h"
#include "engine/core/EventLog.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/TextMeasurer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kRows = 10000;

struct Cell : engine::ListCell {
    engine::Image* picture = nullptr;
    engine::TextLabel* name = nullptr;
};

struct Bench {
    engine::Log log;
    engine::EventLog events;
    backends::RecordingAudioDevice audio;
    backends::SimulatedWallClock clock;
    engine::FixedTextMeasurer text;
    std::string folder = (std::filesystem::temp_directory_path() / "druse-ui-bench").string();
    engine::PreferenceStore prefs{folder + "/preferences.json", log};
    engine::Scene scene{engine::Platform{log, prefs, audio, clock, events, text, folder}, 1};
    std::vector<std::string> names;
    std::vector<engine::SpriteRef> pictures;
    engine::SceneObject* content = nullptr;
    engine::RecyclingList* list = nullptr;

    Bench() {
        for (int i = 0; i < kRows; ++i) {
            names.push_back("Mineral<sub>" + std::to_string(i % 10) + "</sub> " +
                            std::to_string(i));
            pictures.push_back(
                std::make_shared<engine::Sprite>(engine::Sprite{names.back(), {100, 100}, ""}));
        }
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.EnsureRect();
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& root = scene.CreateObject("List", &canvas);
        root.EnsureRect().sizeDelta = {600, 1000};
        root.AddComponent<engine::Image>();
        root.AddComponent<engine::RectMask>();
        content = &scene.CreateObject("Content", &root);
        engine::RectTransform& rect = content->EnsureRect();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5f, 1};
        rect.sizeDelta = {0, 0};
        auto& grid = content->AddComponent<engine::GridLayoutGroup>();
        grid.cellSize = {140, 160};
        grid.spacing = {10, 10};
        grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 4;
        auto& view = root.AddComponent<engine::ScrollView>();
        view.content = content;
        list = &root.AddComponent<engine::RecyclingList>();
        list->cellTemplate = "cell";
        scene.RegisterTemplate(
            "cell", [](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
                engine::SceneObject& cell = s.CreateObject("Cell", parent);
                cell.EnsureRect();
                auto& c = cell.AddComponent<Cell>();
                c.picture = &cell.AddComponent<engine::Image>();
                engine::SceneObject& label = s.CreateObject("Name", &cell);
                label.EnsureRect().sizeDelta = {140, 40};
                c.name = &label.AddComponent<engine::TextLabel>();
                return cell;
            });
        list->SetFillCallback([this](engine::ListCell& cell, int row) {
            auto& c = static_cast<Cell&>(cell);
            c.name->text = names[static_cast<size_t>(row)];
            c.picture->sprite = pictures[static_cast<size_t>(row)];
        });
        scene.Load();
        list->SetRowCount(kRows);
        list->RefillFrom(0);
        scene.RunFrame(1 / 60.0);
    }
};

void BM_RefillTenThousandRows(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bench.list->Clear();
        bench.list->SetRowCount(kRows);
        bench.list->RefillFrom(0);
        bench.scene.RunFrame(1 / 60.0);
    }
    state.counters["cells"] = bench.list->CellCount();
}
BENCHMARK(BM_RefillTenThousandRows)->Unit(benchmark::kMicrosecond);

// Every frame the list moves by 37 units (most frames bring a line of cells into view),
// back to the top once it reaches the end.
void BM_ScrollFrameOfTenThousandRows(benchmark::State& state) {
    Bench bench;
    const float end = bench.content->RectSize().y - 1000;
    float y = 0;
    for (auto _ : state) {
        y = y + 37 > end ? 0 : y + 37;
        bench.content->SetAnchoredPosition({0, y});
        bench.scene.RunFrame(1 / 60.0);
        benchmark::DoNotOptimize(engine::BuildDrawList(bench.scene).items.size());
    }
    state.counters["cells"] = bench.list->CellCount();
}
BENCHMARK(BM_ScrollFrameOfTenThousandRows)->Unit(benchmark::kMicrosecond);

} // namespace
