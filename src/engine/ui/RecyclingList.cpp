#include "engine/ui/RecyclingList.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/rect_utility.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

void RecyclingList::RequireLinks(RequiredLinks& links) const {
    const ScrollView* view = FoundScrollView();
    links.Need("scrollView", view)
        .Need("grid", FoundGrid(view))
        .Need("cellTemplate", GetScene().HasTemplate(cellTemplate));
}

ScrollView* RecyclingList::FoundScrollView() const {
    return scrollView ? scrollView : Object().GetComponent<ScrollView>();
}

GridLayoutGroup* RecyclingList::FoundGrid(const ScrollView* view) const {
    if (grid) return grid;
    return view && view->content ? view->content->GetComponent<GridLayoutGroup>() : nullptr;
}

void RecyclingList::OnCreate() {
    scrollView = FoundScrollView();
    grid = FoundGrid(scrollView);
}

bool RecyclingList::Vertical() const { return scrollView->vertical; }

int RecyclingList::RowsPerLine() const {
    assert((grid->fillOrder == (Vertical() ? GridLayoutGroup::FillOrder::RowsFirst
                                           : GridLayoutGroup::FillOrder::ColumnsFirst)) &&
           "a vertical list's grid fills rows first, a horizontal one's columns first");
    return std::max(1, Vertical() ? grid->ColumnCount(rowCount_) : grid->RowCount(rowCount_));
}

void RecyclingList::SizeContent() {
    const Vector2 required = grid->RequiredSize(rowCount_);
    // One wheel notch steps one line of cells, whatever their size.
    if (Vertical()) {
        SetRectSize(*scrollView->content, 1, required.y);
        scrollView->wheelStep = grid->cellSize.y + grid->spacing.y;
    } else {
        SetRectSize(*scrollView->content, 0, required.x);
        scrollView->wheelStep = grid->cellSize.x + grid->spacing.x;
    }
}

RecyclingList::Window RecyclingList::VisibleWindow() const {
    if (rowCount_ == 0) return {};
    const SceneObject& content = *scrollView->content;
    const Rect local = content.LocalRect();
    const Rect view = WorldToLocalRect(content, scrollView->Viewport().WorldRect());
    // The view's span along the axis, measured from the content's start.
    float from = 0, to = 0, lead = 0, cell = 0, pitch = 0;
    if (Vertical()) {
        from = local.Top() - view.Top();
        to = local.Top() - view.y;
        lead = grid->padding.top;
        cell = grid->cellSize.y;
        pitch = cell + grid->spacing.y;
    } else {
        from = view.x - local.x;
        to = view.Right() - local.x;
        lead = grid->padding.left;
        cell = grid->cellSize.x;
        pitch = cell + grid->spacing.x;
    }
    assert(cell > 0 && pitch > 0 && "a recycling list's cells take room along its axis");
    const int lines = (rowCount_ + rowsPerLine_ - 1) / rowsPerLine_;
    // The first line that ends past the view's start, the last that begins before its end.
    const int firstSeen = static_cast<int>(std::floor((from - lead - cell) / pitch)) + 1;
    const int lastSeen = static_cast<int>(std::ceil((to - lead) / pitch)) - 1;
    const int first = std::max(0, firstSeen - extraLines);
    const int last = std::min(lines - 1, lastSeen + extraLines);
    if (first > last) return {};
    return {first * rowsPerLine_, std::min(rowCount_, (last + 1) * rowsPerLine_)};
}

void RecyclingList::DropDeadCells() {
    std::erase_if(cells_, [](const ObjectRef<ListCell>& cell) { return !cell; });
}

ListCell& RecyclingList::NewCell() {
    SceneObject& made = GetScene().Instantiate(cellTemplate, scrollView->content);
    auto* cell = made.GetComponent<ListCell>();
    assert(cell && "a recycling list's cell template carries a ListCell on its root");
    made.EnsureRect();
    return *cell;
}

void RecyclingList::Retire(ListCell& cell) {
    // Hidden at once, so it neither draws nor takes part in the grid until it is gone.
    cell.Object().SetActive(false);
    GetScene().Destroy(&cell.Object());
}

void RecyclingList::Update(bool refillAll) {
    DropDeadCells();
    const Window window = VisibleWindow();
    std::vector<ListCell*> placed(static_cast<size_t>(window.end - window.first), nullptr);
    std::vector<ListCell*> spare, toFill;
    for (const auto& ref : cells_) {
        ListCell* cell = ref.Get();
        const int row = cell->row_;
        const bool keep = !refillAll && row >= window.first && row < window.end &&
                          !placed[static_cast<size_t>(row - window.first)];
        if (keep)
            placed[static_cast<size_t>(row - window.first)] = cell;
        else
            spare.push_back(cell);
    }
    std::reverse(spare.begin(), spare.end()); // reuse in the order they stood
    for (int row = window.first; row < window.end; ++row) {
        ListCell*& slot = placed[static_cast<size_t>(row - window.first)];
        if (slot) continue;
        if (spare.empty()) {
            slot = &NewCell();
        } else {
            slot = spare.back();
            spare.pop_back();
        }
        slot->row_ = row;
        toFill.push_back(slot);
    }
    for (ListCell* cell : spare)
        Retire(*cell);

    cells_.assign(placed.begin(), placed.end());
    for (size_t i = 0; i < placed.size(); ++i) {
        SceneObject& object = placed[i]->Object();
        if (object.SiblingIndex() != static_cast<int>(i))
            object.SetSiblingIndex(static_cast<int>(i));
    }
    window_ = window;
    grid->SetVirtualRange(window.first, rowCount_);
    grid->Arrange();

    if (toFill.empty()) return;
    assert(fill_ && "a recycling list with rows needs a fill callback");
    std::vector<ObjectRef<ListCell>> filling(toFill.begin(), toFill.end());
    filling_ = true;
    for (const auto& ref : filling)
        if (ListCell* cell = ref.Get()) fill_(*cell, cell->row_);
    filling_ = false;
}

void RecyclingList::SetRowCount(int rows) {
    assert(rows >= 0 && "a row count is never negative");
    rowCount_ = rows;
}

void RecyclingList::RefillFrom(int row, bool fillView) {
    assert(!filling_ && "a fill callback may not refill its own list");
    scrollView->StopMovement();
    rowsPerLine_ = RowsPerLine();
    stale_ = false;
    SizeContent();

    // Put the row's line at the start of the view.
    row = std::clamp(row, 0, std::max(0, rowCount_ - 1));
    PlaceAndFill(RowStart(row), fillView);
}

void RecyclingList::RefillAtDistance(float distance) {
    assert(!filling_ && "a fill callback may not refill its own list");
    scrollView->StopMovement();
    rowsPerLine_ = RowsPerLine();
    stale_ = false;
    SizeContent();
    PlaceAndFill(std::max(0.0f, distance), true);
}

float RecyclingList::Lead() const { return Vertical() ? grid->padding.top : grid->padding.left; }

float RecyclingList::Pitch() const {
    return Vertical() ? grid->cellSize.y + grid->spacing.y : grid->cellSize.x + grid->spacing.x;
}

float RecyclingList::RowStart(int row) const {
    const int line = row / std::max(1, rowsPerLine_);
    return line == 0 ? 0 : Lead() + static_cast<float>(line) * Pitch();
}

float RecyclingList::ViewStart() const {
    if (!scrollView || !scrollView->content) return 0;
    const SceneObject& content = *scrollView->content;
    const Rect local = content.LocalRect();
    const Rect view = WorldToLocalRect(content, scrollView->Viewport().WorldRect());
    return Vertical() ? local.Top() - view.Top() : view.x - local.x;
}

int RecyclingList::RowAtViewStart() const {
    if (rowCount_ == 0 || rowsPerLine_ == 0 || !grid) return 0;
    const float pitch = Pitch();
    const int line = static_cast<int>(std::floor((ViewStart() - Lead() + pitch / 2) / pitch));
    const int lines = (rowCount_ + rowsPerLine_ - 1) / rowsPerLine_;
    return std::clamp(line, 0, lines - 1) * rowsPerLine_;
}

void RecyclingList::PlaceAndFill(float distance, bool fillView) {
    const bool vertical = Vertical();
    SceneObject& content = *scrollView->content;
    const Rect view = scrollView->ViewBounds();
    const Rect bounds = WorldToLocalRect(*content.Parent(), content.WorldRect());
    if (fillView) {
        const float hidden = vertical ? bounds.height - view.height : bounds.width - view.width;
        distance = std::min(distance, std::max(0.0f, hidden));
    }
    Vector2 anchored = content.AnchoredPosition();
    if (vertical)
        anchored.y += view.Top() + distance - bounds.Top();
    else
        anchored.x += view.x - distance - bounds.x;
    content.SetAnchoredPosition(anchored);

    Update(true);
}

void RecyclingList::RefreshVisible() {
    DropDeadCells();
    if (cells_.empty()) return;
    assert(fill_ && "a recycling list with rows needs a fill callback");
    const std::vector<ObjectRef<ListCell>> cells = cells_;
    filling_ = true;
    for (const auto& ref : cells)
        if (ListCell* cell = ref.Get()) fill_(*cell, cell->row_);
    filling_ = false;
}

void RecyclingList::Clear() {
    assert(!filling_ && "a fill callback may not clear its own list");
    DropDeadCells();
    for (const auto& ref : cells_)
        Retire(*ref.Get());
    cells_.clear();
    rowCount_ = 0;
    window_ = {};
    SizeContent();
    grid->SetVirtualRange(0, 0);
}

int RecyclingList::CellCount() const {
    return static_cast<int>(
        std::count_if(cells_.begin(), cells_.end(), [](const auto& cell) { return bool(cell); }));
}

std::vector<ListCell*> RecyclingList::Cells() const {
    std::vector<ListCell*> cells;
    for (const auto& ref : cells_)
        if (ListCell* cell = ref.Get()) cells.push_back(cell);
    return cells;
}

void RecyclingList::OnLayout() {
    if (rowCount_ == 0 && cells_.empty()) return;
    const int perLine = RowsPerLine();
    const bool changed = stale_ || perLine != rowsPerLine_;
    rowsPerLine_ = perLine;
    stale_ = false;
    SizeContent();
    DropDeadCells();
    const bool complete = static_cast<int>(cells_.size()) == window_.end - window_.first;
    if (!changed && complete && VisibleWindow() == window_) return;
    Update(false);
}

} // namespace engine
