#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fixtures {

// A folder of its own for the running test, directly in the temp folder:
// druse-KIND-PID-TESTNAME. Parameterised test names contain '/', which would otherwise nest
// the folder one level down and leave the outer one behind after clean-up.
inline std::filesystem::path TempFolder(const std::string& kind) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return std::filesystem::temp_directory_path() /
           ("druse-" + kind + "-" + std::to_string(::getpid()) + "-" + name);
}

} // namespace fixtures
