#pragma once

#include "backends/headless/RecordingAudioDevice.h"
#include "backends/headless/SimulatedWallClock.h"
#include "engine/core/EventLog.h"
#include "engine/core/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/TextMeasurer.h"
#include "engine/util/Log.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fixtures {

// A bare scene on the headless platform pieces, with a fresh data folder per test.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = TempFolder("test").string();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        logToken = log.AddListener(
            [this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
        prefs = std::make_unique<engine::PreferenceStore>(dataDir + "/preferences.json", log);
        scene = std::make_unique<engine::Scene>(
            engine::Platform{log, *prefs, audio, clock, events, text, dataDir}, 7);
    }
    void TearDown() override {
        scene.reset();
        prefs.reset();
        std::filesystem::remove_all(dataDir);
    }
    void Frames(int count, double frameTime = 1 / 60.0) {
        for (int i = 0; i < count; ++i)
            scene->RunFrame(frameTime);
    }

    std::string dataDir;
    engine::Log log;
    int logToken = 0;
    std::vector<std::string> logLines;
    engine::EventLog events;
    backends::RecordingAudioDevice audio;
    backends::SimulatedWallClock clock;
    engine::FixedTextMeasurer text;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::unique_ptr<engine::Scene> scene;
};

} // namespace fixtures
