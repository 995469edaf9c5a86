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
#include "engine/core/SceneObject.h"
#include "engine/render/DrawListBuilder.h"
#include "game/Tag.h"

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
                if (drawEachFrame_) {
                    Draw();
                    ++framesDrawn_;
                }
            });
        app::commands::AddGameCommands(*runner_, *session_);
        Play(script);
        // Drawn as the window draws: a picture or text whose size keeps changing is not
        // rasterised anew every frame.
        renderer_ = std::make_unique<backends::OffscreenRenderer>(
            *fonts_, session_->GetLog(), backends::SdlRenderer::Resizing::StandIn);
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
    // From now on every frame a script runs is drawn, as the window draws it.
    void DrawEachFrame() { drawEachFrame_ = true; }
    int64_t FramesDrawn() const { return framesDrawn_; }
    size_t WorkObjects() const {
        size_t count = 0;
        session_->GetScene().ForEachObject(
            [&](engine::SceneObject& o) { count += o.CompareTag(game::Tag::WorkItem); });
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
    bool drawEachFrame_ = false;
    int64_t framesDrawn_ = 0;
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

// Whole frames the player causes: each frame of `loop` is run and drawn, and the figure is
// the time of one frame. The loop is played once before, so what it draws is rasterised, as
// in the window after the first such frame.
void Frames(benchmark::State& state, const std::string& script, const std::string& loop) {
    Game game(script);
    game.DrawEachFrame();
    game.Play(loop);
    const int64_t before = game.FramesDrawn();
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state)
        game.Play(loop);
    CALLGRIND_STOP_INSTRUMENTATION;
    const auto frames = static_cast<double>(game.FramesDrawn() - before);
    state.counters["frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Every frame of this benchmark in this process, the library's trial runs included: what
    // an instruction count taken under callgrind is divided by.
    static std::map<std::string, double> drawn;
    state.counters["framesInAll"] = drawn[loop] += frames;
}

const char* const kOpenEncyclopedia = "click Canvas/ButtonBar/EncyclopediaButton\nwait 1\n";
// Two discoveries, their panels closed: the encyclopedia lists them first.
const char* const kTwoDiscoveries = "place Silicon 300 300\nplace Oxygen 300 300\nwait 1.3\n"
                                    "tap 360 1180\nwait 0.5\n"
                                    "place Iron 420 500\nplace Oxygen 420 500\nwait 1.3\n"
                                    "tap 360 1180\nwait 0.5\n";

// The encyclopedia's list flicked up and back, over 200 work objects.
void BM_FrameEncyclopediaScroll(benchmark::State& state) {
    Frames(state, kToPlay + Place(200) + kOpenEncyclopedia,
           "drag 360 1100 360 700 0.2\nwait 0.3\ndrag 360 700 360 1100 0.2\nwait 0.3\n");
}
BENCHMARK(BM_FrameEncyclopediaScroll)->Unit(benchmark::kMillisecond);

// A letter typed into the encyclopedia's search and taken out again: the list filters.
void BM_FrameSearchTyping(benchmark::State& state) {
    Frames(state, kToPlay + Place(200) + kOpenEncyclopedia + "search encyclopedia\n",
           "text a\nkey backspace\n");
}
BENCHMARK(BM_FrameSearchTyping)->Unit(benchmark::kMillisecond);

// A discovered mineral's page opened from the list and closed again.
void BM_FramePageOpening(benchmark::State& state) {
    Frames(state, std::string(kToPlay) + kTwoDiscoveries + Place(200) + kOpenEncyclopedia,
           "click OverlayCanvas/Encyclopedia/List/Viewport/Content/Cell\nwait 0.5\n"
           "click OverlayCanvas/Encyclopedia/Description/Back\nwait 0.3\n");
}
BENCHMARK(BM_FramePageOpening)->Unit(benchmark::kMillisecond);

// The panel that announces a discovery, over 200 work objects.
void BM_FrameDiscoveryPanel(benchmark::State& state) {
    Frames(state, kToPlay + Place(200) + "place Silicon 300 300\nplace Oxygen 300 300\n",
           "wait 0.5\n");
}
BENCHMARK(BM_FrameDiscoveryPanel)->Unit(benchmark::kMillisecond);

// The play screen while a work object is dragged over 200 others.
void BM_FrameDrag(benchmark::State& state) {
    Frames(state, kToPlay + Place(200), "drag 200 400 500 900 0.3\ndrag 500 900 200 400 0.3\n");
}
BENCHMARK(BM_FrameDrag)->Unit(benchmark::kMillisecond);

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
