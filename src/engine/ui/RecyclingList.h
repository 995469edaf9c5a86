#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GridLayoutGroup;
class ListCell;
class ScrollView;

// A scroll view's list of many rows that keeps cells only for the rows in view, plus
// `extraLines` lines of the grid on each side. Cells are copies of a template registered
// with the scene; leaving the view, a cell is refilled for a row coming into it. The grid
// on the scroll view's content sets the cells' size and the rows per line (its constraint
// count, columns for a vertical list), which may change at any time: the list follows at the
// next layout step. The content is sized for every row, so the scroll view's ends and
// normalised position are those of the whole list; it should hold nothing but the cells.
//
// Rows are laid along the scroll view's axis: a vertical list fills its grid rows first, a
// horizontal one columns first. The list sets its scroll view's wheel step to one line.
class RecyclingList : public Component {
public:
    using FillCallback = std::function<void(ListCell& cell, int row)>;

    ScrollView* scrollView = nullptr; // null: the one on its own object
    GridLayoutGroup* grid = nullptr;  // null: the one on the scroll view's content
    std::string cellTemplate;         // its root carries a ListCell
    int extraLines = 1;

    void SetFillCallback(FillCallback fill) { fill_ = std::move(fill); }
    void SetRowCount(int rows);
    int RowCount() const { return rowCount_; }
    // Fills the cells anew, `row` first at the start of the view, and stops the motion. With
    // `fillView`, a start near the end moves back so the view is full where rows allow.
    void RefillFrom(int row = 0, bool fillView = false);
    // Fills the cells anew with the view's start `distance` along the axis from the content's
    // start (kept between the list's ends), and stops the motion: how a list that was rebuilt
    // goes back to where the player had it.
    void RefillAtDistance(float distance);
    // How far the view's start lies along the axis from the content's start.
    float ViewStart() const;
    // The row that begins the line at the view's start, and where that line begins (as
    // ViewStart measures); 0 with no rows.
    int RowAtViewStart() const;
    float RowStart(int row) const;
    // Runs the fill callback again for every cell.
    void RefreshVisible();
    // Removes every cell and forgets the rows (the count goes to 0).
    void Clear();
    // The grid's constraint changed in a way the list cannot see (its rows per line are read
    // again at the next layout step).
    void MarkConstraintStale() { stale_ = true; }

    int CellCount() const;
    // The cells in row order.
    std::vector<ListCell*> Cells() const;

protected:
    void RequireLinks(RequiredLinks& links) const override;
    void OnCreate() override;
    void OnLayout() override;

private:
    struct Window {
        int first = 0;
        int end = 0;
        friend bool operator==(const Window&, const Window&) = default;
    };

    // The scroll view and the grid, those left unset found where the fields say.
    ScrollView* FoundScrollView() const;
    GridLayoutGroup* FoundGrid(const ScrollView* view) const;
    bool Vertical() const;
    int RowsPerLine() const;
    void SizeContent();
    Window VisibleWindow() const;
    float Lead() const;
    float Pitch() const;
    // Moves the content so the view starts `distance` from the content's start, and refills.
    void PlaceAndFill(float distance, bool fillView);
    // Puts cells on the window's rows: kept cells stay unless `refillAll`, every cell put on
    // a new row is filled.
    void Update(bool refillAll);
    ListCell& NewCell();
    void Retire(ListCell& cell);
    void DropDeadCells();

    FillCallback fill_;
    int rowCount_ = 0;
    std::vector<ObjectRef<ListCell>> cells_; // in row order, rows contiguous
    Window window_;
    int rowsPerLine_ = 0;
    bool stale_ = true;
    bool filling_ = false;
};

} // namespace engine
