#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemInfo.h"
#include "game/encyclopedia/EncyclopediaItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fixtures {

// One cell the player can see in a recycling list: the row it says it shows and the name it
// shows, and where.
struct ShownCell {
    int row = -1;
    std::string name;
    engine::Rect rect;
};

// What a recycling list puts before the player: every active cell under its content that
// overlaps the viewport, read as a page is (lines from the top, each from the left). Every
// cell there counts, those the list has let go of included, so one left showing stands out.
inline std::vector<ShownCell> OnScreen(const engine::RecyclingList& list) {
    const engine::Rect view = list.scrollView->Viewport().WorldRect();
    constexpr float kEdge = 0.5f; // touching the viewport's edge is not being in view
    std::vector<ShownCell> shown;
    for (const engine::SceneObject* child : list.grid->Object().Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyPending()) continue;
        const engine::ListCell* cell = child->GetComponent<engine::ListCell>();
        if (!cell) continue;
        const engine::Rect r = child->WorldRect();
        if (r.Right() <= view.x + kEdge || r.x >= view.Right() - kEdge ||
            r.Top() <= view.y + kEdge || r.y >= view.Top() - kEdge)
            continue;
        std::string name;
        if (auto* info = dynamic_cast<const game::ItemInfo*>(cell))
            name = info->nameText->text;
        else if (auto* entry = dynamic_cast<const game::EncyclopediaItem*>(cell))
            name = entry->nameText->text;
        shown.push_back({cell->Row(), name, r});
    }
    std::sort(shown.begin(), shown.end(), [](const ShownCell& a, const ShownCell& b) {
        if (a.rect.Top() != b.rect.Top()) return a.rect.Top() > b.rect.Top();
        return a.rect.x < b.rect.x;
    });
    return shown;
}

// Checks that the screen shows the rows held, `names` (one a row, as the list was given
// them), the way a player expects a list of lines of `perLine` cells: a run of whole lines
// with no gap, no row twice and none past the end, each cell in its row's place, and every
// cell showing its own row's name. `atEnd` says the list was scrolled as far as it goes, so
// the run ends with the last row; otherwise it starts with the first. Returns the rows shown.
inline std::vector<int> ExpectScreenShows(const engine::RecyclingList& list,
                                          const std::vector<std::string>& names, bool atEnd) {
    const std::vector<ShownCell> shown = OnScreen(list);
    const int rows = static_cast<int>(names.size());
    const int perLine = std::max(1, list.grid->constraintCount);
    std::vector<int> rowsShown;
    for (const ShownCell& cell : shown)
        rowsShown.push_back(cell.row);
    if (rows == 0) {
        EXPECT_TRUE(shown.empty()) << shown.size() << " cells in view of an empty list";
        return rowsShown;
    }
    if (shown.empty()) {
        ADD_FAILURE() << "nothing in view of a list of " << rows;
        return rowsShown;
    }
    const int first = shown.front().row;
    const int last = shown.back().row;
    EXPECT_EQ(first % perLine, 0) << "the first cell in view starts a line";
    EXPECT_TRUE(last == rows - 1 || last % perLine == perLine - 1)
        << "the last cell in view, row " << last << ", ends a line or the list";
    if (atEnd)
        EXPECT_EQ(last, rows - 1) << "scrolled to the end, the last row is in view";
    else
        EXPECT_EQ(first, 0) << "at the top, the first row is in view";
    for (size_t i = 0; i < shown.size(); ++i) {
        const ShownCell& cell = shown[i];
        EXPECT_EQ(cell.row, first + static_cast<int>(i)) << "the cells in view follow the rows";
        if (cell.row < 0 || cell.row >= rows) {
            ADD_FAILURE() << "a cell for row " << cell.row << " of " << rows << " shows '"
                          << cell.name << "'";
            continue;
        }
        EXPECT_EQ(cell.name, names[static_cast<size_t>(cell.row)]) << "row " << cell.row;
        if (i == 0) continue;
        const ShownCell& before = shown[i - 1];
        if (cell.row % perLine == 0)
            EXPECT_LT(cell.rect.Top(), before.rect.y + 0.5f)
                << "row " << cell.row << " opens a line";
        else
            EXPECT_GE(cell.rect.x, before.rect.Right() - 0.5f) << "row " << cell.row;
    }
    // Wholly in view: the last row at the end, the first at the top.
    const engine::Rect view = list.scrollView->Viewport().WorldRect();
    const engine::Rect edge = atEnd ? shown.back().rect : shown.front().rect;
    EXPECT_GE(edge.y, view.y - 0.5f);
    EXPECT_LE(edge.Top(), view.Top() + 0.5f);
    // And no line missing beside the run, where one would still reach into the view.
    const float gap = list.grid->spacing.y;
    if (first > 0) {
        EXPECT_GE(shown.front().rect.Top() + gap, view.Top() - 0.5f)
            << "a line above row " << first;
    }
    if (last < rows - 1) {
        EXPECT_LE(shown.back().rect.y - gap, view.y + 0.5f) << "a line below row " << last;
    }
    return rowsShown;
}

} // namespace fixtures
