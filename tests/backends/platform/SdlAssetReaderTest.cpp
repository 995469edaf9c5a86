#include "backends/platform/SdlAssetReader.h"
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SdlAssetReaderTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("druse-assets-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "icons" / "folder.svg");
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(SdlAssetReaderTest, ReadsWholeFilesAndNamesWhereAFailedOneWasLookedFor) {
    // Bigger than one read of the stream, with every byte value in it.
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    std::ofstream(folder / "icons" / "big.svg", std::ios::binary) << bytes;
    std::ofstream(folder / "empty.json");
    const backends::SdlAssetReader assets(folder.string());

    EXPECT_EQ(assets.Read("icons/big.svg"), bytes);
    EXPECT_EQ(assets.Read("empty.json"), "");
    // A pipe would block the open for ever: refused as a missing file is.
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0644), 0);
    for (const char* missing : {"icons/none.svg", "icons/folder.svg", "pipe.json"}) {
        std::string error;
        EXPECT_EQ(assets.Read(missing, &error), std::nullopt) << missing;
        EXPECT_EQ(error.rfind("cannot read " + (folder / missing).string() + ": ", 0), 0u) << error;
    }
}

TEST_F(SdlAssetReaderTest, TheProgramsAssetsAreTheOverrideElseTheFolderBesideIt) {
    {
        fixtures::ScopedEnvironment override("DRUSE_ASSET_DIR", folder.string() + "//");
        EXPECT_EQ(backends::SdlAssetReader::ForThisProgram("../share/druse/assets").Folder(),
                  folder.string());
    }
    // The test program's own folder has no assets beside it: the message says where it looked.
    fixtures::ScopedEnvironment unset("DRUSE_ASSET_DIR", "");
    const auto assets = backends::SdlAssetReader::ForThisProgram("../nowhere");
    std::string error;
    EXPECT_FALSE(assets.Read("advertising.json", &error));
    EXPECT_NE(error.find("no asset folder at "), std::string::npos) << error;
    EXPECT_NE(error.find("../nowhere; DRUSE_ASSET_DIR names another"), std::string::npos) << error;
    // The installed layout is relative to the program's own folder.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const auto built = backends::SdlAssetReader::ForThisProgram(
        fs::relative(DRUSE_BUILT_ASSETS, programFolder).string());
    EXPECT_EQ(built.Folder(), fs::path(DRUSE_BUILT_ASSETS).lexically_normal().string());
    EXPECT_TRUE(built.Read("catalogue/elements.json"));
}

} // namespace
