#include "backends/platform/SystemLog.h"

#include "engine/util/Log.h"

#include <SDL.h>

namespace backends {

namespace {
SDL_LogPriority PriorityOf(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Warning: return SDL_LOG_PRIORITY_WARN;
    case engine::LogLevel::Error: return SDL_LOG_PRIORITY_ERROR;
    case engine::LogLevel::Info: break;
    }
    return SDL_LOG_PRIORITY_INFO;
}
} // namespace

SystemLog::SystemLog(engine::Log& log)
    : log_(log), token_(log.AddListener([](engine::LogLevel level, const std::string& line) {
          // The line is an argument, never the format: it may hold a '%'.
          SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, PriorityOf(level), "%s", line.c_str());
      })) {}

SystemLog::~SystemLog() { log_.RemoveListener(token_); }

} // namespace backends
