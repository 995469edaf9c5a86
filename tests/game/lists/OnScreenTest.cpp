#include "game/OnScreen.h"
#include "GameFixture.h"

#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/shell/ButtonsControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Items = std::vector<const game::Item*>;

// What the player sees in each of the game's recycling lists, given rows to hold: none, one,
// a last line partly filled, whole lines only, and more than a screen, looked at from the top
// and scrolled to the end.
class OnScreenTest : public fixtures::GameFixture {
protected:
    struct List {
        const char* name;
        engine::RecyclingList* list;
        std::function<void(const Items&)> show;
        std::function<std::string(const game::Item&)> shownName;
        Items all; // more than a screen of them
    };

    std::vector<List> Lists() {
        scene::GameWorld& world = World();
        Items elements, minerals;
        for (const game::Item& item : Catalogue().elementDataBase.ItemList)
            elements.push_back(&item);
        for (const game::Item& item : Catalogue().mineralDataBase.ItemList)
            minerals.push_back(&item);
        auto display = [](const game::Item& item) { return item.displayName; };
        return {
            {"elements", world.lists.elementList,
             [&world](const Items& items) {
                 world.lists.elementScrollRect->RefreshInformation(items);
             },
             display, elements},
            {"minerals", world.lists.mineralList,
             [&world](const Items& items) {
                 world.lists.mineralScrollRect->RefreshInformation(items);
             },
             display, minerals},
            {"encyclopedia", world.encyclopedia.encyclopediaScrollRect->scrollView,
             [&world](const Items& items) {
                 world.encyclopedia.encyclopediaScrollRect->RefreshInformation(items);
             },
             [](const game::Item& item) { return item.itemName; }, minerals},
        };
    }

    void OpenEncyclopedia() {
        World().sidePanels.buttonsControl->Encyclopedia();
        Frames(60);
    }

    // Shows the first `count` items of the list and checks the screen at the top and at the end.
    void Check(const List& list, size_t count) {
        SCOPED_TRACE(std::string(list.name) + " holding " + std::to_string(count));
        const Items items(list.all.begin(), list.all.begin() + static_cast<long>(count));
        std::vector<std::string> names;
        for (const game::Item* item : items)
            names.push_back(list.shownName(*item));
        list.show(items);
        Frames(2);
        fixtures::ExpectScreenShows(*list.list, names, false);
        list.list->scrollView->SetVerticalNormalizedPosition(0);
        Frames(2);
        fixtures::ExpectScreenShows(*list.list, names, true);
        list.list->scrollView->SetVerticalNormalizedPosition(1);
        Frames(2);
    }
};

TEST_F(OnScreenTest, EachListShowsTheRowsItHoldsFromTheTopAndAtTheEnd) {
    OpenEncyclopedia();
    for (const List& list : Lists()) {
        const size_t perLine = static_cast<size_t>(std::max(1, list.list->grid->constraintCount));
        ASSERT_GT(list.all.size(), 3 * perLine);
        for (size_t count : {size_t{0}, size_t{1}, perLine + 1, 2 * perLine, list.all.size(),
                             list.all.size() - perLine + 1, size_t{0}})
            Check(list, count);
    }
}

} // namespace
