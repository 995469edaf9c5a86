/*
 * Installs the build under a temporary prefix, starts the installed program from another folder
 * and judges it by exit status, screenshot and standard error.
 */
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

int Status(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// What `cmake --install` puts under a prefix is a whole game: started from an unrelated working
// folder, with no override naming its assets, it loads its catalogue, icons and fonts and draws.
TEST(InstallTest, TheInstalledGameStartsFromAnyWorkingFolder) {
    // The process id keeps test runs going on at once apart, and clearing the folder first drops
    // what an earlier process with the same id left.
    const fs::path root =
        fs::temp_directory_path() / ("druse-install-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "elsewhere");
    const fs::path prefix = root / "prefix";
    ASSERT_EQ(Status("'" DRUSE_CMAKE "' --install '" DRUSE_BUILD_DIR "' --prefix '" +
                     prefix.string() + "' >/dev/null"),
              0);
    ASSERT_TRUE(fs::exists(prefix / "share/druse/assets/fonts/DejaVuSans-LICENSE"));

    const fs::path shot = root / "shot.png", errors = root / "stderr.txt";
    // `env -u` takes away an inherited DRUSE_ASSET_DIR, which could hide that the installed assets
    // are not found. The paths passed are absolute because the `cd` comes first.
    const int status = Status("cd '" + (root / "elsewhere").string() +
                              "' && env -u DRUSE_ASSET_DIR SDL_AUDIODRIVER=dummy " +
                              fixtures::ProgramCommand((prefix / "bin/druse").string()) +
                              " --headless --data-dir '" + (root / "data").string() +
                              "' --screenshot '" + shot.string() + "' 2>'" + errors.string() + "'");
    std::ifstream in(errors);
    const std::string said((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(status, 0) << said;
    EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 0);
    // A zero status is not enough: a line on standard error saying something is missing fails the
    // test too.
    EXPECT_EQ(said.find("missing"), std::string::npos) << said;
    fs::remove_all(root);
}

} // namespace
