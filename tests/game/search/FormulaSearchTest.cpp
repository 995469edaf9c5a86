#include "engine/ui/TextLabel.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/lists/GameFixture.h"
#include "game/search/SableInputField.h"
#include "game/shell/ButtonsControl.h"
#include "game/search/SearchElementInput.h"
#include "game/search/SearchEncyclopediaInput.h"
#include "game/search/SearchMineralInput.h"
#include "game/search/namefilter.h"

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
    Elements().ShortKeysAlphabetically(Elements().shortedList);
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

} // namespace
