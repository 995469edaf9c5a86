#include "game/catalogue/SaveControl.h"
#include "engine/core/SceneObject.h"

#include "FileFaults.h"
#include "SceneFixture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/files.h"
#include "scene/ProgressRecord.h"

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
        save = &Record().Build(manager);
        scene->Load();
        events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
            if (type == "save") saveEvents.push_back(fields);
        });
    }

    // The record as the game authors it, on these records.
    scene::ProgressRecord Record() {
        return {unlockedElements, elements, unlockedMinerals, minerals};
    }
    void ResetLists() {
        Record().AuthorStartingElements();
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
    save->SaveIfChanged();
    EXPECT_EQ(saveEvents.size(), 2u) << "the start's checks do not write what was just read";
    save->isTutorialEnd = true;
    save->SaveIfChanged();
    EXPECT_EQ(saveEvents.size(), 3u);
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

TEST_F(SaveControlTest, ADamagedFileGivesBackEveryWholeRecordAndIsKeptBesideEarlierCopies) {
    Progress someProgress;
    someProgress.tutorialEnd = true;
    someProgress.nextQuantity = 9;
    someProgress.gifts[0] = true;
    someProgress.giftTaken = 1;
    someProgress.nextObtained = 9;
    someProgress.minerals = {3, 1, 4, 2};
    someProgress.elements = {5, 6, 7, 8, 9};
    const std::string valid = FileOf(someProgress);
    const size_t elementsStart = valid.size() - 6 * 54; // the count and five indexes
    const std::vector<std::string> allMinerals{"m3", "m1", "m4", "m2"};
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
        bool tutorialEnd;
        std::vector<std::string> minerals;
        std::vector<std::string> elements;
    } cases[] = {
        {"a stray byte after the save", valid + "x", "1 unexpected bytes", true, allMinerals,
         StartingElementsAnd({5, 6, 7, 8, 9})},
        {"a second record appended", valid + valid, "unexpected bytes", true, allMinerals,
         StartingElementsAnd({5, 6, 7, 8, 9})},
        // The gift's last element went with the cut; a gift is taken whole, so it comes back.
        {"cut before the last message end", valid.substr(0, valid.size() - 1), "cut short", true,
         allMinerals, StartingElementsAnd({5, 6, 7, 8, 9})},
        {"cut after the minerals", valid.substr(0, elementsStart), "cut short", true, allMinerals,
         StartingElementsAnd({})},
        {"cut inside the minerals",
         valid.substr(0, elementsStart - 54 - 7),
         "cut short",
         true,
         {"m3", "m1"},
         StartingElementsAnd({})},
        {"cut inside the second message",
         valid.substr(0, 100),
         "cut short",
         true,
         {},
         StartingElementsAnd({})},
        {"empty", "", "cut short", false, {}, StartingElementsAnd({})},
        {"a number where the first flag belongs",
         Int(0) + valid.substr(53),
         "System.Boolean",
         false,
         {},
         StartingElementsAnd({})},
        {"a foreign first record",
         Bytes({0x11}) + valid.substr(1),
         "header record type",
         false,
         {},
         StartingElementsAnd({})},
        {"a negative count", valid.substr(0, elementsStart) + Int(-1), "negative", true,
         allMinerals, StartingElementsAnd({})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        ResetLists();
        for (const std::string suffix : {".damaged", ".damaged.1", ".damaged.2"})
            std::filesystem::remove(Path() + suffix);
        ASSERT_TRUE(engine::WriteFileAtomically(Path() + ".damaged", "an older damaged copy"));
        WriteSaveFile(c.bytes);
        prefs->SetInt("MusicMuted", 1);

        StartGame();
        EXPECT_EQ(Names(unlockedMinerals), c.minerals);
        EXPECT_EQ(Names(unlockedElements), c.elements);
        EXPECT_EQ(save->isTutorialEnd, c.tutorialEnd) << "a tutorial flag that was read holds";
        EXPECT_TRUE(prefs->HasKey("MusicMuted")) << "a damaged save never clears the settings";
        EXPECT_TRUE(save->SavingOn());
        EXPECT_EQ(engine::ReadWholeFile(Path() + ".damaged"), c.bytes);
        EXPECT_EQ(engine::ReadWholeFile(Path() + ".damaged.1"), "an older damaged copy")
            << "an earlier copy is kept";
        EXPECT_EQ(FileBytes(), c.bytes) << "loading alone writes nothing";
        ASSERT_FALSE(logLines.empty());
        EXPECT_NE(logLines.back().find("is damaged"), std::string::npos) << logLines.back();
        EXPECT_NE(logLines.back().find(c.reason), std::string::npos) << logLines.back();
        EXPECT_NE(logLines.back().find(Path() + ".damaged"), std::string::npos) << logLines.back();
    }
}

TEST_F(SaveControlTest, AFileThatCannotBeReadIsLeftAloneAndThisRunSavesNothing) {
    Progress someProgress;
    someProgress.minerals = {3, 1};
    const std::string valid = FileOf(someProgress);
    const std::vector<std::string> kinds = fixtures::UnusableKinds();
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        fixtures::MakeUnusable(kind, Path(), valid);
        const auto before = std::filesystem::symlink_status(Path());
        prefs->SetInt("MusicMuted", 1);
        logLines.clear();
        saveEvents.clear();
        ResetLists();
        {
            fixtures::PermissionBitsApply asAPlayer;
            StartGame();
        }
        EXPECT_FALSE(save->SavingOn());
        EXPECT_FALSE(save->Problem().empty());
        EXPECT_EQ(Names(unlockedElements), StartingElementsAnd({}));
        EXPECT_TRUE(unlockedMinerals.listSO.empty());
        EXPECT_TRUE(prefs->HasKey("MusicMuted")) << "the settings are not emptied";
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("cannot be read"), std::string::npos) << logLines[0];

        save->mineralListNumerical.push_back(5);
        save->isTutorialEnd = true;
        save->Save();
        save->Restart();
        EXPECT_TRUE(saveEvents.empty()) << "nothing is written over it in this run";
        const auto after = std::filesystem::symlink_status(Path());
        EXPECT_EQ(after.type(), before.type());
        EXPECT_EQ(after.permissions(), before.permissions());
        if (kind == "permission denied") {
            EXPECT_EQ(FileBytes(), valid);
        }
        EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged"));
    }
}

TEST_F(SaveControlTest, AFileWhoseCopyDoesNotFitIsNeverWrittenOver) {
    Progress outside;
    outside.minerals = {3};
    for (int i = 0; i < 60; ++i)
        outside.minerals.push_back(-1 - i); // no catalogue has these
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"damaged", FileOf({}) + std::string(4000, 'x')},
        {"indexes outside the catalogue", FileOf(outside)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Path() + ".damaged");
        WriteSaveFile(c.bytes);
        logLines.clear();
        saveEvents.clear();
        ResetLists();
        {
            // Room for a fresh save (747 bytes) but not for a copy of the file.
            fixtures::FileSizeLimit nearlyFull(2000);
            StartGame();
            EXPECT_FALSE(save->SavingOn());
            save->mineralListNumerical.push_back(4);
            save->Save();
        }
        EXPECT_FALSE(save->Problem().empty());
        EXPECT_TRUE(saveEvents.empty());
        EXPECT_EQ(FileBytes(), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged"));
        EXPECT_TRUE(LogHas("could not keep a copy"));
    }
}

TEST_F(SaveControlTest, AFailedSaveKeepsTheGoodFileAndTheNextSaveWritesTheWholeRecord) {
    StartGame();
    const std::string fresh = FileBytes();
    saveEvents.clear();
    {
        fixtures::FileSizeLimit full(fresh.size());
        save->mineralListNumerical.push_back(3);
        save->Save();
        EXPECT_EQ(save->WriteFailure(), "File too large");
        save->mineralListNumerical.push_back(5);
        save->Save(); // tried again, and failed again
        EXPECT_EQ(save->WriteFailure(), "File too large");
    }
    EXPECT_EQ(FileBytes(), fresh);
    EXPECT_TRUE(saveEvents.empty());

    save->elementListNumerical = {5, 6, 7, 8, 9};
    save->Save(); // room again
    EXPECT_EQ(save->WriteFailure(), "");
    Progress everything;
    everything.minerals = {3, 5};
    everything.elements = {5, 6, 7, 8, 9};
    EXPECT_EQ(FileBytes(), FileOf(everything)) << "nothing made while failing is lost";
}

TEST_F(SaveControlTest, AnInconsistentRecordIsRepairedKeepingEveryItem) {
    auto giftsUpTo = [](int taken) {
        std::vector<bool> flags(8, false);
        for (int g = 0; g < taken; ++g)
            flags[static_cast<size_t>(g)] = true;
        return flags;
    };
    auto elementsOfGifts = [](int taken) {
        std::vector<int32_t> positions;
        for (int32_t p = 5; p < 5 + 5 * taken; ++p)
            positions.push_back(p);
        return positions;
    };
    Progress everyGiftTenElements;
    everyGiftTenElements.gifts = giftsUpTo(8);
    everyGiftTenElements.giftTaken = 8;
    everyGiftTenElements.nextQuantity = everyGiftTenElements.nextObtained = 62;
    everyGiftTenElements.minerals = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    everyGiftTenElements.elements = elementsOfGifts(2);
    Progress lowest;
    lowest.nextQuantity = INT32_MIN;
    lowest.nextObtained = INT32_MIN;
    Progress giftTakenOutOfRange;
    giftTakenOutOfRange.giftTaken = 99;
    Progress elementMissing;
    elementMissing.gifts = giftsUpTo(1);
    elementMissing.giftTaken = 1;
    elementMissing.nextQuantity = elementMissing.nextObtained = 9;
    elementMissing.elements = {5, 6, 8, 9};
    Progress flagsWithoutElements;
    flagsWithoutElements.gifts = {false, true, false, true, false, false, false, false};

    auto consistent = [&](int taken, int32_t nextQuantity, std::vector<int32_t> minerals) {
        Progress p;
        p.gifts = giftsUpTo(taken);
        p.giftTaken = taken;
        p.nextQuantity = nextQuantity;
        p.nextObtained = taken == 0
                             ? 4
                             : std::vector<int32_t>{
                                   0, 9, 15, 22, 30, 38, 46, 54, 62}[static_cast<size_t>(taken)];
        p.minerals = std::move(minerals);
        p.elements = elementsOfGifts(taken);
        return p;
    };
    Progress missingRepaired = consistent(1, 9, {});
    missingRepaired.elements = {5, 6, 8, 9, 7};
    const struct {
        const char* name;
        Progress stored;
        Progress repaired;
        const char* logged;
    } cases[] = {
        {"every gift given with ten elements", everyGiftTenElements,
         consistent(2, 15, everyGiftTenElements.minerals), "gift flags set to the first 2"},
        {"the lowest numbers", lowest, consistent(0, 4, {}), "nextQuantity -2147483648 set to 4"},
        {"gifts taken out of range", giftTakenOutOfRange, consistent(0, 4, {}),
         "giftTakenQuantity 99 set to 0"},
        {"an element of a gift missing", elementMissing, missingRepaired,
         "added element e7 of gift 1"},
        {"flags without their elements", flagsWithoutElements, consistent(0, 4, {}),
         "gift flags set to the first 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Path() + ".damaged");
        logLines.clear();
        ResetLists();
        WriteSaveFile(FileOf(c.stored));
        StartGame();
        EXPECT_TRUE(LogHas(c.logged));
        EXPECT_EQ(engine::ReadWholeFile(Path() + ".damaged"), FileOf(c.stored));
        save->Save();
        EXPECT_EQ(FileBytes(), FileOf(c.repaired));
    }
}

TEST_F(SaveControlTest, StoredIndexesBelowZeroOrRepeatedAreSkipped) {
    Progress stored;
    stored.nextQuantity = stored.nextObtained = 9;
    stored.gifts[0] = true;
    stored.giftTaken = 1;
    stored.minerals = {3, 10, 3, -1, 9};
    stored.elements = {5, 2, 45, 5, 6, 7, 8, 9};
    WriteSaveFile(FileOf(stored));
    StartGame();
    EXPECT_EQ(Names(unlockedMinerals), (std::vector<std::string>{"m3", "m9"}));
    EXPECT_EQ(Names(unlockedElements), StartingElementsAnd({5, 6, 7, 8, 9}));
    EXPECT_EQ(save->mineralListNumerical, (std::vector<int32_t>{3, 10, 9}));
    EXPECT_EQ(save->elementListNumerical, (std::vector<int32_t>{5, 45, 6, 7, 8, 9}));
    EXPECT_TRUE(LogHas("kept mineral index 10, past the catalogue of 10, for a newer build"));
    EXPECT_TRUE(LogHas("skipped mineral index 3 (m3), already loaded"));
    EXPECT_TRUE(LogHas("skipped mineral index -1, outside"));
    EXPECT_TRUE(LogHas("skipped element index 2 (e2), already loaded"));
    EXPECT_TRUE(LogHas("kept element index 45, past the catalogue of 45, for a newer build"));
    EXPECT_TRUE(LogHas("skipped element index 5 (e5), already loaded"));
    EXPECT_TRUE(LogHas("left out 1 indexes outside the catalogue"));
    EXPECT_EQ(logLines.size(), 7u);
    EXPECT_EQ(engine::ReadWholeFile(Path() + ".damaged"), FileOf(stored))
        << "what the file held is kept before the next save drops the bad indexes";

    save->Save();
    stored.minerals = {3, 10, 9};
    stored.elements = {5, 45, 6, 7, 8, 9};
    EXPECT_EQ(FileBytes(), FileOf(stored)) << "the next save keeps all but the bad indexes";
}

// Going back to an older build and forward again loses nothing: the newer build's items stay
// in their places in the file, with no copy made since nothing is given up.
TEST_F(SaveControlTest, ANewerBuildsItemsAreCarriedThroughInTheirPlaces) {
    Progress newer;
    newer.nextQuantity = newer.nextObtained = 9;
    newer.gifts[0] = true;
    newer.giftTaken = 1;
    newer.minerals = {3, 40, 4, 59};
    newer.elements = {5, 6, 7, 8, 9, 50};
    WriteSaveFile(FileOf(newer));
    StartGame();
    EXPECT_EQ(Names(unlockedMinerals), (std::vector<std::string>{"m3", "m4"}));
    EXPECT_EQ(Names(unlockedElements), StartingElementsAnd({5, 6, 7, 8, 9}));
    save->SaveIfChanged();
    EXPECT_TRUE(saveEvents.empty()) << "the start writes nothing: the record is unchanged";
    EXPECT_FALSE(std::filesystem::exists(Path() + ".damaged"));

    save->mineralListNumerical.push_back(7); // a discovery in the older build
    save->Save();
    newer.minerals.push_back(7);
    EXPECT_EQ(FileBytes(), FileOf(newer));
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

        if (round % 3 == 1) {
            EXPECT_TRUE(std::filesystem::exists(Path() + ".damaged"))
                << "every cut of a file is kept";
        }
        // What comes back is consistent: the gifts taken are a run from the first.
        const int taken = save->giftTakenQuantity_Save;
        ASSERT_GE(taken, 0);
        ASSERT_LE(taken, 8);
        EXPECT_EQ(save->firstGiftGiven_Save, taken >= 1);
        EXPECT_EQ(save->eightyGiftGiven_Save, taken >= 8);
        EXPECT_GE(save->nextQuantityObtained_Save, 4);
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
        // Each index in the catalogue is an unlocked item; those past it a newer build's.
        auto known = [](const std::vector<int32_t>& indexes, const game::ItemDataBase& dataBase) {
            return static_cast<size_t>(
                std::count_if(indexes.begin(), indexes.end(), [&](int32_t i) {
                    EXPECT_GE(i, 0);
                    return static_cast<size_t>(i) < dataBase.ItemList.size();
                }));
        };
        EXPECT_EQ(known(save->mineralListNumerical, minerals), unlockedMinerals.listSO.size());
        EXPECT_EQ(known(save->elementListNumerical, elements) + 5, unlockedElements.listSO.size());
    }
}

} // namespace
