#include "backends/platform/SystemLog.h"
#include "engine/util/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Logged {
    SDL_LogPriority priority;
    std::string text;
};

void Capture(void* into, int, SDL_LogPriority priority, const char* message) {
    static_cast<std::vector<Logged>*>(into)->push_back({priority, message});
}

TEST(SystemLogTest, EveryLineReachesSdlsLogAsWrittenAtItsLevelUntilItGoes) {
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    SDL_LogGetOutputFunction(&previous, &previousData);
    std::vector<Logged> logged;
    SDL_LogSetOutputFunction(&Capture, &logged);

    engine::Log log;
    {
        backends::SystemLog system(log);
        log.Info("Ads are ready");
        log.Warning("Login Failed");
        log.Error("100% of %s");
    }
    log.Info("after");
    SDL_LogSetOutputFunction(previous, previousData);

    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].priority, SDL_LOG_PRIORITY_INFO);
    EXPECT_EQ(logged[0].text, "Ads are ready");
    EXPECT_EQ(logged[1].priority, SDL_LOG_PRIORITY_WARN);
    EXPECT_EQ(logged[2].priority, SDL_LOG_PRIORITY_ERROR);
    EXPECT_EQ(logged[2].text, "100% of %s") << "a line is never a format";
}

} // namespace
