#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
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
        const auto scriptPath = folder_ / "script.txt";
        std::ofstream(scriptPath) << script;
        const auto errPath = folder_ / "stderr.txt";
        const std::string command = ProgramCommand() + " --headless --seed 1 --data-dir '" +
                                    DataDir() + "' --script '" + scriptPath.string() + "' " +
                                    extraArgs + " 2>'" + errPath.string() + "'";
        ProgramRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        std::string current;
        std::array<char, 4096> buffer{};
        size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            for (size_t i = 0; i < n; ++i) {
                if (buffer[i] == '\n') {
                    run.lines.push_back(current);
                    current.clear();
                } else {
                    current += buffer[i];
                }
            }
        }
        if (!current.empty()) run.lines.push_back(current);
        const int raw = ::pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream err(errPath);
        run.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return run;
    }

private:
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
