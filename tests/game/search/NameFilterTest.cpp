#include "game/search/namefilter.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

struct ContainsCase {
    const char* name;
    const char* text;
    bool expected;
};

class NameFilterContains : public testing::TestWithParam<ContainsCase> {};

TEST_P(NameFilterContains, MatchesIgnoringCaseOnly) {
    const ContainsCase& c = GetParam();
    EXPECT_EQ(game::ContainsIgnoringCase(c.name, c.text), c.expected)
        << '"' << c.name << "\" contains \"" << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameFilterContains,
    testing::Values(ContainsCase{"Quartz", "", true}, ContainsCase{"Quartz", "qua", true},
                    ContainsCase{"Smoky Quartz", "QUA", true},
                    ContainsCase{"Aquamarine", "qUa", true}, ContainsCase{"Quartz", "q u", false},
                    ContainsCase{"Quartz", "quartzite", false},
                    ContainsCase{"Calcite", "qua", false},
                    // Letters beyond ASCII fold too; accents are not stripped.
                    ContainsCase{"Ærinite", "æri", true}, ContainsCase{"ÇELİK", "çeli", true},
                    ContainsCase{"Ωmega", "ω", true}, ContainsCase{"Kalcite", "kälc", false},
                    // A broken UTF-8 byte matches only itself.
                    ContainsCase{"Ab\xC3", "\xC3", true}, ContainsCase{"Ab\xC3", "\xE3", false}));

struct FormulaCase {
    const char* formula;
    const char* text;
    bool expected;
};

class FormulaContainsCase : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaContainsCase, MatchesWholeSymbols) {
    const FormulaCase& c = GetParam();
    EXPECT_EQ(game::FormulaContains(c.formula, c.text), c.expected)
        << '"' << c.formula << "\" holds \"" << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaContainsCase,
    testing::Values(FormulaCase{"Fe", "Fe", true}, FormulaCase{"Fe", "fe", true},
                    FormulaCase{"Fe", "FE", false}, FormulaCase{"Fe", "F", false},
                    FormulaCase{"Fe", "e", false}, FormulaCase{"Fe", "", false},
                    FormulaCase{"SiO2", "SiO2", true}, FormulaCase{"SiO2", "sio2", true},
                    FormulaCase{"SiO2", "O2", true}, FormulaCase{"SiO2", "SiO", true},
                    FormulaCase{"SiO2", "Si O2", false}, FormulaCase{"FeS2", "F", false},
                    // A capital means the text is as written: cobalt is not carbon monoxide.
                    FormulaCase{"CaCO3", "CO3", true}, FormulaCase{"CaCO3", "Co", false},
                    FormulaCase{"CoAsS", "co", true}, FormulaCase{"CaCO3", "co", true},
                    FormulaCase{"CuSO4\u00b75H2O", "H2O", true},
                    FormulaCase{"CuSO4\u00b75H2O", "2O", false}));

TEST(NameFilter, KeepsTheListOrderAndReplacesTheOldResult) {
    std::deque<game::Item> items;
    for (const char* name : {"Rose Quartz", "Aquamarine", "Calcite", "Quartz", "Smoky Quartz"})
        items.emplace_back().name = name;
    std::vector<const game::Item*> all;
    for (const game::Item& item : items)
        all.push_back(&item);

    std::vector<const game::Item*> result{&items[2]};
    game::FilterByName(all, "QuA", result);
    ASSERT_EQ(result.size(), 4u);
    EXPECT_EQ(result[0]->name, "Rose Quartz");
    EXPECT_EQ(result[1]->name, "Aquamarine");
    EXPECT_EQ(result[2]->name, "Quartz");
    EXPECT_EQ(result[3]->name, "Smoky Quartz");

    game::FilterByName(all, "", result);
    EXPECT_EQ(result, all);
    game::FilterByName(all, "zzz", result);
    EXPECT_TRUE(result.empty());
}

} // namespace

namespace {

TEST(NameFilter, GroupMembersFollowTheNameMatchesInListOrderOnce) {
    std::deque<game::Item> items;
    for (const char* name : {"Almandine", "Calcite", "Garnet Schist", "Pyrope", "Ruby", "Sapphire"})
        items.emplace_back().name = name;
    std::vector<const game::Item*> all;
    for (const game::Item& item : items)
        all.push_back(&item);
    const game::Item* almandine = all[0];
    const game::Item* schist = all[2];
    const game::Item* pyrope = all[3];
    const game::Item* ruby = all[4];
    const game::Item* sapphire = all[5];
    // Pyrope stands first in its group but after Almandine in the list; the schist is a
    // member too, already found by its name.
    const std::vector<game::MineralGroup> groups = {{"Garnet", {pyrope, almandine, schist}},
                                                    {"Corundum", {sapphire, ruby}}};
    struct Case {
        const char* text;
        std::vector<const game::Item*> expected;
    };
    const Case cases[] = {
        {"garnet", {schist, almandine, pyrope}},
        {"GARN", {schist, almandine, pyrope}},
        {"corundum", {ruby, sapphire}},
        {"r", {schist, pyrope, ruby, sapphire, almandine}}, // both groups, after the names
        {"", {almandine, all[1], schist, pyrope, ruby, sapphire}},
        {"quartz", {}},
    };
    for (const Case& c : cases) {
        std::vector<const game::Item*> result;
        game::FilterByNameOrFormula(all, c.text, result, &groups);
        EXPECT_EQ(result, c.expected) << '"' << c.text << '"';
    }
}

} // namespace
