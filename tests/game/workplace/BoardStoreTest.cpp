#include "game/lists/GameFixture.h"

#include "engine/core/Scene.h"
#include "engine/storage/files.h"
#include "game/workplace/BoardStore.h"

#include <fstream>

namespace {

using engine::Vector2;

// The work objects kept from one run of the real game to the next, in a file of their own.
class BoardStoreTest : public fixtures::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        logToken =
            session->GetLog().AddListener([this](engine::LogLevel level, const std::string& line) {
                if (level == engine::LogLevel::Warning) warnings.push_back(line);
            });
    }
    void TearDown() override {
        session->GetLog().RemoveListener(logToken);
        GameFixture::TearDown();
    }

    const game::Item& Unlocked(size_t i) const { return *World().UnlockedElementList().listSO[i]; }
    engine::SceneObject& PlaceAt(const game::Item& item, Vector2 at) {
        engine::SceneObject& object = Place(item);
        object.SetAnchoredPosition(at);
        return object;
    }
    // Each work object as "id@x,y" in the work area's frame, in hierarchy order.
    std::vector<std::string> Board() const {
        std::vector<std::string> board;
        for (const engine::SceneObject* child : World().workplace.workArea->Children()) {
            const auto* display = child->GetComponent<game::ItemDisplay>();
            if (!display || child->IsDestroyPending()) continue;
            const Vector2 at = child->AnchoredPosition();
            board.push_back(display->item->name + "@" + std::to_string(std::lround(at.x)) + "," +
                            std::to_string(std::lround(at.y)));
        }
        return board;
    }
    std::string BoardPath() const { return dataDir + "/board.json"; }
    std::string ProgressBytes() const {
        return engine::ReadWholeFile(dataDir + "/progress.sav").value_or("");
    }
    // The next run finds `bytes` in the board file (written after this run has quit, whose
    // quit keeps its own board).
    void RestartWith(const std::string& bytes) {
        session->Quit();
        std::ofstream(BoardPath(), std::ios::binary) << bytes;
        Restart();
    }
    game::BoardStore& Store() const { return *World().workplace.boardStore; }

    int logToken = 0;
    std::vector<std::string> warnings;
};

TEST_F(BoardStoreTest, TheBoardComesBackInTheNextRunApartFromTheProgress) {
    const std::string progress = ProgressBytes();
    PlaceAt(Unlocked(0), {60, 400});
    PlaceAt(Unlocked(1), {150, 250});
    PlaceAt(Unlocked(0), {100, 100});
    Frames(40); // stood still for the save delay
    EXPECT_TRUE(engine::FileExists(BoardPath()));
    EXPECT_EQ(ProgressBytes(), progress) << "the progress file's form is fixed";
    const auto before = Board();
    ASSERT_EQ(before.size(), 3u);

    // Moved after the last timed save: going to the background keeps it at once (a phone may
    // end the app there), and so would the quit.
    World().workplace.workArea->Child(0)->SetAnchoredPosition({70, 410});
    session->Pause(true);
    EXPECT_NE(engine::ReadWholeFile(BoardPath()).value_or("").find("\"x\":70.0"),
              std::string::npos);
    session->Pause(false);
    Restart();
    auto expected = before;
    expected[0] = Unlocked(0).name + "@70,410";
    EXPECT_EQ(Board(), expected);
    EXPECT_EQ(Store().StartState(), game::BoardStore::State::Restored);
    EXPECT_EQ(Store().RestoredCount(), 3);
    EXPECT_TRUE(warnings.empty());
}

// A screen shorter than last time: what lay past the free area's edge comes back inside it.
TEST_F(BoardStoreTest, RestoredObjectsLieInsideTheFreeArea) {
    RestartWith(R"({"format":"druse-board","version":1,"objects":[{"item":")" + Unlocked(0).name +
                R"(","x":5000,"y":-9000}]})");
    ASSERT_EQ(Board().size(), 1u);
    Frames(2);
    const engine::Rect area = World().workplace.workAreaFrame->WorldRect();
    const engine::Rect object = World().workplace.workArea->Child(0)->WorldRect();
    EXPECT_GE(object.x, area.x - 0.01f);
    EXPECT_LE(object.Right(), area.Right() + 0.01f);
    EXPECT_GE(object.y, area.y - 0.01f);
    EXPECT_LE(object.Top(), area.Top() + 0.01f);
}

TEST_F(BoardStoreTest, ADamagedOrForeignBoardIsKeptAsACopyAndStartsWithItsWholeEntries) {
    const std::string good = R"({"item":")" + Unlocked(1).name + R"(","x":100,"y":300})";
    const struct {
        const char* name;
        std::string bytes;
        size_t restored;
    } cases[] = {
        {"not JSON", "{\"format\":\"druse-bo", 0},
        {"another program's file", R"({"format":"notes","objects":[)" + good + "]}", 0},
        {"a newer board", R"({"format":"druse-board","version":7,"objects":[)" + good + "]}", 0},
        {"a broken entry",
         R"({"format":"druse-board","version":1,"objects":[{"item":3},)" + good + "]}", 1},
        {"an unknown item",
         R"({"format":"druse-board","version":1,"objects":[{"item":"Kryptonite","x":0,"y":0},)" +
             good + "]}",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(BoardPath() + ".damaged");
        warnings.clear();
        RestartWith(c.bytes);
        EXPECT_EQ(Board().size(), c.restored);
        EXPECT_EQ(Store().StartState(), game::BoardStore::State::Damaged);
        EXPECT_EQ(engine::ReadWholeFile(BoardPath() + ".damaged"), c.bytes);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("kept a copy"), std::string::npos) << warnings[0];
        EXPECT_TRUE(Store().SavingOn());
    }
}

// A board file that cannot be read is left exactly as it is, and never written in this run.
TEST_F(BoardStoreTest, AnUnreadableBoardIsLeftAlone) {
    session->Quit();
    std::filesystem::remove(BoardPath());
    std::filesystem::create_directory(BoardPath());
    Restart();
    EXPECT_EQ(Store().StartState(), game::BoardStore::State::Unreadable);
    EXPECT_FALSE(Store().SavingOn());
    EXPECT_FALSE(Store().Problem().empty());
    PlaceAt(Unlocked(0), {60, 400});
    Frames(40);
    session->Quit();
    EXPECT_TRUE(std::filesystem::is_directory(BoardPath()));
    EXPECT_TRUE(std::filesystem::is_empty(BoardPath()));
}

} // namespace
