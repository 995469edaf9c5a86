#pragma once

#include "app/GameSession.h"
#include "backends/headless/RecordingAudioDevice.h"
#include "backends/headless/SimulatedWallClock.h"
#include "content/catalogue/Catalogue.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMeasurer.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemDisplay.h"
#include "game/catalogue/SaveControl.h"
#include "game/discovery/DiscoveryPanelController.h"
#include "game/lists/ElementListControl.h"
#include "game/lists/ElementPanelController.h"
#include "game/lists/ElementScrollRect.h"
#include "game/lists/MineralListControl.h"
#include "game/lists/MineralScrollRect.h"
#include "game/workplace/MergeControl.h"
#include "game/workplace/UserInterface.h"
#include "scene/GameWorld.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fixtures {

// The real game, in process, on a fresh data folder: the lists' tests read and drive its
// components directly. A discovery goes through the real merge of its recipe's ingredients.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Emptying the folder first keeps files left by an interrupted run from being loaded as a
        // save.
        dataDir = TempFolder("game").string();
        std::filesystem::remove_all(dataDir);
        StartGame();
    }
    void TearDown() override {
        // The session ends first, so it is no longer using the folder when that is deleted.
        session.reset();
        std::filesystem::remove_all(dataDir);
    }

    void StartGame(int width = 720, int height = 1280) {
        session = std::make_unique<app::GameSession>(
            app::GameSession::Config{dataDir, 1, width, height}, audio, clock, text);
        // A failed ASSERT leaves only this helper. From SetUp that skips the test body, but a test
        // that calls it directly carries on.
        ASSERT_TRUE(session->Start());
        Frames(1);
    }
    void Restart() {
        ASSERT_TRUE(session->Restart());
        Frames(1);
    }
    // Sixty frames make one second of game time. The tests of one-second delays look after 55 and
    // 65 frames for this reason.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            session->RunFrame(1 / 60.0);
    }

    scene::GameWorld& World() const { return session->World(); }
    game::ElementListControl& Elements() const { return *World().lists.elementListControl; }
    game::MineralListControl& Minerals() const { return *World().lists.mineralListControl; }
    const content::Catalogue& Catalogue() const { return World().GetCatalogue(); }
    // The id must exist in the catalogue. The check puts a wrong one into the test log.
    const game::Item& Mineral(const std::string& id) const {
        const game::Item* item = Catalogue().FindItem(id);
        EXPECT_TRUE(item) << id;
        return *item;
    }

    // A discovery as a player makes it: a work object of each of the mineral's two ingredients
    // on the work area, one dropped on the other, the merge played to its end (one frame of its
    // whole animation, then the next) and the discovery panel closed again. Any ingredient is
    // placed, found or not, unlocked or not: the merge goes by the recipe and the record.
    void Discover(const game::Item& mineral) {
        Merge(mineral);
        World().discovery.discoveryPanelController->Close();
    }
    // The same drop and merge, leaving the discovery panel open as the merge's end shows it.
    void Merge(const game::Item& mineral) {
        if (!mineral.merge1 || !mineral.merge2)
            throw std::runtime_error(mineral.name + " has no recipe");
        game::UserInterface& input = *World().workplace.userInterface;
        input.merge1Object = &Place(*mineral.merge1);
        input.merge2Object = &Place(*mineral.merge2);
        World().workplace.mergeControl->Events_MergeOperation(input);
        input.merge1Object.Reset(); // as the end of the touch forgets them
        input.merge2Object.Reset();
        session->RunFrame(game::MergeControl::kMergeTime);
        Frames(1);
        // Stops the test: a loop waiting for discoveries would otherwise wait for ever.
        const auto& found = World().UnlockedMineralList().listSO;
        if (std::find(found.begin(), found.end(), &mineral) == found.end() ||
            !World().discovery.discoveryPanel->ActiveSelf())
            throw std::runtime_error(mineral.name + ": the merge ended in no discovery");
    }
    // Discovers the next minerals of the catalogue not found yet.
    void DiscoverMore(int count) {
        for (const game::Item* mineral : NotFound(count))
            Discover(*mineral);
    }
    // Starts the game again from a progress record in which the next `count` minerals of the
    // catalogue not found yet are found too, written by the game's own save: a starting state
    // for a test that observes only what comes after.
    void StartFound(int count) {
        game::SaveControl& save = World().GetSaveControl();
        for (const game::Item* mineral : NotFound(count))
            save.mineralListNumerical.push_back(Catalogue().mineralDataBase.IndexOf(mineral));
        save.Save();
        Restart();
    }
    // The first `count` minerals of the catalogue not found yet.
    std::vector<const game::Item*> NotFound(int count) const {
        const auto& found = World().UnlockedMineralList().listSO;
        std::vector<const game::Item*> next;
        for (const game::Item& mineral : Catalogue().mineralDataBase.ItemList) {
            if (static_cast<int>(next.size()) == count) break;
            if (std::find(found.begin(), found.end(), &mineral) == found.end())
                next.push_back(&mineral);
        }
        return next;
    }
    int Discovered() const { return static_cast<int>(World().UnlockedMineralList().listSO.size()); }

    std::string RemainingText() const { return World().lists.remainingText->text; }
    bool GiftShown() const { return World().lists.giftButton->ActiveSelf(); }
    // "f" filled, "u" unavailable, "." empty, segment by segment.
    std::string Bar() const {
        // The filled mark is looked at first, so it wins if both marks are active. After the first
        // gift with five minerals the result is "f....uuu".
        std::string bar;
        for (const engine::SceneObject* segment : World().lists.progressSegments)
            bar += segment->Child(0)->ActiveSelf()   ? 'f'
                   : segment->Child(1)->ActiveSelf() ? 'u'
                                                     : '.';
        return bar;
    }
    static std::vector<std::string> Ids(const std::vector<const game::Item*>& items) {
        std::vector<std::string> ids;
        for (const game::Item* item : items)
            ids.push_back(item->name);
        return ids;
    }
    // Reads the rows the view was filled with, not the cells on screen, so rows scrolled out of
    // sight count too.
    template <class View> static std::vector<std::string> Rows(const View& view) {
        std::vector<std::string> ids;
        for (const auto& row : view.itemBilgileri)
            ids.push_back(row.item->name);
        return ids;
    }

    // A work object of `item` on the work area, as the touch input places one.
    engine::SceneObject& Place(const game::Item& item) {
        engine::Scene& scene = session->GetScene();
        engine::SceneObject& object = scene.Instantiate(scene::WorkplaceScene::kWorkObjectTemplate,
                                                        World().workplace.workArea);
        object.GetComponent<game::ItemDisplay>()->item = &item;
        object.SetName(item.itemName);
        return object;
    }
    size_t WorkObjectsOf(const game::Item& item) const {
        size_t count = 0;
        for (const engine::SceneObject* child : World().workplace.workArea->Children()) {
            const auto* display = child->GetComponent<game::ItemDisplay>();
            // An object waiting to be destroyed is still a child of the work area, so it is left
            // out explicitly.
            count += display && display->item == &item && !child->IsDestroyPending();
        }
        return count;
    }

    std::string dataDir;
    backends::RecordingAudioDevice audio;
    backends::SimulatedWallClock clock;
    engine::FixedTextMeasurer text;
    // Declared last, so it is destroyed before the devices and the measurer it was given.
    std::unique_ptr<app::GameSession> session;
};

} // namespace fixtures
