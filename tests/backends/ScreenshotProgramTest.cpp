/*
 * Runs the real program, headless or in an offscreen window, and checks the pictures it saves, the
 * exit status and the messages on standard error. The fixture gives each test an emptied folder
 * that holds the data folder, the script and the captured errors. Tests write a script with
 * Script, pass its path to Run and read saved pictures back with Pixels. The script file and the
 * error file have fixed names, so each holds only what was last written to it.
 */
#include "FileFaults.h"
#include "ProgramRunner.h"
#include "TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Result {
    // Stays -1 when the program did not exit by itself, for instance when a signal ended it.
    int status = -1;
    std::string errors;
};

// The real program on a fresh data folder; stdout is dropped, stderr kept.
class ScreenshotProgramTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fixtures::TempFolder("shots");
        // Clears what a run that never reached TearDown may have left.
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    void TearDown() override { fs::remove_all(folder); }

    Result Run(const std::string& args, const std::string& environment = "",
               const std::string& binary = DRUSE_BINARY) {
        // The shell's `2>` empties this file at each run, so the errors returned belong to this
        // run alone.
        const fs::path errors = folder / "stderr.txt";
        // No audio device is wanted, and SDL's dummy driver keeps the sound library quiet.
        const std::string command = "SDL_AUDIODRIVER=dummy " + environment + " " +
                                    fixtures::ProgramCommand(binary) + " --seed 1 --data-dir '" +
                                    (folder / "data").string() + "' " + args + " >/dev/null 2>'" +
                                    errors.string() + "'";
        Result result;
        const int raw = std::system(command.c_str());
        // `system` gives a wait status and not the exit code, which has to be taken out of it.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(errors);
        result.errors.assign(std::istreambuf_iterator<char>(in), {});
        return result;
    }
    std::string Script(const std::string& text) {
        // Each call overwrites the same file, so a script has to be run before the next one is
        // written.
        const fs::path path = folder / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }
    // The picture's pixels as RGB bytes; empty when it cannot be read.
    static std::string Pixels(const fs::path& png, int& width, int& height) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (!loaded) return "";
        // Converting to three bytes a pixel drops any alpha and makes pictures comparable whatever
        // format the PNG was loaded in.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        width = rgb->w, height = rgb->h;
        std::string bytes;
        // Rows are copied one by one because a surface may pad them: a row of 5 pixels needs 15
        // bytes but can take up 16. Padding in the result could make equal pictures differ.
        for (int y = 0; y < rgb->h; ++y)
            bytes.append(static_cast<const char*>(rgb->pixels) + y * rgb->pitch,
                         static_cast<size_t>(rgb->w) * 3);
        SDL_FreeSurface(rgb);
        return bytes;
    }

    fs::path folder;
};

TEST_F(ScreenshotProgramTest, AFreshStartGivesTheSamePictureOfTheScreenSizeTwice) {
    struct Case {
        std::string size;
        int width, height;
    };
    const Case cases[] = {{"", 720, 1280}, {"--size 600x1300", 600, 1300}};
    for (const Case& c : cases) {
        std::string pictures[2];
        for (int run = 0; run < 2; ++run) {
            // Without this the second run would find the save of the first and might draw another
            // screen.
            fs::remove_all(folder / "data"); // each run a fresh start
            const fs::path png = folder / ("shot" + std::to_string(run) + ".png");
            const Result result =
                Run("--headless " + c.size + " --screenshot '" + png.string() + "'");
            ASSERT_EQ(result.status, 0) << result.errors;
            int width = 0, height = 0;
            pictures[run] = Pixels(png, width, height);
            ASSERT_FALSE(pictures[run].empty()) << png;
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
        }
        // EXPECT_EQ would print both strings on a failure, and at 720 by 1280 each holds 2,764,800
        // bytes.
        EXPECT_TRUE(pictures[0] == pictures[1]) << "the pictures of two runs differ";
    }
}

TEST_F(ScreenshotProgramTest, TheScriptCommandSavesPicturesAndReportsWhatGoesWrong) {
    // The name with a blank has to be quoted in the script, while the plain one goes without
    // quotes. The second command is also indented, which must not matter.
    const fs::path spaced = folder / "with blank.png", plain = folder / "b.png";
    Result result = Run("--headless --script '" +
                        Script("frames 2\nscreenshot \"" + spaced.string() +
                               "\"\nframes 1\n"
                               "   screenshot " +
                               plain.string() + "\n") +
                        "'");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(fs::file_size(spaced) > 0 && fs::file_size(plain) > 0);

    struct Case {
        std::string script;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"screenshot\n", 2, "script line 1: screenshot expects one file name"},
        {"screenshot a.png b.png\n", 2, "script line 1: screenshot expects one file name"},
        {"frames 1\nscreenshot " + (folder / "missing/x.png").string() + "\n", 3,
         "script line 2: cannot save the screenshot " + (folder / "missing/x.png").string()},
    };
    for (const Case& c : cases) {
        result = Run("--headless --script '" + Script(c.script) + "'");
        EXPECT_EQ(result.status, c.status) << c.script;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

TEST_F(ScreenshotProgramTest, AMissingFontStopsStartUpNamingWhereItLooked) {
    // A copy of the program with no assets beside it, and a copy of the assets without fonts.
    fs::create_directories(folder / "bin");
    const fs::path copy = folder / "bin" / "druse";
    // Assets are also looked for relative to the program, so it is run from a folder that has none
    // beside it.
    fs::copy_file(DRUSE_BINARY, copy);
    const fs::path noFonts = folder / "nofonts";
    fs::copy(DRUSE_BUILT_ASSETS, noFonts, fs::copy_options::recursive);
    fs::remove_all(noFonts / "fonts");
    const std::string shot = " --screenshot '" + (folder / "a.png").string() + "'";
    const std::string fontMissing = "cannot find the font DejaVu Sans: cannot read " +
                                    (noFonts / "fonts" / "DejaVuSans.ttf").string();
    const std::string useNoFonts = "DRUSE_ASSET_DIR='" + noFonts.string() + "'";
    struct Case {
        std::string args, environment;
        bool starts;
        std::string message;
    };
    // The rows without a start must name the exact path tried: the font file inside the asset
    // folder, or both folders looked for relative to the program. The last row shows that a
    // missing font matters only once something is to be drawn.
    const Case cases[] = {
        {"--headless" + shot, useNoFonts, false, fontMissing},
        {"--script '" + Script("quit\n") + "'", "SDL_VIDEODRIVER=offscreen " + useNoFonts, false,
         fontMissing}, // the window too
        {"--headless" + shot, "DRUSE_ASSET_DIR=", false,
         "no asset folder at " + (folder / "bin" / "assets").string() + " or " +
             (folder / "bin").string() + "/../share/druse/assets"},
        {"--headless" + shot, std::string("DRUSE_ASSET_DIR='") + DRUSE_BUILT_ASSETS + "'", true,
         ""},
        {"--headless", useNoFonts, true, ""}, // no pictures, no fonts needed
    };
    for (const Case& c : cases) {
        const Result result = Run(c.args, c.environment, copy.string());
        if (c.starts) {
            EXPECT_EQ(result.status, 0) << c.args << ": " << result.errors;
            // A run that starts has no message to look for.
            continue;
        }
        EXPECT_NE(result.status, 0) << c.args;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

TEST_F(ScreenshotProgramTest, AScriptDrivesTheWindowAndItsPicturesKeepTheScreenShape) {
    // One picture is taken by the script in the middle of the run, the other is asked for on the
    // command line; both must have the shape of the screen.
    const fs::path during = folder / "during.png", after = folder / "after.png";
    const Result result = Run(
        "--script '" + Script("frames 3\nscreenshot " + during.string() + "\nclock 60\nquit\n") +
            "' --screenshot '" + after.string() + "'",
        // SDL's own software renderer: GL drivers leak on their own under the sanitizers.
        "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0");
    ASSERT_EQ(result.status, 0) << result.errors;
    for (const fs::path& png : {during, after}) {
        int width = 0, height = 0;
        EXPECT_FALSE(Pixels(png, width, height).empty()) << png;
        // The window may have been shrunk to fit the display, never reshaped.
        EXPECT_NEAR(static_cast<double>(width) / height, 720.0 / 1280.0, 0.01) << png;
    }
}

TEST_F(ScreenshotProgramTest, APathHoldingSomethingElseThanAFileIsNeverReplaced) {
    const fs::path target = folder / "kept.txt";
    std::ofstream(target) << "the player's own file";
    for (const char* kind : {"pipe", "device", "link to a file", "folder"}) {
        SCOPED_TRACE(kind);
        const fs::path path = folder / "shot.png";
        // All kinds use the same path, so the entry of the last round has to go first. Removing a
        // link this way leaves its target alone.
        fs::remove_all(path);
        if (std::string(kind) == "link to a file")
            fs::create_symlink(target, path);
        else
            fixtures::MakeNonFile(kind, path.string());
        // The type is taken without following links; otherwise a link replaced by an ordinary file
        // would look unchanged.
        const auto before = fs::symlink_status(path).type();
        // The script command and the command line option are both tried, against the same entry,
        // so the first must leave it in place for the second.
        for (const std::string& how :
             {"--script '" + Script("frames 1\nscreenshot " + path.string() + "\n") + "'",
              "--screenshot '" + path.string() + "'"}) {
            SCOPED_TRACE(how);
            const Result result = Run("--headless " + how);
            EXPECT_NE(result.status, 0);
            EXPECT_NE(result.errors.find("will not replace " + path.string()), std::string::npos)
                << result.errors;
            EXPECT_EQ(fs::symlink_status(path).type(), before);
        }
    }
    // Shows that nothing was written through the link, which a check of the link's own type could
    // not tell.
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own file");
}

} // namespace
