#include "engine/storage/FolderLock.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Result = engine::FolderLock::Result;

TEST(FolderLockTest, OneHolderAtATimeAndTheHoldEndsWithIt) {
    const fs::path folder =
        fs::temp_directory_path() / ("druse-lock-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        engine::FolderLock first;
        ASSERT_EQ(first.Take(folder.string()), Result::Held);
        engine::FolderLock second;
        EXPECT_EQ(second.Take(folder.string()), Result::HeldElsewhere);
        EXPECT_FALSE(second.Held());
        first.Release();
        EXPECT_EQ(second.Take(folder.string()), Result::Held);
    }
    engine::FolderLock afterwards;
    EXPECT_EQ(afterwards.Take(folder.string()), Result::Held);
    afterwards.Release();

    std::string error;
    engine::FolderLock nowhere;
    EXPECT_EQ(nowhere.Take((folder / "missing").string(), &error), Result::Failed);
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    fs::remove_all(folder);
}

} // namespace
