/*
 * Checks that offline achievements and the sign-in choice survive restarts through a profile on
 * disk, and that a profile the client cannot use is not lost. Each test drives one client through
 * repeated starts on the same folder, with a simulated clock and a log whose lines are captured.
 * What a later start reports must therefore have come from the profile, except for a scripted
 * sign-in result, which is set before a start and holds through it. Tests that need a bad profile
 * put it in place before the first start.
 */
#include "services/gameservices/OfflineGameServices.h"
#include "backends/headless/SimulatedWallClock.h"
#include "engine/storage/files.h"
#include "engine/util/Log.h"

#include "FileFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using services::OfflineGameServices;

class OfflineGameServicesTest : public testing::Test {
protected:
    void SetUp() override {
        // The TempFolder object is gone after this statement; only its path is kept, so the
        // fixture creates and removes the folder itself.
        dataDir = fixtures::TempFolder("services").string();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        log.AddListener(
            [this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // A new scene on the same folder: the client forgets what it held and reads the profile.
    void Start() {
        // Detaching comes first even on the first start, when nothing is attached yet.
        client.Detach(nullptr);
        client.Attach(dataDir, log, clock, {{"first", "First", "One"}, {"second", "Second", "Two"}},
                      nullptr);
        client.Authenticate([this](bool success) { answers.push_back(success); });
    }
    // The callback writes to a local by reference, so this relies on the client answering before
    // ReportProgress returns. No answer counts as false.
    bool Report(const std::string& id) {
        bool result = false;
        client.ReportProgress(id, 100.0, [&](bool success) { result = success; });
        return result;
    }

    std::string dataDir;
    engine::Log log;
    std::vector<std::string> lines;
    backends::SimulatedWallClock clock{engine::LocalDateTime::FromLocalTicks(
        // 2024-03-05 12:00, local time
        638'452'368'000'000'000)};
    // Declared after the log and clock it is handed, so it is destroyed before them.
    OfflineGameServices client;
    std::vector<bool> answers;
};

TEST_F(OfflineGameServicesTest, CompletedAchievementsStayInTheProfileWithTheirDay) {
    Start();
    ASSERT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_TRUE(Report("second"));
    EXPECT_FALSE(Report("unknown")); // the platform knows only its own identifiers
    // Three days in seconds: a second report that replaced the date would give 2024-03-08.
    clock.Advance(86400 * 3);
    EXPECT_TRUE(Report("second")); // again, later: the first day stays

    Start();
    EXPECT_EQ(client.UnlockedIds(), (std::vector<std::string>{"second"}));
    const auto entries = client.Entries();
    ASSERT_EQ(entries.size(), 2u);
    // Entries follow the order given to Attach and include locked ones.
    EXPECT_FALSE(entries[0].unlocked);
    EXPECT_TRUE(entries[1].unlocked);
    EXPECT_EQ(entries[1].unlockedOn, "2024-03-05");
}

TEST_F(OfflineGameServicesTest, SignedOutOrScriptedToFailNothingIsRecorded) {
    client.ScriptSignIn(false);
    Start();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(client.Authenticated());
    EXPECT_FALSE(Report("first"));
    // Dropping the script lets the next start sign in, so a scripted failure must not be stored as
    // the player's choice.
    client.ScriptSignIn(std::nullopt);

    Start();
    EXPECT_TRUE(client.Authenticated());
    client.SignOut(); // the player's switch holds for later starts
    EXPECT_FALSE(client.Authenticated());
    EXPECT_FALSE(Report("first"));
    Start();
    EXPECT_FALSE(client.Authenticated());
    client.SignInFromOffer();
    EXPECT_TRUE(client.Authenticated());
    Start();
    EXPECT_TRUE(client.Authenticated());
    EXPECT_TRUE(client.UnlockedIds().empty());
}

TEST_F(OfflineGameServicesTest, ADamagedProfileIsKeptAsideAndTheClientStartsFresh) {
    const std::string path = dataDir + OfflineGameServices::kProfileFile;
    // Well-formed JSON with a string where a boolean belongs, so parsing alone does not reveal the
    // damage.
    ASSERT_TRUE(engine::WriteFileAtomically(path, R"({"servicesOn": "yes"})"));
    Start();
    EXPECT_TRUE(client.Authenticated());
    EXPECT_TRUE(engine::FileExists(path + ".damaged"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("is damaged"), std::string::npos);
    EXPECT_TRUE(Report("first"));
    Start();
    EXPECT_EQ(client.UnlockedIds(), (std::vector<std::string>{"first"}));
}

TEST_F(OfflineGameServicesTest, AProfileThatCannotBeReadIsNeverWrittenOver) {
    const std::string path = dataDir + OfflineGameServices::kProfileFile;
    const std::vector<std::string> kinds = fixtures::UnusableKinds();
    const std::string earned = R"({"servicesOn": true, "unlocked": {"first": 1}})";
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        fixtures::MakeUnusable(kind, path, earned);
        // symlink_status describes the path itself, so a link swapped for a regular file would
        // show.
        const auto before = std::filesystem::symlink_status(path);
        {
            fixtures::PermissionBitsApply asAPlayer;
            Start(); // a pipe here must not hold the start up
            EXPECT_FALSE(client.ProfileProblem().empty());
            // Progress still counts for the session although it cannot be saved; this and the
            // sign-out each give the client a reason to write.
            EXPECT_TRUE(Report("second"));
            client.SignOut();
        }
        const auto after = std::filesystem::symlink_status(path);
        EXPECT_EQ(after.type(), before.type());
        EXPECT_EQ(after.permissions(), before.permissions());
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    }
}

TEST_F(OfflineGameServicesTest, ADamagedProfileWhoseCopyDoesNotFitIsNeverWrittenOver) {
    const std::string path = dataDir + OfflineGameServices::kProfileFile;
    // 3030 bytes in all, so a copy cannot fit under the limit of 1000 below, while a small fresh
    // profile could and would replace the original.
    const std::string damaged =
        "{\"unlocked\": 7, \"padding\": \"" + std::string(3000, 'x') + "\"}";
    ASSERT_TRUE(engine::WriteFileAtomically(path, damaged));
    {
        fixtures::FileSizeLimit nearlyFull(1000);
        Start();
        EXPECT_TRUE(Report("first"));
    }
    EXPECT_FALSE(client.ProfileProblem().empty());
    EXPECT_EQ(engine::ReadWholeFile(path), damaged);
}

} // namespace
