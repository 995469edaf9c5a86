#include "engine/ui/TextLabel.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/lists/GameFixture.h"
#include "game/search/SableInputField.h"
#include "game/search/SearchElementInput.h"
#include "game/search/SearchEncyclopediaInput.h"
#include "game/search/SearchMineralInput.h"
#include "game/search/namefilter.h"
#include "game/shell/ButtonsControl.h"

#include <gtest/gtest.h>

#include <algorithm>

// The search boxes find an item by its symbol or formula as well as by its name, and a search
// for an element that has left its list says why.
namespace {

class FormulaSearchTest : public fixtures::GameFixture {
protected:
    template <class Box> std::vector<std::string> Search(Box& box, const std::string& text) {
        box.input->SetText(text);
        return Ids(box.listOfMove);
    }
    static bool Has(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    game::SearchElementInput& ElementBox() { return *World().search.searchElementInput; }
    game::SearchMineralInput& MineralBox() { return *World().search.searchMineralInput; }
};

TEST_F(FormulaSearchTest, ASymbolOrFormulaFindsItsItemInEveryBox) {
    EXPECT_EQ(Search(ElementBox(), "Fe"), std::vector<std::string>{"Iron"});
    EXPECT_EQ(Search(ElementBox(), "fe"), std::vector<std::string>{"Iron"});
    EXPECT_FALSE(Has(Search(ElementBox(), "F"), "Iron")) << "F is fluorine's symbol, not iron's";
    // Names first, then what only the symbol finds.
    const std::vector<std::string> o = Search(ElementBox(), "O");
    ASSERT_FALSE(o.empty());
    EXPECT_EQ(std::count(o.begin(), o.end(), "Oxygen"), 1);

    Discover(Mineral("Quartz"));
    Discover(Mineral("Hematite"));
    Frames(1);
    EXPECT_EQ(Search(MineralBox(), "SiO2"), std::vector<std::string>{"Quartz"});
    EXPECT_EQ(Search(MineralBox(), "sio2"), std::vector<std::string>{"Quartz"});
    EXPECT_EQ(Search(MineralBox(), "Fe2O3"), std::vector<std::string>{"Hematite"});
    EXPECT_TRUE(Search(MineralBox(), "SiO3").empty());

    World().sidePanels.buttonsControl->Encyclopedia(); // its box starts with the page
    Frames(60);
    const std::vector<std::string> silica = Search(*World().search.searchEncyclopediaInput, "SiO2");
    EXPECT_TRUE(Has(silica, "Quartz"));
    for (const std::string& id : silica) {
        const std::string formula = game::SearchFormula(Mineral(id));
        EXPECT_NE(formula.find("SiO2"), std::string::npos) << id << " " << formula;
    }
}

TEST_F(FormulaSearchTest, AUsedUpElementSaysSoInsteadOfAnEmptyList) {
    // Iron leaves the list once every recipe with it is found.
    const game::Item* iron = Catalogue().FindItem("Iron");
    ASSERT_TRUE(iron);
    for (const game::Item& m : Catalogue().mineralDataBase.ItemList)
        if (m.merge1 == iron || m.merge2 == iron) Discover(m);
    Frames(1);
    const engine::TextLabel& note = *ElementBox().usedUpNote;

    for (const char* text : {"Iron", "Fe", "iro"}) {
        EXPECT_TRUE(Search(ElementBox(), text).empty()) << text;
        EXPECT_TRUE(note.Object().ActiveInHierarchy()) << text;
        EXPECT_EQ(note.text, "Iron has made everything it can") << text;
    }
    Search(ElementBox(), "Oxygen");
    EXPECT_FALSE(note.Object().ActiveSelf()) << "a search that finds something shows it";
    Search(ElementBox(), "Fe");
    ElementBox().OnDeselect_Delay();
    EXPECT_FALSE(note.Object().ActiveSelf()) << "gone with the box";

    EXPECT_EQ(game::ListSearchInput::UsedUpText({iron, &Mineral("Quartz")}),
              "Iron and Quartz have made everything they can");
}

// Empty states speak: the mineral list before the first discovery says how to make one, and a
// search that finds nothing says so in its list.
TEST_F(FormulaSearchTest, EmptyListsSayWhy) {
    const engine::SceneObject& empty = *World().lists.mineralScrollRect->emptyNote;
    const engine::TextLabel& elementNote = *ElementBox().usedUpNote;
    const engine::TextLabel& mineralNote = *MineralBox().usedUpNote;
    EXPECT_TRUE(empty.ActiveSelf()) << "a fresh game has no minerals";
    EXPECT_NE(empty.GetComponent<engine::TextLabel>()->text.find("Drop one element on another"),
              std::string::npos);

    EXPECT_TRUE(Search(MineralBox(), "xq").empty());
    EXPECT_TRUE(empty.ActiveSelf()) << "searching an empty list, its own note says why";
    EXPECT_FALSE(mineralNote.Object().ActiveSelf());
    MineralBox().OnDeselect_Delay();
    EXPECT_TRUE(empty.ActiveSelf());

    EXPECT_TRUE(Search(ElementBox(), "xq").empty());
    EXPECT_TRUE(elementNote.Object().ActiveSelf());
    EXPECT_EQ(elementNote.text, "Nothing matches \u201Cxq\u201D");
    Search(ElementBox(), "");
    EXPECT_FALSE(elementNote.Object().ActiveSelf()) << "an empty box lists everything";

    Discover(Mineral("Quartz"));
    Frames(1);
    EXPECT_FALSE(empty.ActiveSelf()) << "gone with the first discovery";
    EXPECT_TRUE(Search(MineralBox(), "xq").empty());
    EXPECT_FALSE(empty.ActiveSelf());
    EXPECT_TRUE(mineralNote.Object().ActiveSelf());
    EXPECT_EQ(mineralNote.text, "Nothing matches \u201Cxq\u201D");
}

TEST_F(FormulaSearchTest, AMineralListEmptiedByTheLastFindDoesNotSayHowToBegin) {
    // A mineral that no recipe takes leaves the list as soon as it is found, as every mineral
    // has left it by the end of the game.
    const auto& minerals = Catalogue().mineralDataBase.ItemList;
    const auto takenByNone = std::find_if(minerals.begin(), minerals.end(), [&](const auto& m) {
        return std::none_of(minerals.begin(), minerals.end(), [&](const auto& other) {
            return other.merge1 == &m || other.merge2 == &m;
        });
    });
    ASSERT_NE(takenByNone, minerals.end());
    const engine::SceneObject& empty = *World().lists.mineralScrollRect->emptyNote;
    Discover(*takenByNone);
    Frames(1);
    ASSERT_TRUE(World().lists.mineralScrollRect->itemBilgileri.empty())
        << takenByNone->displayName << " left the list at once";
    EXPECT_FALSE(empty.ActiveInHierarchy());
}

} // namespace
