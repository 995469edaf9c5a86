// The cost of drawing one frame with SDL's software renderer, offscreen at 720 x 1280: a full
// work area of 200 sprite objects, and a list of cells scrolling under its mask. Pictures
// and texts are rasterised in the first frame and drawn from the caches after it; the cold
// case measures that first frame.
#include "backends/headless/RecordingAudioDevice.h"
#include "backends/headless/SimulatedWallClock.h"
#include "backends/platform/SdlAssetReader.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/TtfFonts.h"
#include "engine/core/EventLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/TextMeasurer.h"
#include "engine/util/Log.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// An element tile much like the game's: a rounded square in a gradient, a ring and a
// symbol-like mark.
engine::SpriteRef Tile(int index) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->key = "bench-tile-" + std::to_string(index);
    sprite->size = {96, 96};
    const int hue = index * 37 % 360;
    sprite->svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 96 96'>"
        "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
        "<stop offset='0' stop-color='hsl(" +
        std::to_string(hue) +
        ",60%,70%)'/>"
        "<stop offset='1' stop-color='hsl(" +
        std::to_string(hue) +
        ",60%,40%)'/>"
        "</linearGradient></defs>"
        "<rect x='4' y='4' width='88' height='88' rx='14' fill='url(#g)' stroke='#203040' "
        "stroke-width='3'/><circle cx='48' cy='48' r='26' fill='none' stroke='#ffffff' "
        "stroke-width='4' opacity='0.7'/><path d='M34 62 L48 26 L62 62 Z M40 50 L56 50' "
        "fill='none' stroke='#102030' stroke-width='5' stroke-linejoin='round'/></svg>";
    return sprite;
}

struct Drawing {
    std::unique_ptr<backends::SdlLibrary> library;
    std::unique_ptr<backends::TtfFonts> fonts;
    engine::Log log;
    engine::Camera camera;

    Drawing() {
        std::string error;
        library = backends::SdlLibrary::Start(backends::SdlLibrary::Video::Offscreen, error);
        if (library)
            fonts = backends::TtfFonts::Load(backends::SdlAssetReader(DRUSE_BUILT_ASSETS), error);
        if (!fonts) {
            std::fprintf(stderr, "render_bench: %s\n", error.c_str());
            std::exit(1);
        }
    }
};

struct WorkArea {
    engine::Log log;
    engine::EventLog events;
    backends::RecordingAudioDevice audio;
    backends::SimulatedWallClock clock;
    engine::FixedTextMeasurer text;
    std::string folder = (std::filesystem::temp_directory_path() / "druse-render-bench").string();
    engine::PreferenceStore prefs{folder + "/preferences.json", log};
    engine::Scene scene{engine::Platform{log, prefs, audio, clock, events, text, folder}, 1};

    WorkArea() {
        std::vector<engine::SpriteRef> tiles;
        for (int i = 0; i < 20; ++i)
            tiles.push_back(Tile(i));
        for (int i = 0; i < 200; ++i) {
            engine::SceneObject& o = scene.CreateObject("Work" + std::to_string(i));
            o.SetLocalPosition({-300.0f + (i % 14) * 46.0f, -500.0f + (i / 14) * 70.0f});
            if (i % 10 == 0) o.SetLocalRotation(15); // a few lie turned
            auto& renderer = o.AddComponent<engine::SpriteRenderer>();
            renderer.sprite = tiles[static_cast<size_t>(i) % tiles.size()];
            renderer.size = {96, 96};
        }
        scene.Load();
        scene.RunFrame(1 / 60.0);
    }
};

// Cells of a list, each a rounded backing, a tile and a name with a formula, shifted by
// `scroll` units and clipped to the list's viewport.
engine::DrawList ListAt(float scroll) {
    static const std::vector<engine::SpriteRef> tiles = [] {
        std::vector<engine::SpriteRef> made;
        for (int i = 0; i < 12; ++i)
            made.push_back(Tile(100 + i));
        return made;
    }();
    static const char* names[] = {"Quartz", "Calcite", "Pyrite",   "Hematite", "Magnetite",
                                  "Galena", "Halite",  "Fluorite", "Gypsum",   "Malachite"};
    engine::DrawList list;
    const engine::Rect viewport{-340, -560, 680, 1000};
    for (int row = 0; row < 40; ++row) {
        const float top = 440 - row * 110.0f + scroll;
        if (top < viewport.y - 110 || top - 100 > viewport.Top()) continue; // only visible cells
        engine::DrawItem backing;
        backing.kind = engine::DrawItem::Kind::Fill;
        backing.rect = {-330, top - 100, 660, 100};
        backing.color = engine::Color::FromHex(0xf6f1e7, 0.9f);
        backing.cornerRadius = 12;
        backing.clip = viewport;
        list.items.push_back(backing);
        engine::DrawItem tile;
        tile.kind = engine::DrawItem::Kind::Sprite;
        tile.sprite = tiles[static_cast<size_t>(row) % tiles.size()];
        tile.rect = {-320, top - 92, 84, 84};
        tile.clip = viewport;
        list.items.push_back(tile);
        engine::DrawItem label;
        label.kind = engine::DrawItem::Kind::Text;
        label.clip = viewport;
        const engine::Color ink = engine::Color::FromHex(0x203040);
        label.runs.push_back({names[row % 10], {-220, top - 45}, 32, true, false, ink});
        label.runs.push_back({"CaCO", {-220, top - 85}, 24, false, false, ink});
        label.runs.push_back({"3", {-158, top - 92}, 16, false, false, ink});
        list.items.push_back(std::move(label));
    }
    return list;
}

void BM_WorkAreaOf200Sprites(benchmark::State& state) {
    Drawing drawing;
    WorkArea area;
    backends::OffscreenRenderer renderer(*drawing.fonts, drawing.log);
    std::string error;
    renderer.Draw(engine::BuildDrawList(area.scene), area.scene.camera, error); // warm caches
    for (auto _ : state) {
        const engine::DrawList list = engine::BuildDrawList(area.scene);
        benchmark::DoNotOptimize(renderer.Draw(list, area.scene.camera, error));
    }
}
BENCHMARK(BM_WorkAreaOf200Sprites)->Unit(benchmark::kMillisecond);

void BM_WorkAreaFirstFrame(benchmark::State& state) {
    Drawing drawing;
    WorkArea area;
    std::string error;
    for (auto _ : state) {
        backends::OffscreenRenderer renderer(*drawing.fonts, drawing.log); // empty caches
        benchmark::DoNotOptimize(
            renderer.Draw(engine::BuildDrawList(area.scene), area.scene.camera, error));
    }
}
BENCHMARK(BM_WorkAreaFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ScrolledList(benchmark::State& state) {
    Drawing drawing;
    backends::OffscreenRenderer renderer(*drawing.fonts, drawing.log);
    std::string error;
    float scroll = 0;
    for (auto _ : state) {
        scroll = scroll > 3000 ? 0 : scroll + 7; // a fling's worth of frames
        const engine::DrawList list = ListAt(scroll);
        benchmark::DoNotOptimize(renderer.Draw(list, drawing.camera, error));
    }
}
BENCHMARK(BM_ScrolledList)->Unit(benchmark::kMillisecond);

} // namespace
