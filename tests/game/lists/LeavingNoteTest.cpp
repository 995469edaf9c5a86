/*
 * Checks the sentence that tells the player which items leave which list, by comparing the whole
 * text for each mix of elements and minerals.
 */
#include "game/lists/LeavingNote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Item;

// Sets both names alike, so the cases do not depend on which one the text uses.
Item Named(const std::string& displayName) {
    Item item;
    item.name = displayName;
    item.displayName = displayName;
    return item;
}

TEST(LeavingNoteTest, NamesWhatLeavesAndWhichList) {
    const Item iron = Named("Iron"), sulfur = Named("Sulfur"), graphite = Named("Graphite");
    // One item takes the singular and two the plural, and a pair split between both lists ends in
    // "their lists".
    const struct {
        std::vector<const Item*> elements, minerals;
        const char* text;
    } cases[] = {
        {{}, {}, ""},
        {{&iron}, {}, "Iron has made everything it can and leaves the element list."},
        {{}, {&graphite}, "Graphite has made everything it can and leaves the mineral list."},
        {{&iron, &sulfur},
         {},
         "Iron and Sulfur have made everything they can and leave the element list."},
        {{&iron},
         {&graphite},
         "Iron and Graphite have made everything they can and leave their lists."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::LeavingNote::Text(c.elements, c.minerals), c.text);
}

} // namespace
