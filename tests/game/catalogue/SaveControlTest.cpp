#include "game/catalogue/SaveControl.h"

#include "SceneFixture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int v : values)
        bytes.push_back(static_cast<char>(v));
    return bytes;
}

std::string LittleEndian(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    return Bytes({static_cast<int>(bits & 0xff), static_cast<int>((bits >> 8) & 0xff),
                  static_cast<int>((bits >> 16) & 0xff), static_cast<int>(bits >> 24)});
}

// One message as the format lays out a boxed primitive: header, system class with its one
// member "m_value", the value, message end.
std::string Boxed(const std::string& className, int primitiveType, const std::string& value) {
    return Bytes({0x00}) + LittleEndian(1) + LittleEndian(-1) + LittleEndian(1) + LittleEndian(0) +
           Bytes({0x04}) + LittleEndian(1) + static_cast<char>(className.size()) + className +
           LittleEndian(1) + Bytes({0x07}) + "m_value" + Bytes({0x00, primitiveType}) + value +
           Bytes({0x0b});
}
std::string Bool(bool value) { return Boxed("System.Boolean", 0x01, Bytes({value ? 1 : 0})); }
std::string Int(int32_t value) { return Boxed("System.Int32", 0x08, LittleEndian(value)); }

struct Progress {
    bool tutorialEnd = false;
    int32_t nextQuantity = 4;
    std::vector<bool> gifts = std::vector<bool>(8, false);
    int32_t giftTaken = 0;
    int32_t nextObtained = 4;
    std::vector<int32_t> minerals;
    std::vector<int32_t> elements;
};

// The file a record should produce, in the file's own order.
std::string FileOf(const Progress& p) {
    std::string file = Bool(p.tutorialEnd) + Int(p.nextQuantity);
    for (const bool gift : p.gifts)
        file += Bool(gift);
    file += Int(p.giftTaken) + Int(p.nextObtained) + Int(static_cast<int32_t>(p.minerals.size()));
    for (const int32_t index : p.minerals)
        file += Int(index);
    file += Int(static_cast<int32_t>(p.elements.size()));
    for (const int32_t index : p.elements)
        file += Int(index);
    return file;
}

class SaveControlTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        elements.ItemList.resize(45);
        for (size_t i = 0; i < elements.ItemList.size(); ++i)
            elements.ItemList[i].name = "e" + std::to_string(i);
        minerals.ItemList.resize(10);
        for (size_t i = 0; i < minerals.ItemList.size(); ++i)
            minerals.ItemList[i].name = "m" + std::to_string(i);
        ResetLists();

        engine::SceneObject& manager = scene->CreateObject("GameManager");
        save = &manager.AddComponent<game::SaveControl>();
        save->savePath = "/progress.sav";
        save->elementUnlockList = &unlockedElements;
        save->elementDataBase = &elements;
        save->mineralUnlockList = &unlockedMinerals;
        save->mineralDataBase = &minerals;
        scene->Load();
        events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
            if (type == "save") saveEvents.push_back(fields);
        });
    }

    void ResetLists() {
        unlockedElements.listSO.clear();
        for (size_t i = 0; i < 5; ++i)
            unlockedElements.listSO.push_back(&elements.ItemList[i]);
        unlockedMinerals.listSO.clear();
    }

    // What the element list does at every start before the record is loaded.
    void StartGame() {
        save->mineralListNumerical.clear();
        unlockedMinerals.ResetProcessForMinerals();
        save->elementListNumerical.clear();
        unlockedElements.ResetProcessForElements();
        save->Load();
    }

    std::string Path() const { return dataDir + "/progress.sav"; }
    std::string FileBytes() const { return engine::ReadWholeFile(Path()).value_or("<missing>"); }
    void WriteSaveFile(const std::string& bytes) const {
        ASSERT_TRUE(engine::WriteFileAtomically(Path(), bytes));
    }

    std::vector<std::string> Names(const game::UnlockedItemList& list) const {
        std::vector<std::string> names;
        for (const game::Item* item : list.listSO)
            names.push_back(item->name);
        return names;
    }
    std::vector<std::string> StartingElementsAnd(std::initializer_list<int> gifted) const {
        std::vector<std::string> names{"e0", "e1", "e2", "e3", "e4"};
        for (const int i : gifted)
            names.push_back("e" + std::to_string(i));
        return names;
    }

    void ExpectFreshGame() {
        EXPECT_FALSE(save->isTutorialEnd);
        EXPECT_EQ(save->nextQuantity_Save, 4);
        EXPECT_EQ(save->giftTakenQuantity_Save, 0);
        EXPECT_EQ(save->nextQuantityObtained_Save, 4);
        EXPECT_FALSE(save->firstGiftGiven_Save || save->eightyGiftGiven_Save);
        EXPECT_TRUE(save->mineralListNumerical.empty());
        EXPECT_TRUE(save->elementListNumerical.empty());
        EXPECT_EQ(Names(unlockedElements), StartingElementsAnd({}));
        EXPECT_TRUE(unlockedMinerals.listSO.empty());
        EXPECT_FALSE(prefs->HasKey("MusicMuted")) << "a fresh game clears the preferences";
        EXPECT_EQ(FileBytes(), FileOf({})) << "a fresh game writes its file at once";
    }

    bool LogHas(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    game::ItemDataBase elements;
    game::ItemDataBase minerals;
    game::UnlockedItemList unlockedElements;
    game::UnlockedItemList unlockedMinerals;
    game::SaveControl* save = nullptr;
    std::vector<nlohmann::json> saveEvents;
};

TEST_F(SaveControlTest, AFirstStartWritesAFreshRecordOfFourteenMessages) {
    prefs->SetInt("MusicMuted", 1);
    StartGame();
    ExpectFreshGame();
    EXPECT_EQ(FileBytes().size(), 9 * 53u + 5 * 54u);
    ASSERT_EQ(saveEvents.size(), 1u);
    EXPECT_EQ(saveEvents[0]["path"], Path());
    EXPECT_EQ(saveEvents[0]["size"], FileBytes().size());

    save->Save();
    EXPECT_EQ(FileBytes(), FileOf({})) << "saving again writes the same bytes";
    EXPECT_EQ(saveEvents.size(), 2u);
}

TEST_F(SaveControlTest, DiscoveriesAndAGiftSurviveARestartOfTheGame) {
    StartGame();
    save->mineralListNumerical = {7, 2};
    save->elementListNumerical = {5, 6, 7, 8, 9};
    save->firstGiftGiven_Save = true;
    save->giftTakenQuantity_Save = 1;
    save->nextQuantity_Save = 9;
    save->nextQuantityObtained_Save = 9;
    save->Save();
    Progress expected;
    expected.nextQuantity = 9;
    expected.gifts[0] = true;
    expected.giftTaken = 1;
    expected.nextObtained = 9;
    expected.minerals = {7, 2};
    expected.elements = {5, 6, 7, 8, 9};
    ASSERT_EQ(FileBytes(), FileOf(expected));

    // The next start: the caller resets everything, then the record comes back from the file.
    save->firstGiftGiven_Save = false;
    save->giftTakenQuantity_Save = 0;
    prefs->SetInt("MusicMuted", 1);
    StartGame();
    EXPECT_EQ(Names(unlockedMinerals), (std::vector<std::string>{"m7", "m2"}));
    EXPECT_EQ(Names(unlockedElements), StartingElementsAnd({5, 6, 7, 8, 9}));
    EXPECT_EQ(save->mineralListNumerical, (std::vector<int32_t>{7, 2}));
    EXPECT_EQ(save->mineralListNumericalCount, 2);
    EXPECT_EQ(save->elementListNumericalCount, 5);
    EXPECT_TRUE(save->firstGiftGiven_Save);
    EXPECT_FALSE(save->secondGiftGiven_Save);
    EXPECT_EQ(save->giftTakenQuantity_Save, 1);
    EXPECT_EQ(save->nextQuantity_Save, 9);
    EXPECT_EQ(save->nextQuantityObtained_Save, 9);
    EXPECT_TRUE(prefs->HasKey("MusicMuted")) << "only a fresh game clears the preferences";
    EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged"));
}

TEST_F(SaveControlTest, ARestartKeepsAFinishedTutorialAndResetsTheRest) {
    StartGame();
    save->isTutorialEnd = true;
    save->mineralListNumerical = {1};
    save->elementListNumerical = {5, 6, 7, 8, 9};
    save->firstGiftGiven_Save = true;
    save->giftTakenQuantity_Save = 1;
    save->nextQuantityObtained_Save = 9;
    unlockedMinerals.listSO.push_back(&minerals.ItemList[1]);
    for (int i = 5; i < 10; ++i)
        unlockedElements.listSO.push_back(&elements.ItemList[i]);
    prefs->SetString("saveDate", "2026-01-01");

    save->Restart();
    Progress expected;
    expected.tutorialEnd = true;
    EXPECT_EQ(FileBytes(), FileOf(expected));
    EXPECT_TRUE(save->isTutorialEnd);
    EXPECT_FALSE(save->firstGiftGiven_Save);
    EXPECT_EQ(save->mineralListNumericalCount, 0);
    EXPECT_EQ(save->elementListNumericalCount, 0);
    EXPECT_EQ(Names(unlockedElements), StartingElementsAnd({}));
    EXPECT_TRUE(unlockedMinerals.listSO.empty());
    EXPECT_FALSE(prefs->HasKey("saveDate"));
}

TEST_F(SaveControlTest, ADamagedFileIsKeptAsideAndAFreshGameStarts) {
    Progress someProgress;
    someProgress.minerals = {3, 1};
    someProgress.elements = {5, 6, 7, 8, 9};
    const std::string valid = FileOf(someProgress);
    const std::string truncatedTail = valid.substr(0, valid.size() - 1);
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "cut short"},
        {"cut inside a message", valid.substr(0, 100), "cut short"},
        {"cut before the last message end", truncatedTail, "cut short"},
        {"cut between messages", valid.substr(0, valid.size() - 54), "cut short"},
        {"trailing bytes", valid + "x", "unexpected bytes"},
        {"a second record appended", valid + valid, "unexpected bytes"},
        {"a number where a flag belongs", Int(0) + valid.substr(53), "System.Boolean"},
        {"a foreign first record", Bytes({0x11}) + valid.substr(1), "header record type"},
        {"a count running past the end",
         FileOf({}).substr(0, FileOf({}).size() - 2 * 54) + Int(100000) + Int(1) + Int(0),
         "cut short"},
        {"a negative count", FileOf({}).substr(0, FileOf({}).size() - 2 * 54) + Int(-1) + Int(0),
         "negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        ResetLists();
        ASSERT_TRUE(engine::WriteFileAtomically(Path() + ".damaged", "an older damaged copy"));
        WriteSaveFile(c.bytes);
        prefs->SetInt("MusicMuted", 1);

        StartGame();
        EXPECT_EQ(engine::ReadWholeFile(Path() + ".damaged"), c.bytes)
            << "the newest damaged file replaces an older copy";
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("is damaged"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.reason), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(Path() + ".damaged"), std::string::npos) << logLines[0];
        ExpectFreshGame();
    }
}

TEST_F(SaveControlTest, StoredIndexesOutsideTheCatalogueOrRepeatedAreSkipped) {
    Progress stored;
    stored.minerals = {3, 10, 3, -1, 9};
    stored.elements = {5, 2, 45, 5, 44};
    WriteSaveFile(FileOf(stored));
    StartGame();
    EXPECT_EQ(Names(unlockedMinerals), (std::vector<std::string>{"m3", "m9"}));
    EXPECT_EQ(Names(unlockedElements), StartingElementsAnd({5, 44}));
    EXPECT_EQ(save->mineralListNumerical, (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(save->elementListNumerical, (std::vector<int32_t>{5, 44}));
    EXPECT_TRUE(LogHas("skipped mineral index 10, outside the catalogue of 10"));
    EXPECT_TRUE(LogHas("skipped mineral index 3 (m3), already loaded"));
    EXPECT_TRUE(LogHas("skipped mineral index -1, outside"));
    EXPECT_TRUE(LogHas("skipped element index 2 (e2), already loaded"));
    EXPECT_TRUE(LogHas("skipped element index 45, outside the catalogue of 45"));
    EXPECT_TRUE(LogHas("skipped element index 5 (e5), already loaded"));
    EXPECT_EQ(logLines.size(), 6u);
    EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged")) << "the file itself was whole";

    save->Save();
    stored.minerals = {3, 9};
    stored.elements = {5, 44};
    EXPECT_EQ(FileBytes(), FileOf(stored)) << "the next save keeps only what was loaded";
}

// Whatever the file holds, loading ends in a record the game can run on.
TEST_F(SaveControlTest, RandomBytesAndCutsNeverBreakLoading) {
    Progress stored;
    stored.nextQuantity = 15;
    stored.gifts = {true, true, false, false, false, false, false, false};
    stored.giftTaken = 2;
    stored.nextObtained = 15;
    stored.minerals = {0, 4, 8, 2, 6, 1, 9, 3, 5};
    stored.elements = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const std::string valid = FileOf(stored);

    std::mt19937 random(20260114);
    auto below = [&](size_t bound) { return static_cast<size_t>(random() % bound); };
    for (int round = 0; round < 120; ++round) {
        std::string bytes;
        switch (round % 3) {
        case 0: // random bytes
            bytes.resize(below(1200));
            for (char& b : bytes)
                b = static_cast<char>(random());
            break;
        case 1: // a random cut
            bytes = valid.substr(0, below(valid.size()));
            break;
        default: // a few bytes changed, which may still leave a whole file
            bytes = valid;
            for (int n = 1 + static_cast<int>(below(3)); n > 0; --n)
                bytes[below(bytes.size())] = static_cast<char>(random());
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(bytes.size()) +
                     " bytes");
        std::filesystem::remove(Path() + ".damaged");
        ResetLists();
        WriteSaveFile(bytes);
        StartGame();

        const bool damaged = std::filesystem::exists(Path() + ".damaged");
        if (damaged || round % 3 == 1) {
            EXPECT_TRUE(damaged) << "every cut of a file is damaged";
            ExpectFreshGame();
        }
        EXPECT_EQ(std::vector<const game::Item*>(unlockedElements.listSO.begin(),
                                                 unlockedElements.listSO.begin() + 5),
                  std::vector<const game::Item*>({&elements.ItemList[0], &elements.ItemList[1],
                                                  &elements.ItemList[2], &elements.ItemList[3],
                                                  &elements.ItemList[4]}));
        auto inside = [](const game::Item* item, const game::ItemDataBase& dataBase) {
            return item >= dataBase.ItemList.data() &&
                   item < dataBase.ItemList.data() + dataBase.ItemList.size();
        };
        for (const game::Item* item : unlockedElements.listSO)
            ASSERT_TRUE(inside(item, elements));
        for (const game::Item* item : unlockedMinerals.listSO)
            ASSERT_TRUE(inside(item, minerals));
        EXPECT_EQ(save->mineralListNumerical.size(), unlockedMinerals.listSO.size());
        EXPECT_EQ(save->elementListNumerical.size() + 5, unlockedElements.listSO.size());
    }
}

} // namespace
