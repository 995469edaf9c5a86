// The real game drawn as the window draws it (SDL's software renderer, the real fonts and
// pictures), and the cost of a `place` as the work area fills. Each scene is played by a
// script to its state first: the opening screen, the play screen with 0 or 200 work objects,
// the encyclopedia over them.
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/commands/GameCommands.h"
#include "backends/headless/RecordingAudioDevice.h"
#include "backends/headless/SimulatedWallClock.h"
#include "backends/platform/SdlAssetReader.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/TtfFonts.h"
#include "backends/sdl/TtfTextMeasurer.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawListBuilder.h"

#include <benchmark/benchmark.h>

// Under callgrind (--instr-atstart=no) only the places are counted, not the set-up before them.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

// Past the opening screen and the tutorial, on a fresh data folder.
const char* const kToPlay = "wait 2\ntap 360 640\nwait 1\n"
                            "click OverlayCanvas/Tutorial/Card/Page1/Skip\nwait 0.5\n";

// `count` oxygen tiles over the work area; one dropped on another settles beside it.
std::string Place(int count) {
    std::ostringstream script;
    for (int i = 0; i < count; ++i)
        script << "place Oxygen " << 260 + (i % 9) * 25 << ' ' << 180 + (i / 9 % 40) * 24 << '\n';
    script << "wait 1\n";
    return script.str();
}

class Game {
public:
    explicit Game(const std::string& script)
        : dataDir_(std::filesystem::temp_directory_path() /
                   ("druse-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dataDir_);
        std::string error;
        library_ = backends::SdlLibrary::Start(backends::SdlLibrary::Video::Offscreen, error);
        if (library_) fonts_ = backends::TtfFonts::Load(assets_, error);
        if (!fonts_) Fail(error);
        text_ = std::make_unique<backends::TtfTextMeasurer>(*fonts_);
        session_ = std::make_unique<app::GameSession>(
            app::GameSession::Config{dataDir_.string(), 7, 720, 1280, &assets_}, audio_, clock_,
            *text_);
        if (!session_->Start()) Fail("the game could not start");
        runner_ = std::make_unique<app::ScriptRunner>(
            *session_, out_, [this](double seconds) { clock_.Advance(seconds); },
            [this] {
                session_->RunFrame(app::ScriptRunner::kFrameTime);
                clock_.Advance(app::ScriptRunner::kFrameTime);
            });
        app::commands::AddGameCommands(*runner_, *session_);
        Play(script);
        renderer_ = std::make_unique<backends::OffscreenRenderer>(*fonts_, session_->GetLog());
    }
    ~Game() {
        renderer_.reset();
        runner_.reset();
        session_.reset();
        text_.reset();
        fonts_.reset();
        library_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    void Play(const std::string& script) {
        std::string error;
        if (!runner_->Load(script, error) || !runner_->Run(error)) Fail(error);
    }
    // Builds the frame's list and draws it.
    void Draw() {
        std::string error;
        const engine::Scene& scene = session_->GetScene();
        benchmark::DoNotOptimize(
            renderer_->Draw(engine::BuildDrawList(scene), scene.camera, error));
    }
    size_t WorkObjects() const {
        size_t count = 0;
        session_->GetScene().ForEachObject(
            [&](engine::SceneObject& o) { count += o.CompareTag("WorkItem"); });
        return count;
    }

private:
    static void Fail(const std::string& error) {
        std::fprintf(stderr, "game_bench: %s\n", error.c_str());
        std::exit(1);
    }

    std::filesystem::path dataDir_;
    // The build gathers the assets beside bench/.
    backends::SdlAssetReader assets_ = backends::SdlAssetReader::ForThisProgram("../assets");
    std::unique_ptr<backends::SdlLibrary> library_;
    std::unique_ptr<backends::TtfFonts> fonts_;
    std::unique_ptr<backends::TtfTextMeasurer> text_;
    backends::RecordingAudioDevice audio_;
    backends::SimulatedWallClock clock_;
    std::ostringstream out_;
    std::unique_ptr<app::GameSession> session_;
    std::unique_ptr<app::ScriptRunner> runner_;
    std::unique_ptr<backends::OffscreenRenderer> renderer_;
};

void Redraw(benchmark::State& state, const std::string& script) {
    Game game(script);
    game.Draw(); // pictures and texts rasterised once, as in the window's first frame
    for (auto _ : state)
        game.Draw();
    state.counters["workObjects"] = static_cast<double>(game.WorkObjects());
}

void BM_RedrawOpeningScreen(benchmark::State& state) { Redraw(state, "frames 1\n"); }
BENCHMARK(BM_RedrawOpeningScreen)->Unit(benchmark::kMillisecond);

void BM_RedrawPlayScreen(benchmark::State& state) {
    Redraw(state, kToPlay + Place(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_RedrawPlayScreen)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RedrawEncyclopediaOverWorkObjects(benchmark::State& state) {
    Redraw(state, kToPlay + Place(200) + "click Canvas/ButtonBar/EncyclopediaButton\nwait 1\n");
}
BENCHMARK(BM_RedrawEncyclopediaOverWorkObjects)->Unit(benchmark::kMillisecond);

// One `place` and the throw that clears it again, beside `range(0)` work objects: the scene's
// per-frame walks and the point queries of the drag are what could grow with them.
void BM_PlaceBeside(benchmark::State& state) {
    Game game(kToPlay + Place(static_cast<int>(state.range(0))));
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state)
        game.Play("place Oxygen 360 1100\ndrag 360 1100 100 640\nwait 0.3\n");
    CALLGRIND_STOP_INSTRUMENTATION;
    state.counters["workObjects"] = static_cast<double>(game.WorkObjects());
    // Every place of this process at this size, the library's trial runs included: what an
    // instruction count taken under callgrind is divided by.
    static std::map<int64_t, int64_t> placed;
    state.counters["placesInAll"] =
        static_cast<double>(placed[state.range(0)] += state.iterations());
}
BENCHMARK(BM_PlaceBeside)->Arg(50)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace
