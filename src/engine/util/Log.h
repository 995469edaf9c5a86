#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// The one diagnostic sink of the program. Lines are delivered exactly as given to every
// listener (the console, the event log, tests that capture output).
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    void Write(LogLevel level, std::string_view text);
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }

    int AddListener(Listener listener);
    void RemoveListener(int token);

private:
    // The engine's one listener list: in order, each raise over a copy, so a listener may
    // remove itself while being called.
    Event<Log, LogLevel, const std::string&> listeners_;
};

} // namespace engine
