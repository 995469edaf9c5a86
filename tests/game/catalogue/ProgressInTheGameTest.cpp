#include "ProgramRunner.h"
#include "engine/storage/BinaryMessageWriter.h"
#include "engine/storage/files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

nlohmann::json CatalogueFile(const std::string& name) {
    std::ifstream in(std::string(DRUSE_SOURCE_ASSETS) + "/catalogue/" + name);
    return nlohmann::json::parse(in);
}

std::string Id(const nlohmann::json& file, size_t index) {
    return file["items"][index]["id"].get<std::string>();
}

TEST(ProgressInTheGameTest, TheGameRestoresTheSavedProgressAtEveryStart) {
    fixtures::ProgramRunner runner("progress");
    const auto elements = CatalogueFile("elements.json");
    const auto minerals = CatalogueFile("minerals.json");
    const auto extras = CatalogueFile("extra_elements.json");

    // First start: a fresh record is written.
    auto run = runner.Run("frames 1\ndump first-start\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string path = runner.DataDir() + "/progress.sav";
    const auto saves = run.Events("save");
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves[0]["path"], path);
    EXPECT_EQ(saves[0]["size"], 9 * 53 + 5 * 54);
    EXPECT_EQ(engine::ReadWholeFile(path).value_or("").size(), 9 * 53 + 5 * 54u);
    auto dump = run.Dump("first-start");
    EXPECT_EQ(dump["savePath"], path);
    EXPECT_EQ(dump["unlockedMinerals"], nlohmann::json::array());
    // The starting elements, then the extra elements every player gets at start.
    nlohmann::json starting = nlohmann::json::array();
    for (size_t i = 0; i < 5; ++i)
        starting.push_back(Id(elements, i));
    nlohmann::json withExtras = starting;
    for (size_t i = 0; i < 5; ++i)
        withExtras.push_back(Id(extras, i));
    EXPECT_EQ(dump["unlockedElements"], withExtras);

    // A record with two discoveries and the first gift, as the game writes it.
    engine::BinaryMessageWriter writer;
    writer.WriteBoolean(true);
    writer.WriteInt32(9);
    for (int gift = 0; gift < 8; ++gift)
        writer.WriteBoolean(gift == 0);
    writer.WriteInt32(1);
    writer.WriteInt32(9);
    writer.WriteInt32(2);
    writer.WriteInt32(7);
    writer.WriteInt32(2);
    writer.WriteInt32(5);
    for (int32_t index = 5; index < 10; ++index)
        writer.WriteInt32(index);
    ASSERT_TRUE(engine::WriteFileAtomically(path, writer.Bytes()));

    run = runner.Run("frames 1\ndump restored\nrestart\nframes 1\ndump restarted\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    nlohmann::json unlocked = starting;
    for (size_t i = 5; i < 10; ++i)
        unlocked.push_back(Id(elements, i));
    for (size_t i = 0; i < 5; ++i)
        unlocked.push_back(Id(extras, i));
    for (const char* label : {"restored", "restarted"}) {
        const auto restored = run.Dump(label);
        EXPECT_EQ(restored["unlockedMinerals"],
                  nlohmann::json::array({Id(minerals, 7), Id(minerals, 2)}));
        EXPECT_EQ(restored["unlockedElements"], unlocked) << label;
    }
    EXPECT_EQ(engine::ReadWholeFile(path), writer.Bytes())
        << "restoring and re-saving keep the record as it was";
}

TEST(ProgressInTheGameTest, ABrokenCatalogueStopsTheGameWithItsMessage) {
    fixtures::ProgramRunner runner("broken-catalogue");
    const std::filesystem::path assets = std::filesystem::path(runner.Folder()) / "assets";
    std::filesystem::create_directories(assets);
    std::filesystem::copy(std::string(DRUSE_SOURCE_ASSETS) + "/catalogue", assets / "catalogue");
    auto minerals = CatalogueFile("minerals.json");
    minerals["items"][3].erase("luster");
    std::ofstream(assets / "catalogue" / "minerals.json") << minerals.dump();

    const auto run = [&] {
        fixtures::ScopedEnvironment brokenAssets("DRUSE_ASSET_DIR", assets.string());
        return runner.Run("frames 1\n", "");
    }();
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("minerals.json: record 3 (\"" + Id(minerals, 3) +
                              "\"): field \"luster\": missing"),
              std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(runner.DataDir() + "/progress.sav"));
}

} // namespace
