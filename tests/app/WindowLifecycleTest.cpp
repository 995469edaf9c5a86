#include "TempFolder.h"
#include "app/Options.h"
#include "app/WindowProgram.h"
#include "backends/platform/SdlAssetReader.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <thread>

namespace {

namespace fs = std::filesystem;

// An output that two threads may write and a third read: the window prints the game's events
// from the game's thread and, while storing the progress, from the thread that pushed the event.
class SharedOutput : public std::streambuf {
public:
    std::string Text() {
        const std::lock_guard hold(lock_);
        return text_;
    }
    // How many events of `type` it holds.
    int Count(const std::string& type) {
        std::istringstream lines(Text());
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            if (const auto event = nlohmann::json::parse(line, nullptr, false);
                event.is_object() && event.value("type", "") == type)
                ++count;
        return count;
    }

protected:
    int overflow(int c) override {
        const std::lock_guard hold(lock_);
        if (c != traits_type::eof()) text_ += static_cast<char>(c);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::lock_guard hold(lock_);
        text_.append(s, static_cast<size_t>(n));
        return n;
    }

private:
    std::mutex lock_;
    std::string text_;
};

// The window program on SDL's offscreen video and dummy sound drivers, running on a thread
// of its own as the game's thread; the test's thread is the platform's, pushing the events
// a phone's activity sends.
class WindowLifecycleTest : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = fixtures::TempFolder("lifecycle");
        fs::remove_all(folder);
        fs::create_directories(folder);
        options.dataDir = folder.string();
        options.seed = 1;
        options.seedGiven = true;
        options.events = true;
        program = std::make_unique<app::WindowProgram>(options, assets, out, err);
        game = std::thread([this] {
            status = program->Run();
            // SDL keeps per-thread state (its error text) for a thread it did not start until
            // told to let it go, as the phone's game thread, which SDL starts, does at its end.
            SDL_TLSCleanup();
        });
    }
    void TearDown() override {
        if (game.joinable()) Quit();
        program.reset();
        fs::remove_all(folder);
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "SDL_AUDIODRIVER"})
            ::unsetenv(name);
    }

    static void Push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void GoToTheBackground() {
        Push(SDL_APP_WILLENTERBACKGROUND);
        Push(SDL_APP_DIDENTERBACKGROUND);
    }
    static void ComeBack() {
        Push(SDL_APP_WILLENTERFOREGROUND);
        Push(SDL_APP_DIDENTERFOREGROUND);
    }
    // The window's status once the loop has run a frame begun after this call: by then it
    // has taken up whatever was pushed before.
    app::WindowProgram::Status AfterTheNextFrame() {
        const int64_t from = program->CurrentStatus().frames;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            const auto now = program->CurrentStatus();
            if (now.frames > from) return now;
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the loop runs no frame";
                return now;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Quit() {
        Push(SDL_QUIT);
        game.join();
    }

    fs::path folder;
    app::Options options;
    backends::SdlAssetReader assets{DRUSE_BUILT_ASSETS};
    SharedOutput events;
    std::ostream out{&events};
    std::ostringstream err; // read once the game's thread has ended
    std::unique_ptr<app::WindowProgram> program;
    std::thread game;
    int status = -1;
};

TEST_F(WindowLifecycleTest, TheBackgroundStoresAtOnceAndPausesTheGameAndItsSoundUntilItComesBack) {
    app::WindowProgram::Status now = AfterTheNextFrame();
    ASSERT_TRUE(now.soundOpen) << err.str();
    EXPECT_FALSE(now.paused);
    EXPECT_FALSE(now.soundPaused);
    const int savesAtTheStart = events.Count("save");

    // A phone may end the app as soon as the event is delivered: the progress is on disk
    // before the push returns, whatever the game's thread is doing.
    GoToTheBackground();
    EXPECT_EQ(events.Count("save"), savesAtTheStart + 1);
    now = AfterTheNextFrame();
    EXPECT_TRUE(now.paused);
    EXPECT_TRUE(now.soundPaused);

    ComeBack();
    now = AfterTheNextFrame();
    EXPECT_FALSE(now.paused);
    EXPECT_FALSE(now.soundPaused);
    EXPECT_EQ(events.Count("save"), savesAtTheStart + 1) << "coming back stores nothing";

    // An activity can send them in bursts, faster than frames: each going to the background
    // stores, and the game ends up as the last event left it.
    const struct {
        const char* last;
        std::function<void()> push;
        bool paused;
    } bursts[] = {{"the background", GoToTheBackground, true}, {"the foreground", ComeBack, false}};
    for (const auto& burst : bursts) {
        SCOPED_TRACE(std::string("a burst ending in ") + burst.last);
        const int saves = events.Count("save");
        for (int i = 0; i < 50; ++i) {
            GoToTheBackground();
            ComeBack();
        }
        burst.push();
        EXPECT_EQ(events.Count("save"), saves + 50 + (burst.paused ? 1 : 0));
        now = AfterTheNextFrame();
        EXPECT_EQ(now.paused, burst.paused);
        EXPECT_EQ(now.soundPaused, burst.paused);
    }

    Quit();
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_TRUE(fs::exists(folder / "progress.sav"));
}

} // namespace
