#pragma once

namespace engine {
class Log;
}

namespace backends {

// Copies every line of the game's log to SDL's log, which reaches logcat on Android, where
// standard output and standard error go nowhere. Stops when it goes.
class SystemLog {
public:
    explicit SystemLog(engine::Log& log);
    ~SystemLog();
    SystemLog(const SystemLog&) = delete;
    SystemLog& operator=(const SystemLog&) = delete;

private:
    engine::Log& log_;
    int token_;
};

} // namespace backends
