#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiFixture.h"
#include "game/encyclopedia/DescriptionPage.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/DescriptionPanelControl.h"
#include "game/encyclopedia/EncyclopediaItem.h"
#include "game/encyclopedia/EncyclopediaListControl.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/search/SableInputField.h"
#include "game/workplace/SFXManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using game::EncyclopediaItem;
using game::Item;

// The encyclopedia list over twelve minerals, a column of cells 100 high in a 300-high view,
// so cells are reused as it scrolls.
class EncyclopediaScrollRectTest : public fixtures::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        minerals.ItemList.reserve(12);
        for (int i = 0; i < 12; ++i) {
            Item mineral;
            mineral.name = "Mineral" + std::string(1, static_cast<char>('A' + i));
            mineral.itemName = "shown " + mineral.name;
            mineral.displayUI =
                std::make_shared<engine::Sprite>(engine::Sprite{mineral.name, {64, 64}, ""});
            minerals.ItemList.push_back(mineral);
        }
        // Every other mineral discovered.
        for (size_t i = 0; i < 12; i += 2)
            unlocked.listSO.push_back(&minerals.ItemList[i]);

        SceneObject& sfxObject = scene->CreateObject("Sfx");
        sfxObject.AddComponent<engine::AudioSource>();
        sfx = &sfxObject.AddComponent<game::SFXManager>();

        SceneObject& storageObject = scene->CreateObject("Storage");
        storage = &storageObject.AddComponent<game::EncyclopediaStorage>();
        storage->lockImage = lock;
        storage->unlockedItemList = &unlocked;
        storage->itemDataBase = &minerals;

        page = &Box("Page", nullptr, {720, 1000});
        panel = &page->AddComponent<game::DescriptionPanelControl>();
        page->SetActive(false);

        body = &Picture("List", nullptr, {300, 300}).Object();
        body->AddComponent<engine::RectMask>();
        SceneObject& content = Box("Content", body, {0, 0});
        content.Rect().anchorMin = {0, 1};
        content.Rect().anchorMax = {1, 1};
        content.Rect().pivot = {0.5f, 1};
        auto& grid = content.AddComponent<engine::GridLayoutGroup>();
        grid.cellSize = {300, 100};
        grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 1;
        view = &body->AddComponent<engine::ScrollView>();
        view->content = &content;
        list = &body->AddComponent<engine::RecyclingList>();
        list->cellTemplate = "cell";
        list->extraLines = 0;
        scene->RegisterTemplate("cell", [](engine::Scene& s, SceneObject* parent) -> SceneObject& {
            SceneObject& cell = s.CreateObject("cell", parent);
            cell.EnsureRect();
            auto& item = cell.AddComponent<EncyclopediaItem>();
            SceneObject& picture = s.CreateObject("picture", &cell);
            picture.EnsureRect();
            item.mineralImage = &picture.AddComponent<engine::Image>();
            SceneObject& name = s.CreateObject("name", &cell);
            name.EnsureRect();
            item.nameText = &name.AddComponent<engine::TextLabel>();
            item.buton = &cell.AddComponent<engine::Button>();
            return cell;
        });
        scrollRect = &body->AddComponent<game::EncyclopediaScrollRect>();
        scrollRect->scrollView = list;
        scrollRect->encyclopediaStorage = storage;
        scrollRect->descriptionPanelControl = panel;
        scrollRect->sFXManager = sfx;
        listControl = &body->AddComponent<game::EncyclopediaListControl>();
        listControl->encyclopediaScrollRect = scrollRect;
        listControl->unlockedItemList = &unlocked;
        listControl->itemDataBase = &minerals;
        listControl->discoveredText =
            &Box("Counter", nullptr, {300, 80}).AddComponent<engine::TextLabel>();
        listControl->input =
            &Box("Search", nullptr, {300, 80}).AddComponent<game::SableInputField>();

        // The page hides this list while it shows, as in the game.
        fixtures::DescriptionPage::Link(*scene, *panel, Box("Content", page, {720, 5000}), *body,
                                        minerals, unlocked);

        events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
            if (type == "sound") cues.push_back(fields["cue"]);
        });
        scene->Load();
        Frames(2);
        for (const engine::MissingLink& link : scene->MissingLinks())
            ADD_FAILURE() << link.Describe();
    }

    std::vector<EncyclopediaItem*> Cells() const {
        std::vector<EncyclopediaItem*> cells;
        for (engine::ListCell* cell : list->Cells())
            cells.push_back(static_cast<EncyclopediaItem*>(cell));
        return cells;
    }
    static bool Pressable(const EncyclopediaItem& cell) {
        return cell.Object().GetComponent<engine::Button>()->Enabled();
    }

    game::ItemDataBase minerals;
    game::UnlockedItemList unlocked;
    engine::SpriteRef lock = std::make_shared<engine::Sprite>(engine::Sprite{"lock", {64, 64}, ""});
    game::SFXManager* sfx = nullptr;
    game::EncyclopediaStorage* storage = nullptr;
    SceneObject* page = nullptr;
    game::DescriptionPanelControl* panel = nullptr;
    SceneObject* body = nullptr;
    engine::ScrollView* view = nullptr;
    engine::RecyclingList* list = nullptr;
    game::EncyclopediaScrollRect* scrollRect = nullptr;
    game::EncyclopediaListControl* listControl = nullptr;
    std::vector<std::string> cues;
};

TEST_F(EncyclopediaScrollRectTest, RowsShowTheOrderedContentAndTheCounter) {
    ASSERT_EQ(scrollRect->itemBilgileri.size(), 12u);
    // Discovered first (A, C, E, ...), then the locked ones (B, D, ...).
    EXPECT_EQ(scrollRect->itemBilgileri[0].item->name, "MineralA");
    EXPECT_EQ(scrollRect->itemBilgileri[5].item->name, "MineralK");
    EXPECT_EQ(scrollRect->itemBilgileri[6].item->name, "MineralB");
    EXPECT_EQ(scrollRect->itemBilgileri[6].isim, "shown MineralB");
    EXPECT_EQ(listControl->discoveredText->text, "6 / 12\nDiscovered Mineral");

    const auto cells = Cells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0]->nameText->text, "shown MineralA");
    EXPECT_EQ(cells[0]->mineralImage->sprite, minerals.ItemList[0].displayUI);
    EXPECT_TRUE(Pressable(*cells[0]));
}

TEST_F(EncyclopediaScrollRectTest, ReusedCellsFollowTheirRowAndKeepOneHandler) {
    // Scroll down past the discovered block, a row at a time: cells move from discovered
    // rows to locked ones.
    ASSERT_LT(Cells().size(), 6u);
    std::map<const EncyclopediaItem*, std::set<bool>> seen; // cell -> discovered states shown
    for (int step = 0; step <= 9; ++step) {
        view->SetVerticalNormalizedPosition(1 - step / 9.0f);
        Frames(1);
        for (EncyclopediaItem* cell : Cells()) {
            seen[cell].insert(storage->IsUnlocked(cell->item));
            const auto& row = scrollRect->itemBilgileri[static_cast<size_t>(cell->Row())];
            const bool discovered = storage->IsUnlocked(row.item);
            EXPECT_EQ(cell->item, row.item);
            EXPECT_EQ(cell->nameText->text, row.isim);
            EXPECT_EQ(cell->mineralImage->sprite, discovered ? row.mineralImage : lock);
            EXPECT_EQ(Pressable(*cell), discovered);
            EXPECT_EQ(cell->buton->ListenerCount(), 1u);
        }
    }
    view->SetVerticalNormalizedPosition(1);
    Frames(1);
    for (EncyclopediaItem* cell : Cells())
        EXPECT_EQ(cell->buton->ListenerCount(), 1u);
}

TEST_F(EncyclopediaScrollRectTest, PressingADiscoveredCellOpensItsPageWithOneCue) {
    EncyclopediaItem* cell = Cells().at(1);
    const Item* shown = cell->item;
    cell->buton->Click();
    EXPECT_TRUE(page->ActiveSelf());
    EXPECT_EQ(panel->item, shown);
    EXPECT_EQ(cues, (std::vector<std::string>{"ButtonSound"}));

    // A locked cell's button is off: a press does nothing.
    page->SetActive(false);
    cues.clear();
    view->SetVerticalNormalizedPosition(0);
    Frames(2);
    EncyclopediaItem* locked = Cells().back();
    ASSERT_FALSE(storage->IsUnlocked(locked->item));
    locked->buton->Click();
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_TRUE(cues.empty());
}

TEST_F(EncyclopediaScrollRectTest, ShowingTheListAgainPutsANewDiscoveryInItsPlace) {
    unlocked.listSO.push_back(&minerals.ItemList[1]); // MineralB
    storage->ShortsMineralsInEncyclopedia(storage->contentList);
    // Nothing changes on screen until the list is rebuilt.
    EXPECT_EQ(scrollRect->itemBilgileri[1].item->name, "MineralC");
    body->SetActive(false);
    body->SetActive(true);
    EXPECT_EQ(scrollRect->itemBilgileri[1].item->name, "MineralB");
    EXPECT_EQ(scrollRect->itemBilgileri[7].item->name, "MineralD");
    EXPECT_EQ(listControl->discoveredText->text, "7 / 12\nDiscovered Mineral");
}

} // namespace
