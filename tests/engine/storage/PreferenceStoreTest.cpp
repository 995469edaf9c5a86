#include "engine/storage/PreferenceStore.h"

#include <atomic>
#include <climits>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/storage/files.h"

#include "FileFaults.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PreferenceStore;
using Json = nlohmann::json;

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("druse-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(folder_);
        path_ = (folder_ / "prefs.json").string();
        log_.AddListener(
            [this](LogLevel level, const std::string& line) { lines_.emplace_back(level, line); });
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    Json FileAsJson() const {
        const auto bytes = engine::ReadWholeFile(path_);
        return bytes ? Json::parse(*bytes, nullptr, false) : Json();
    }

    fs::path folder_;
    std::string path_;
    engine::Log log_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveIntoNewInstance) {
    {
        PreferenceStore store(path_, log_);
        store.SetInt("volume", 7);
        store.SetInt("lowest", INT_MIN);
        store.SetInt("highest", INT_MAX);
        store.SetString("name", "Quartz \"Q\" \xc3\xa9");
        store.SetString("empty", "");
        store.SetInt("volume", 8); // a later value replaces the earlier one
    }
    PreferenceStore reopened(path_, log_);
    EXPECT_EQ(reopened.GetInt("volume"), 8);
    EXPECT_EQ(reopened.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(reopened.GetInt("highest"), INT_MAX);
    EXPECT_EQ(reopened.GetString("name"), "Quartz \"Q\" \xc3\xa9");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("empty", "default"), "");
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PreferenceStoreTest, FileHasBothSectionsWithSortedKeys) {
    PreferenceStore store(path_, log_);
    store.SetInt("zeta", 1);
    store.SetInt("alpha", -2);
    store.SetString("mid", "x");

    EXPECT_EQ(FileAsJson(), Json::parse(R"({"ints": {"alpha": -2, "zeta": 1},
                                            "strings": {"mid": "x"}})"));
    const std::string text = *engine::ReadWholeFile(path_);
    EXPECT_LT(text.find("\"alpha\""), text.find("\"zeta\""));
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherKindGiveDefault) {
    PreferenceStore store(path_, log_);
    store.SetInt("count", 3);
    store.SetString("label", "amethyst");

    EXPECT_EQ(store.GetInt("absent", 42), 42);
    EXPECT_EQ(store.GetString("absent", "none"), "none");
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("label", -1), -1);
    EXPECT_FALSE(store.HasKey("absent"));
}

TEST_F(PreferenceStoreTest, KindsReplaceEachOtherAndPersist) {
    PreferenceStore store(path_, log_);
    store.SetInt("both", 5);
    store.SetString("both", "now text");
    EXPECT_EQ(store.GetInt("both", -1), -1);
    EXPECT_EQ(store.GetString("both"), "now text");
    EXPECT_EQ(FileAsJson(), Json::parse(R"({"ints": {}, "strings": {"both": "now text"}})"));

    store.SetInt("both", 9);
    EXPECT_EQ(store.GetString("both", "gone"), "gone");
    EXPECT_EQ(FileAsJson(), Json::parse(R"({"ints": {"both": 9}, "strings": {}})"));

    PreferenceStore reopened(path_, log_);
    EXPECT_EQ(reopened.GetInt("both"), 9);
    EXPECT_EQ(reopened.Entries(), Json::parse(R"({"both": 9})"));
}

TEST_F(PreferenceStoreTest, DeletesPersist) {
    {
        PreferenceStore store(path_, log_);
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        store.SetString("dropText", "x");
        store.DeleteKey("drop");
        store.DeleteKey("dropText");
        store.DeleteKey("never there");
    }
    {
        PreferenceStore store(path_, log_);
        EXPECT_EQ(store.Entries(), Json::parse(R"({"keep": 1})"));
        store.DeleteAll();
    }
    PreferenceStore store(path_, log_);
    EXPECT_EQ(store.Entries(), Json::object());
    EXPECT_EQ(FileAsJson(), Json::parse(R"({"ints": {}, "strings": {}})"));
}

TEST_F(PreferenceStoreTest, EntriesListsEveryKindAsItsJsonType) {
    PreferenceStore store(path_, log_);
    EXPECT_EQ(store.Entries(), Json::object());
    store.SetInt("n", -4);
    store.SetString("s", "4");
    EXPECT_EQ(store.Entries(), Json::parse(R"({"n": -4, "s": "4"})"));
}

TEST_F(PreferenceStoreTest, MissingFileIsEmptyAndQuiet) {
    PreferenceStore store(path_, log_);
    EXPECT_EQ(store.Entries(), Json::object());
    EXPECT_FALSE(engine::FileExists(path_));
    EXPECT_FALSE(engine::FileExists(path_ + ".damaged"));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideAndStoreStartsEmpty) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", std::string("\x89PNG\0\x01 not json", 15)},
        {"empty file", ""},
        {"cut short", R"({"ints": {"a": 1)"},
        {"array", R"([{"ints": {"a": 1}}])"},
        {"number", "17"},
        {"section not an object", R"({"ints": [1, 2]})"},
        {"unknown section", R"({"ints": {"a": 1}, "floats": {}})"},
        {"string in ints", R"({"ints": {"a": "1"}})"},
        {"number in strings", R"({"strings": {"a": 1}})"},
        {"fraction in ints", R"({"ints": {"a": 1.5}})"},
        {"int beyond 32 bits", R"({"ints": {"a": 2147483648}})"},
        {"int below 32 bits", R"({"ints": {"a": -2147483649}})"},
        {"bool in ints", R"({"ints": {"a": true}})"},
        {"key of both kinds", R"({"ints": {"a": 1}, "strings": {"a": "x"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines_.clear();
        std::error_code ec;
        fs::remove(path_ + ".damaged", ec);
        ASSERT_TRUE(engine::WriteFileAtomically(path_, c.bytes));

        PreferenceStore store(path_, log_);
        EXPECT_EQ(store.Entries(), Json::object());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(engine::ReadWholeFile(path_ + ".damaged"), c.bytes);
        EXPECT_EQ(engine::ReadWholeFile(path_), c.bytes);
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_EQ(lines_[0].first, LogLevel::Warning);
        EXPECT_NE(lines_[0].second.find(path_), std::string::npos) << lines_[0].second;
    }
}

TEST_F(PreferenceStoreTest, ValidEdgeFilesLoadWithoutComplaint) {
    const struct {
        const char* name;
        const char* bytes;
        Json entries;
    } cases[] = {
        {"empty object", "{}", Json::object()},
        {"one section", R"({"strings": {"k": "v"}})", {{"k", "v"}}},
        {"32-bit limits",
         R"({"ints": {"hi": 2147483647, "lo": -2147483648}})",
         {{"hi", INT_MAX}, {"lo", INT_MIN}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::WriteFileAtomically(path_, c.bytes));
        PreferenceStore store(path_, log_);
        EXPECT_EQ(store.Entries(), c.entries);
    }
    EXPECT_TRUE(lines_.empty());
    EXPECT_FALSE(engine::FileExists(path_ + ".damaged"));
}

TEST_F(PreferenceStoreTest, ResetAfterDamageRewritesFile) {
    ASSERT_TRUE(engine::WriteFileAtomically(path_, "not json"));
    PreferenceStore store(path_, log_);
    // Nothing changes in memory, yet the damaged file must not outlive a reset.
    store.DeleteAll();
    EXPECT_EQ(FileAsJson(), Json::parse(R"({"ints": {}, "strings": {}})"));

    lines_.clear();
    PreferenceStore reopened(path_, log_);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PreferenceStoreTest, FailedWriteLogsErrorKeepsValueAndRetries) {
    const std::string lostFolder = (folder_ / "later").string();
    path_ = lostFolder + "/prefs.json";
    PreferenceStore store(path_, log_);
    store.SetInt("volume", 3);
    EXPECT_EQ(store.GetInt("volume"), 3);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].first, LogLevel::Error);
    EXPECT_NE(lines_[0].second.find(path_), std::string::npos) << lines_[0].second;

    // Setting the same value again is the only chance to get the file written.
    ASSERT_TRUE(engine::EnsureDirectory(lostFolder));
    store.SetInt("volume", 3);
    EXPECT_EQ(FileAsJson(), Json::parse(R"({"ints": {"volume": 3}, "strings": {}})"));
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(PreferenceStoreTest, BadUtf8IsSavedWithoutThrowing) {
    PreferenceStore store(path_, log_);
    EXPECT_NO_THROW(store.SetString("name", "ab\xff"));
    EXPECT_EQ(store.GetString("name"), "ab\xff");
    EXPECT_TRUE(FileAsJson().is_object());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    const std::vector<std::string> kinds = fixtures::UnusableKinds();
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fixtures::MakeUnusable(kind, path_, R"({"ints": {"adsAmount": 30000}})");
        const auto before = fs::symlink_status(path_);
        lines_.clear();
        {
            fixtures::PermissionBitsApply asAPlayer;
            PreferenceStore store(path_, log_); // a pipe here must not hold the start up
            EXPECT_FALSE(store.WritingOn());
            EXPECT_FALSE(store.Problem().empty());
            store.SetInt("MusicMuted", 1);
            EXPECT_EQ(store.GetInt("MusicMuted"), 1) << "the run goes on with what it sets";
            store.DeleteAll();
        }
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].second.find("cannot be read"), std::string::npos) << lines_[0].second;
        const auto after = fs::symlink_status(path_);
        EXPECT_EQ(after.type(), before.type());
        EXPECT_EQ(after.permissions(), before.permissions());
        EXPECT_FALSE(fs::exists(path_ + ".damaged"));
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileWhoseCopyDoesNotFitIsNeverWrittenOver) {
    const std::string damaged = "{\"ints\": [" + std::string(3000, ' ') + "]}";
    ASSERT_TRUE(engine::WriteFileAtomically(path_, damaged));
    {
        fixtures::FileSizeLimit nearlyFull(1000);
        PreferenceStore store(path_, log_);
        EXPECT_FALSE(store.WritingOn());
        store.SetInt("MusicMuted", 1);
        store.DeleteAll();
    }
    EXPECT_EQ(engine::ReadWholeFile(path_), damaged);
    EXPECT_FALSE(fs::exists(path_ + ".damaged"));
}

TEST_F(PreferenceStoreTest, ABatchWritesItsChangesOnceAtItsEnd) {
    PreferenceStore store(path_, log_);
    {
        PreferenceStore::Batch outer(store);
        store.SetInt("a", 1);
        {
            PreferenceStore::Batch inner(store);
            store.SetString("b", "x");
        }
        store.DeleteKey("c");
        EXPECT_FALSE(fs::exists(path_)) << "nothing is written while a batch is open";
        EXPECT_EQ(store.GetInt("a"), 1);
    }
    EXPECT_EQ(FileAsJson(), Json::parse(R"({"ints": {"a": 1}, "strings": {"b": "x"}})"));
    const auto written = fs::last_write_time(path_);
    { PreferenceStore::Batch unchanged(store); }
    EXPECT_EQ(fs::last_write_time(path_), written) << "an empty batch writes nothing";
}

} // namespace
