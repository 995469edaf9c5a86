#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

class TempFolderTest : public ::testing::TestWithParam<int> {};

TEST_P(TempFolderTest, SitsDirectlyInTheTempFolder) {
    const std::filesystem::path folder = fixtures::TempFolder("kind");
    EXPECT_EQ(folder.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_NE(folder.filename().string().find("SitsDirectlyInTheTempFolder-"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, TempFolderTest, ::testing::Values(1, 2));

} // namespace
