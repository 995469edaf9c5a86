#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiFixture.h"
#include "game/encyclopedia/DescriptionPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/CombinationButton.h"
#include "game/encyclopedia/DescriptionPanelControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using game::DescriptionPanelControl;
using game::Item;

TEST(DescriptionPanelFormulaTest, EveryDigitIsSubscriptedOnItsOwn) {
    struct Case {
        const char* formula;
        const char* expected;
    };
    const Case cases[] = {
        {"Al2O3", "Al<sub>2</sub>O<sub>3</sub>"},
        {"CaCO3", "CaCO<sub>3</sub>"},
        {"Ca10(PO4)6", "Ca<sub>1</sub><sub>0</sub>(PO<sub>4</sub>)<sub>6</sub>"},
        {"NaCl", "NaCl"},
        {"", ""},
        {"9", "<sub>9</sub>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescriptionPanelControl::Formula(c.formula), c.expected);
}

TEST(DescriptionPanelFormulaTest, FormulaLineWithWaterAndAuthoredPrefix) {
    struct Case {
        const char* exception;
        const char* formula;
        const char* waterQuantity;
        const char* water;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Al2O3", "", "", "Formula : Al<sub>2</sub>O<sub>3</sub>"},
        {"", "CaSO4", "2", "H2O", "Formula : CaSO<sub>4</sub>\u00b72H<sub>2</sub>O"},
        {"Na(Li1.5Al1.5)", "Al6", "", "", "Formula : Na(Li1.5Al1.5)Al<sub>6</sub>"},
        // The quantity stands as authored even without water.
        {"", "SiO2", "n", "", "Formula : SiO<sub>2</sub>"},
    };
    for (const Case& c : cases) {
        Item item;
        item.exceptionFormula = c.exception;
        item.formula = c.formula;
        item.waterQuantity = c.waterQuantity;
        item.waterInFormula = c.water;
        EXPECT_EQ(DescriptionPanelControl::FormulaLine(item), c.expected);
    }
}

// A page built as the game builds it, over a small catalogue: A and B are elements;
// M1 = A + B, M2 = M1 + A, M3 = B + M1, M4 = M1 + M1, M5 = A + A.
class DescriptionPanelControlTest : public fixtures::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* name : {"A", "B"})
            elements.push_back(Named(name));
        const char* recipes[][3] = {{"M1", "A", "B"},
                                    {"M2", "M1", "A"},
                                    {"M3", "B", "M1"},
                                    {"M4", "M1", "M1"},
                                    {"M5", "A", "A"}};
        minerals.ItemList.reserve(5);
        for (const auto& r : recipes) {
            Item mineral = Named(r[0]);
            mineral.merge1 = Find(r[1]);
            mineral.merge2 = Find(r[2]);
            mineral.density = "2.65";
            mineral.formula = "SiO2";
            minerals.ItemList.push_back(mineral);
        }
        unlocked.listSO = {Find("M1"), Find("M2"), Find("M4")};

        list = &Box("List", nullptr, {720, 1000});
        page = &Box("Page", nullptr, {720, 1000});
        SceneObject& content = Box("Content", page, {720, 5000});
        content.Rect().anchorMin = {0, 1};
        content.Rect().anchorMax = {1, 1};
        content.Rect().pivot = {0.5f, 1};
        scroll = &page->AddComponent<engine::ScrollView>();
        scroll->content = &content;
        control = &page->AddComponent<DescriptionPanelControl>();
        fixtures::DescriptionPage::Link(*scene, *control, content, *list, minerals, unlocked);
        control->unDiscoveredSprite = undiscovered;
        page->SetActive(false);
        scene->Load();
        Frames(1);
        for (const engine::MissingLink& link : scene->MissingLinks())
            ADD_FAILURE() << link.Describe();
    }

    static Item Named(const std::string& name) {
        Item item;
        item.name = name;
        item.itemName = "title " + name;
        item.displayName = "label " + name;
        item.displayUI = std::make_shared<engine::Sprite>(engine::Sprite{name, {64, 64}, ""});
        return item;
    }
    const Item* Find(const std::string& name) const {
        for (const Item& e : elements)
            if (e.name == name) return &e;
        for (const Item& m : minerals.ItemList)
            if (m.name == name) return &m;
        return nullptr;
    }
    static std::string LabelOf(const SceneObject& slot) {
        return slot.Child(0)->GetComponent<engine::TextLabel>()->text;
    }
    static const Item* ItemOf(const SceneObject& slot) {
        return slot.GetComponent<game::CombinationButton>()->item;
    }
    std::vector<SceneObject*> ShownRows() const {
        std::vector<SceneObject*> rows;
        for (SceneObject* row : control->whatMakesParent->Children())
            if (row->ActiveSelf()) rows.push_back(row);
        return rows;
    }
    float Height() const {
        return control->contentRect->GetComponent<engine::LayoutElement>()->preferredHeight;
    }
    void Open(const std::string& name) {
        control->item = Find(name);
        page->SetActive(true);
    }

    std::vector<Item> elements;
    game::ItemDataBase minerals;
    game::UnlockedItemList unlocked;
    engine::SpriteRef undiscovered =
        std::make_shared<engine::Sprite>(engine::Sprite{"undiscovered", {64, 64}, ""});
    SceneObject* list = nullptr;
    SceneObject* page = nullptr;
    engine::ScrollView* scroll = nullptr;
    DescriptionPanelControl* control = nullptr;
};

TEST_F(DescriptionPanelControlTest, WhatItMakesListsEveryRecipeHidingUndiscoveredOnes) {
    Open("M1");
    EXPECT_FALSE(list->ActiveSelf());
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 3u); // two more rows than were authored, from the template
    EXPECT_FLOAT_EQ(Height(), 4578);

    // In catalogue order of the products; slot 1 is always the shown mineral.
    EXPECT_EQ(LabelOf(*rows[0]->Child(0)), "label M2");
    EXPECT_EQ(ItemOf(*rows[0]->Child(0)), Find("M2"));
    EXPECT_EQ(LabelOf(*rows[0]->Child(2)), "label A");
    EXPECT_EQ(ItemOf(*rows[0]->Child(2)), Find("A"));
    for (int slot : {0, 2}) {
        EXPECT_EQ(LabelOf(*rows[1]->Child(slot)), "Undiscovered");
        EXPECT_EQ(ItemOf(*rows[1]->Child(slot)), nullptr);
        EXPECT_EQ(rows[1]->Child(slot)->GetComponent<engine::Image>()->sprite, undiscovered);
    }
    EXPECT_EQ(LabelOf(*rows[2]->Child(2)), "label M1"); // M1 + M1: the partner is itself
    for (SceneObject* row : rows) {
        EXPECT_EQ(LabelOf(*row->Child(1)), "label M1");
        EXPECT_EQ(ItemOf(*row->Child(1)), Find("M1"));
    }

    // A mineral that nothing uses: every row hidden, the bare page height.
    rows[0]->Child(0)->GetComponent<game::CombinationButton>()->CombinationPage();
    EXPECT_EQ(control->item, Find("M2"));
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_FLOAT_EQ(Height(), 3771);
}

TEST_F(DescriptionPanelControlTest, EveryLineOfThePageAndItsNavigation) {
    Open("M2");
    EXPECT_EQ(control->itemNameText->text, "title M2");
    EXPECT_EQ(LabelOf(control->merge1Display->Object()), "label M1");
    EXPECT_EQ(LabelOf(control->merge2Display->Object()), "label A");
    EXPECT_EQ(control->copyrightText->text, "");
    auto line = [](SceneObject* group, size_t i) {
        return group->Child(i)->GetComponent<engine::TextLabel>()->text;
    };
    EXPECT_EQ(line(control->chemicalProperties, 0), "Category : ");
    EXPECT_EQ(line(control->chemicalProperties, 1), "Formula : SiO<sub>2</sub>");
    EXPECT_EQ(line(control->physicalProperties, 0), "Crystal System : ");
    EXPECT_EQ(line(control->physicalProperties, 4), "Density : 2.65 g/cm<sup>3</sup>");
    EXPECT_EQ(line(control->physicalProperties, 7), "Luster : ");

    // An element ingredient goes nowhere; a mineral one shows its page from the top.
    control->merge2Display->Object().GetComponent<game::CombinationButton>()->CombinationPage();
    EXPECT_EQ(control->item, Find("M2"));
    Frames(1);
    scroll->SetVerticalNormalizedPosition(0);
    control->merge1Display->Object().GetComponent<game::CombinationButton>()->CombinationPage();
    EXPECT_EQ(control->item, Find("M1"));
    EXPECT_TRUE(page->ActiveSelf());
    EXPECT_FALSE(list->ActiveSelf());
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.99f);

    page->SetActive(false);
    EXPECT_TRUE(list->ActiveSelf());
}

TEST_F(DescriptionPanelControlTest, EachPropertyLineShowsItsOwnFieldAndTheCopyrightItsCredit) {
    Item& shown = minerals.ItemList[4]; // M5
    shown.crystalSystem = "Trigonal";
    shown.crystalHabit = "Prismatic";
    shown.crystalClass = "Trapezohedral";
    shown.colors = "Violet";
    shown.density = "2.65";
    shown.diaphaneity = "Transparent";
    shown.mohsHardness = "7";
    shown.luster = "Vitreous";
    shown.category = "Silicate";
    shown.copyright = "Photo: a collector";
    Open("M5");
    const std::string expected[] = {
        "Crystal System : Trigonal",
        "Crystal Habit : Prismatic",
        "Crystal Class : Trapezohedral",
        "Colors : Violet",
        "Density : 2.65 g/cm<sup>3</sup>",
        "Diaphaneity : Transparent",
        "Mohs Hardness : 7",
        "Luster : Vitreous",
    };
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(control->physicalProperties->Child(i)->GetComponent<engine::TextLabel>()->text,
                  expected[i])
            << "line " << i;
    EXPECT_EQ(control->chemicalProperties->Child(0)->GetComponent<engine::TextLabel>()->text,
              "Category : Silicate");
    EXPECT_EQ(control->copyrightText->text, "Copyright \u00a9 Photo: a collector");
}

} // namespace
