#include "game/OnScreen.h"
#include "game/lists/GameFixture.h"

#include "content/catalogue/Catalogue.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/search/SableInputField.h"
#include "game/search/SearchElementInput.h"
#include "game/search/SearchEncyclopediaInput.h"
#include "game/search/SearchMineralInput.h"
#include "game/shell/ButtonsControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Items = std::vector<const game::Item*>;

// The capitals the names below begin with and their small letters.
const std::pair<const char*, const char*> kCapitals[] = {
    {"A", "a"}, {"Z", "z"}, {"À", "à"}, {"É", "é"}, {"Ö", "ö"}, {"Ø", "ø"},
    {"Þ", "þ"}, {"Ā", "ā"}, {"Ł", "ł"}, {"Ž", "ž"}, {"Ÿ", "ÿ"},
};

// Small letters for the capitals above and ASCII: enough to know what a search should find.
std::string Small(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const auto& [capital, small] : kCapitals)
        for (size_t at = text.find(capital); at != std::string::npos; at = text.find(capital, at))
            text.replace(at, std::string(capital).size(), small);
    return text;
}

// Each search box, over a long list, finds names at the alphabet's
// edges and beyond ASCII for a query in small letters (and in capitals), and the list on
// screen shows just what it found.
class SearchFoldingTest : public fixtures::GameFixture {
protected:
    struct Box {
        const char* name;
        game::SableInputField* field;
        const Items* found; // the box's results
        const Items* all;   // what it searches
        engine::RecyclingList* list;
        std::function<std::string(const game::Item&)> shownName;
    };

    void SetUp() override {
        GameFixture::SetUp();
        // Four gifts taken, minerals found on the way: long lists to search.
        for (int gift = 0; gift < 4; ++gift) {
            while (!World().lists.giftButton->ActiveSelf())
                DiscoverMore(1);
            Elements().AddGiftElementButton();
        }
        Frames(2);
        // The catalogue's names are all ASCII; some of the listed items take names that
        // begin with the capitals above, as a catalogue in another language would have.
        Rename(Elements().shortedList, "el");
        Rename(Minerals().shortedList, "min");
        World().sidePanels.buttonsControl->Encyclopedia();
        Frames(60);
    }
    // The catalogue is the process's own, shared by every test that runs after this one.
    void TearDown() override {
        for (auto& [item, name] : renamed_)
            const_cast<game::Item*>(item)->name = name;
        GameFixture::TearDown();
    }
    void Rename(const Items& items, const std::string& tail) {
        const size_t count = std::size(kCapitals);
        ASSERT_GT(items.size(), count);
        for (size_t i = 0; i < count; ++i) {
            const char* capital = kCapitals[i].first;
            const game::Item& item = *items[i * items.size() / count]; // spread over the list
            renamed_.emplace_back(&item, item.name);
            const_cast<game::Item&>(item).name = std::string(capital) + tail;
        }
    }

    std::vector<std::pair<const game::Item*, std::string>> renamed_;

    std::vector<Box> Boxes() {
        scene::GameWorld& world = World();
        auto display = [](const game::Item& item) { return item.displayName; };
        return {
            {"element", world.search.elementField, &world.search.searchElementInput->listOfMove,
             &Elements().shortedList, world.lists.elementList, display},
            {"mineral", world.search.mineralField, &world.search.searchMineralInput->listOfMove,
             &Minerals().shortedList, world.lists.mineralList, display},
            {"encyclopedia", world.search.encyclopediaField,
             &world.search.searchEncyclopediaInput->listOfMove,
             &world.encyclopedia.encyclopediaStorage->contentList,
             world.encyclopedia.encyclopediaScrollRect->scrollView,
             [](const game::Item& item) { return item.itemName; }},
        };
    }
};

TEST_F(SearchFoldingTest, EachBoxFindsNamesBeginningWithEveryCapitalFromASmallLetter) {
    for (const Box& box : Boxes()) {
        ASSERT_GT(box.all->size(), std::size(kCapitals)) << box.name;
        for (const auto& [capital, small] : kCapitals) {
            for (const char* query : {small, capital}) {
                SCOPED_TRACE(std::string(box.name) + " box, query '" + query + "'");
                box.field->SetText(query);
                Frames(2);
                std::vector<std::string> expected, found, startingWith;
                // A name holding the query, or a member of a group whose name holds it.
                std::set<const game::Item*> grouped;
                for (const game::MineralGroup& group : World().GetCatalogue().mineralGroups)
                    if (Small(group.name).find(small) != std::string::npos)
                        grouped.insert(group.members.begin(), group.members.end());
                for (const game::Item* item : *box.all)
                    if (Small(item->name).find(small) != std::string::npos ||
                        grouped.contains(item))
                        expected.push_back(item->name);
                for (const game::Item* item : *box.found) {
                    found.push_back(item->name);
                    if (item->name.rfind(capital, 0) == 0) startingWith.push_back(item->name);
                }
                std::sort(expected.begin(), expected.end());
                std::sort(found.begin(), found.end());
                EXPECT_EQ(found, expected);
                EXPECT_FALSE(startingWith.empty()) << "no name beginning with " << capital;

                // The encyclopedia sorts its results once it has shown them (a group's members
                // show after the names), so its screen is held against the rows it shows,
                // which must be what it found.
                std::vector<std::string> names, shown;
                const bool encyclopedia = std::string(box.name) == "encyclopedia";
                if (encyclopedia) {
                    for (const auto& row :
                         World().encyclopedia.encyclopediaScrollRect->itemBilgileri) {
                        names.push_back(box.shownName(*row.item));
                        shown.push_back(row.item->name);
                    }
                    std::sort(shown.begin(), shown.end());
                    EXPECT_EQ(shown, found);
                } else {
                    for (const game::Item* item : *box.found)
                        names.push_back(box.shownName(*item));
                }
                fixtures::ExpectScreenShows(*box.list, names, false);
                box.list->scrollView->SetVerticalNormalizedPosition(0);
                Frames(2);
                fixtures::ExpectScreenShows(*box.list, names, true);
            }
        }
        box.field->SetText("");
        Frames(2);
    }
}

} // namespace
