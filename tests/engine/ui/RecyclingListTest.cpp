#include "UiFixture.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::SceneObject;

struct TestCell : engine::ListCell {
    engine::TextLabel* label = nullptr;
    engine::Image* picture = nullptr;
    int fills = 0;
};

// A 300 x 300 list at the centre; cells 100 x 50 from a template.
class RecyclingListTest : public fixtures::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SceneObject& root = Picture("list", nullptr, {300, 300}).Object();
        root.AddComponent<engine::RectMask>();
        content = &Box("content", &root, {0, 0});
        content->Rect().anchorMin = {0, 1};
        content->Rect().anchorMax = {1, 1};
        content->Rect().pivot = {0.5f, 1};
        grid = &content->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 1;
        view = &root.AddComponent<engine::ScrollView>();
        view->content = content;
        list = &root.AddComponent<engine::RecyclingList>();
        list->cellTemplate = "cell";
        scene->RegisterTemplate("cell",
                                [this](engine::Scene& s, SceneObject* parent) -> SceneObject& {
                                    ++made;
                                    SceneObject& cell = s.CreateObject("cell", parent);
                                    cell.EnsureRect();
                                    auto& c = cell.AddComponent<TestCell>();
                                    c.picture = &cell.AddComponent<engine::Image>();
                                    SceneObject& text = s.CreateObject("name", &cell);
                                    text.EnsureRect();
                                    c.label = &text.AddComponent<engine::TextLabel>();
                                    return cell;
                                });
        list->SetFillCallback([this](engine::ListCell& cell, int row) {
            auto& c = static_cast<TestCell&>(cell);
            c.label->text = names.at(static_cast<size_t>(row));
            c.picture->sprite = pictures.at(static_cast<size_t>(row));
            ++c.fills;
        });
        scene->Load();
    }

    void Show(int rows) {
        names.clear();
        pictures.clear();
        for (int i = 0; i < rows; ++i) {
            names.push_back("row " + std::to_string(i));
            pictures.push_back(
                std::make_shared<engine::Sprite>(engine::Sprite{names.back(), {}, ""}));
        }
        list->SetRowCount(rows);
        list->RefillFrom(0);
    }

    std::vector<int> Rows() const {
        std::vector<int> rows;
        for (auto* cell : list->Cells())
            rows.push_back(cell->Row());
        return rows;
    }
    std::vector<int> Range(int from, int to) const {
        std::vector<int> rows;
        for (int i = from; i < to; ++i)
            rows.push_back(i);
        return rows;
    }
    // Every cell shows its own row's values.
    void ExpectCellsShowTheirRows() const {
        for (auto* cell : list->Cells()) {
            auto* c = static_cast<TestCell*>(cell);
            EXPECT_EQ(c->label->text, names[static_cast<size_t>(c->Row())]);
            EXPECT_EQ(c->picture->sprite, pictures[static_cast<size_t>(c->Row())]);
        }
    }

    SceneObject* content = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    engine::ScrollView* view = nullptr;
    engine::RecyclingList* list = nullptr;
    std::vector<std::string> names;
    std::vector<engine::SpriteRef> pictures;
    int made = 0;
};

TEST_F(RecyclingListTest, AListOrAScrollViewMissingWhatItWorksWithIsReported) {
    const auto missing = [this] {
        std::vector<std::string> fields;
        for (const engine::MissingLink& link : scene->MissingLinks())
            fields.push_back(link.component + "." + link.field);
        return fields;
    };
    EXPECT_TRUE(missing().empty());

    list->cellTemplate = "no such cell";
    EXPECT_EQ(missing(), std::vector<std::string>{"RecyclingList.cellTemplate"});
    list->cellTemplate = "cell";
    list->grid = nullptr; // found again on the content, which has none
    view->content = &Box("bare content", &list->Object(), {0, 0});
    EXPECT_EQ(missing(), std::vector<std::string>{"RecyclingList.grid"});
    view->content = nullptr;
    EXPECT_EQ(missing(), (std::vector<std::string>{"ScrollView.content", "RecyclingList.grid"}));
}

TEST_F(RecyclingListTest, OnlyTheRowsInViewHaveCellsAndScrollingReusesThem) {
    Show(1000);
    // Six lines of 50 fill the view, and one line more below it.
    EXPECT_EQ(Rows(), Range(0, 7));
    EXPECT_FLOAT_EQ(content->RectSize().y, 50000) << "the content spans every row";
    ExpectCellsShowTheirRows();
    const int madeAtFirst = made;

    std::set<engine::ListCell*> before;
    for (auto* cell : list->Cells())
        before.insert(cell);
    content->SetAnchoredPosition({0, 500}); // ten lines down
    Frames(1);
    EXPECT_EQ(Rows(), Range(9, 17));
    EXPECT_EQ(made, madeAtFirst + 1) << "one line more in view than at the top; the rest reused";
    int reused = 0;
    for (auto* cell : list->Cells())
        reused += before.count(cell) ? 1 : 0;
    EXPECT_EQ(reused, 7);
    ExpectCellsShowTheirRows();

    view->SetVerticalNormalizedPosition(0);
    Frames(1);
    EXPECT_EQ(Rows(), Range(993, 1000));
    ExpectCellsShowTheirRows();
    EXPECT_EQ(made, madeAtFirst + 1);
}

// A wheel notch scrolls one line of cells, whatever their size and spacing.
TEST_F(RecyclingListTest, AWheelNotchScrollsOneLine) {
    grid->spacing = {0, 8};
    Show(100);
    Frames(1);
    const float before = content->AnchoredPosition().y;
    view->OnWheel(-1); // towards the user: down the list
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y - before, 58);
}

TEST_F(RecyclingListTest, CellsStandInTheirRowsPlaces) {
    Show(20);
    content->SetAnchoredPosition({0, 175});
    Frames(1);
    for (auto* cell : list->Cells()) {
        const engine::Rect r = cell->Object().WorldRect();
        // Row n's top lies 50 n below the content's top, which is 175 above the view's top.
        EXPECT_FLOAT_EQ(r.Top(), 150 + 175 - 50.0f * static_cast<float>(cell->Row()));
        EXPECT_FLOAT_EQ(r.x, -150);
        EXPECT_FLOAT_EQ(r.height, 50);
    }
}

TEST_F(RecyclingListTest, FollowsAChangeOfTheColumnCount) {
    grid->constraintCount = 3;
    Show(30);
    EXPECT_EQ(Rows(), Range(0, 21)) << "seven lines of three";
    EXPECT_FLOAT_EQ(content->RectSize().y, 500);

    grid->constraintCount = 2;
    Frames(1);
    EXPECT_EQ(Rows(), Range(0, 14)) << "seven lines of two";
    EXPECT_FLOAT_EQ(content->RectSize().y, 750);
    ExpectCellsShowTheirRows();
    for (auto* cell : list->Cells()) {
        const int row = cell->Row();
        const engine::Vector2 at = cell->Object().AnchoredPosition();
        EXPECT_FLOAT_EQ(at.x, 100.0f * static_cast<float>(row % 2) + 50) << "row " << row;
        EXPECT_FLOAT_EQ(at.y, -50.0f * static_cast<float>(row / 2) - 25) << "row " << row;
    }

    // The way a grid that follows its width asks for it: mark stale, refill from the start.
    grid->constraintCount = 5;
    list->MarkConstraintStale();
    list->RefillFrom(0);
    EXPECT_EQ(Rows(), Range(0, 30)) << "six lines of five: all of them";
    ExpectCellsShowTheirRows();
}

TEST_F(RecyclingListTest, RefillFromARowPutsItAtTheTopAndRefillsEveryCell) {
    Show(100);
    list->RefillFrom(40);
    EXPECT_EQ(list->Cells().front()->Row(), 39) << "one line of margin above";
    const auto cells = list->Cells();
    auto* first = *std::find_if(cells.begin(), cells.end(), [](auto* c) { return c->Row() == 40; });
    EXPECT_FLOAT_EQ(first->Object().WorldRect().Top(), 150);
    ExpectCellsShowTheirRows();

    list->RefillFrom(98);
    EXPECT_EQ(Rows(), Range(97, 100)) << "without filling the view, the end shows near the top";
    list->RefillFrom(98, true);
    EXPECT_EQ(Rows(), Range(93, 100)) << "filling the view, the last row ends at the bottom";
}

TEST_F(RecyclingListTest, RefreshVisibleFillsEveryCellAgain) {
    Show(10);
    names[2] = "renamed";
    list->RefreshVisible();
    for (auto* cell : list->Cells())
        EXPECT_EQ(static_cast<TestCell*>(cell)->fills, 2);
    ExpectCellsShowTheirRows();
}

TEST_F(RecyclingListTest, ClearRemovesEveryCellAndAnEmptyListHasNone) {
    list->Clear(); // before any fill: nothing to do
    Frames(1);
    EXPECT_EQ(list->CellCount(), 0);

    Show(50);
    ASSERT_GT(list->CellCount(), 0);
    list->Clear();
    EXPECT_EQ(list->CellCount(), 0);
    EXPECT_EQ(list->RowCount(), 0);
    Frames(1);
    EXPECT_EQ(content->ChildCount(), 0u) << "cleared cells are destroyed";

    Show(0);
    Frames(1);
    EXPECT_EQ(list->CellCount(), 0);
    EXPECT_FLOAT_EQ(content->RectSize().y, 0);

    Show(3);
    EXPECT_EQ(Rows(), Range(0, 3));
    ExpectCellsShowTheirRows();
}

TEST_F(RecyclingListTest, AFilteredListShowsExactlyItsRowsInOrder) {
    Show(100);
    content->SetAnchoredPosition({0, 2000});
    Frames(1);
    // A search result replaces the rows; the list starts again at its top.
    names = {"quartz", "aquamarine", "turquoise"};
    pictures.resize(3);
    list->Clear();
    list->SetRowCount(3);
    list->RefillFrom(0);
    Frames(1);
    EXPECT_EQ(Rows(), Range(0, 3));
    ExpectCellsShowTheirRows();
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);
}

TEST_F(RecyclingListTest, AHorizontalListFillsColumnsFirst) {
    view->vertical = false;
    view->horizontal = true;
    content->Rect().anchorMin = {0, 0};
    content->Rect().anchorMax = {0, 1};
    content->Rect().pivot = {0, 0.5f};
    content->Rect().anchoredPosition = {0, 0}; // the content's left at the view's left
    content->Rect().sizeDelta = {0, 0};
    grid->fillOrder = engine::GridLayoutGroup::FillOrder::ColumnsFirst;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    Show(40);
    EXPECT_EQ(Rows(), Range(0, 8)) << "three columns fill 300 across, one more beside them";
    EXPECT_FLOAT_EQ(content->RectSize().x, 2000);
    view->SetHorizontalNormalizedPosition(1);
    Frames(1);
    EXPECT_EQ(Rows(), Range(32, 40));
    ExpectCellsShowTheirRows();
}

} // namespace
