#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fixtures {

// Runs the real `druse` program headless on a script in a fresh data folder and collects
// what it prints.
struct ProgramRun {
    int status = -1;
    std::vector<std::string> lines; // standard output, one entry a line
    std::string errors;             // standard error

    std::vector<nlohmann::json> Json() const {
        std::vector<nlohmann::json> parsed;
        for (const auto& line : lines)
            parsed.push_back(nlohmann::json::parse(line));
        return parsed;
    }
    std::vector<nlohmann::json> Dumps() const {
        std::vector<nlohmann::json> dumps;
        for (const auto& j : Json())
            if (j.contains("dump")) dumps.push_back(j["dump"]);
        return dumps;
    }
    // The dump a script labelled `dump LABEL`; a test fails when there is not exactly one.
    nlohmann::json Dump(const std::string& label) const {
        nlohmann::json found;
        int count = 0;
        for (const auto& j : Json())
            if (j.contains("dump") && j.value("label", "") == label) {
                found = j["dump"];
                ++count;
            }
        EXPECT_EQ(count, 1) << "dumps labelled '" << label << "'";
        return found;
    }
    std::vector<nlohmann::json> Events(const std::string& type) const {
        std::vector<nlohmann::json> events;
        for (const auto& j : Json())
            if (j.value("type", "") == type) events.push_back(j);
        return events;
    }
    // One field of every event of a type, in order: the "cue" of each "sound", say.
    template <class T = std::string>
    std::vector<T> Values(const std::string& type, const std::string& field) const {
        std::vector<T> values;
        for (const auto& event : Events(type))
            values.push_back(event[field].template get<T>());
        return values;
    }
};

// The text of a script in tests/scenes/.
inline std::string Script(const std::string& name) {
    std::ifstream in(std::string(DRUSE_TEST_SCRIPTS) + "/" + name);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(text.empty()) << "no script " << name;
    return text;
}

// How a shell starts the built program: directly, or in a cross build through the emulator.
inline std::string ProgramCommand(const std::string& binary = DRUSE_BINARY) {
    return std::string(DRUSE_PROGRAM_EMULATOR) + " '" + binary + "'";
}

// What a shell command printed on standard output, and its exit status (-1 when it did not
// exit by itself).
struct CommandResult {
    int status = -1;
    std::string output;
};

inline CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        result.output += buffer.data();
    const int raw = ::pclose(pipe);
    if (WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
    return result;
}

class ProgramRunner {
public:
    explicit ProgramRunner(const std::string& name) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("druse-run-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "data");
    }
    ~ProgramRunner() { std::filesystem::remove_all(folder_); }

    std::string DataDir() const { return (folder_ / "data").string(); }
    std::string Folder() const { return folder_.string(); }

    ProgramRun Run(const std::string& script, const std::string& extraArgs = "--events") {
        return RunScript(script, extraArgs, "");
    }

    // Runs the script and ends the program with SIGKILL, as a phone ends an app in the
    // background, as soon as it prints the dump labelled `label`: no quit runs. The script
    // must go on after that dump (a long `wait`), so the kill comes before its end.
    ProgramRun RunUntilKilled(const std::string& script, const std::string& label) {
        return RunScript(script, "--events", label);
    }

private:
    ProgramRun RunScript(const std::string& script, const std::string& extraArgs,
                         const std::string& killAtLabel) {
        const auto scriptPath = folder_ / "script.txt";
        std::ofstream(scriptPath) << script;
        const auto errPath = folder_ / "stderr.txt";
        // The shell says its pid and then becomes the program, so the pid is the program's.
        const std::string command = "echo $$; exec " + ProgramCommand() +
                                    " --headless --seed 1 --data-dir '" + DataDir() +
                                    "' --script '" + scriptPath.string() + "' " + extraArgs +
                                    " 2>'" + errPath.string() + "'";
        ProgramRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        std::string current;
        std::array<char, 4096> buffer{};
        size_t n;
        bool pidLine = true;
        pid_t pid = 0;
        while ((n = ::read(::fileno(pipe), buffer.data(), buffer.size())) > 0) {
            for (size_t i = 0; i < n; ++i) {
                if (buffer[i] != '\n') {
                    current += buffer[i];
                    continue;
                }
                if (pidLine) {
                    pid = static_cast<pid_t>(std::stol(current));
                    pidLine = false;
                } else {
                    if (!killAtLabel.empty() && pid > 0 &&
                        current.find("\"label\":\"" + killAtLabel + "\"") != std::string::npos)
                        ::kill(pid, SIGKILL);
                    run.lines.push_back(current);
                }
                current.clear();
            }
        }
        if (!current.empty()) run.lines.push_back(current);
        const int raw = ::pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream err(errPath);
        run.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return run;
    }

    std::filesystem::path folder_;
};

// Sets an environment variable for its own life and then puts back what was there, so one test
// does not change the programs that later tests start.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace fixtures
