#include "engine/util/Log.h"

#include <algorithm>

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    const std::string line(text);
    listeners_.Raise(level, line);
}

int Log::AddListener(Listener listener) { return listeners_.Subscribe(std::move(listener)); }

void Log::RemoveListener(int token) { listeners_.Unsubscribe(token); }

} // namespace engine
