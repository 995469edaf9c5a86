#include "UiFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;
using engine::Vector2;

class LayoutTest : public fixtures::UiFixture {
protected:
    // Children with centre pivots; what the layout gives them is read back as their top-left
    // corner measured from the parent's top-left, y downwards.
    static Vector2 TopLeftIn(const SceneObject& parent, const SceneObject& child) {
        const engine::Rect p = parent.WorldRect(), c = child.WorldRect();
        return {c.x - p.x, p.Top() - c.Top()};
    }
};

struct GridCase {
    const char* name;
    engine::GridLayoutGroup::Constraint constraint;
    int count;
    engine::GridLayoutGroup::FillOrder order;
    std::vector<Vector2> corners; // of the first five children
};

class GridPlacement : public LayoutTest, public testing::WithParamInterface<GridCase> {};

TEST_P(GridPlacement, PlacesChildrenInCells) {
    const GridCase& c = GetParam();
    SceneObject& parent = Box("grid", nullptr, {340, 300});
    auto& grid = parent.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100, 40};
    grid.spacing = {10, 5};
    grid.padding = {5, 5, 10, 10};
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    grid.fillOrder = c.order;
    std::vector<SceneObject*> children;
    for (int i = 0; i < 6; ++i)
        children.push_back(&Box("c" + std::to_string(i), &parent, {1, 1}));
    scene->Load();
    Frames(1);
    for (size_t i = 0; i < c.corners.size(); ++i) {
        EXPECT_EQ(TopLeftIn(parent, *children[i]), c.corners[i]) << c.name << ", child " << i;
        EXPECT_EQ(children[i]->RectSize(), (Vector2{100, 40}));
    }
}

using Constraint = engine::GridLayoutGroup::Constraint;
using Order = engine::GridLayoutGroup::FillOrder;
INSTANTIATE_TEST_SUITE_P(Cases, GridPlacement,
                         testing::Values(
                             // 340 wide, padding 5 + 5: three columns of 100 with 10 between.
                             GridCase{"flexible",
                                      Constraint::Flexible,
                                      0,
                                      Order::RowsFirst,
                                      {{5, 10}, {115, 10}, {225, 10}, {5, 55}, {115, 55}}},
                             GridCase{"two columns",
                                      Constraint::FixedColumnCount,
                                      2,
                                      Order::RowsFirst,
                                      {{5, 10}, {115, 10}, {5, 55}, {115, 55}, {5, 100}}},
                             GridCase{"two rows, columns first",
                                      Constraint::FixedRowCount,
                                      2,
                                      Order::ColumnsFirst,
                                      {{5, 10}, {5, 55}, {115, 10}, {115, 55}, {225, 10}}},
                             // Six children in two rows: three columns, filled along the rows.
                             GridCase{"two rows, rows first",
                                      Constraint::FixedRowCount,
                                      2,
                                      Order::RowsFirst,
                                      {{5, 10}, {115, 10}, {225, 10}, {5, 55}, {115, 55}}}));

TEST_F(LayoutTest, GridsLeaveOutInactiveAndIgnoredChildren) {
    SceneObject& parent = Box("grid", nullptr, {300, 300});
    auto& grid = parent.AddComponent<engine::GridLayoutGroup>();
    grid.constraint = Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    SceneObject& a = Box("a", &parent, {1, 1});
    Box("hidden", &parent, {1, 1}).SetActive(false);
    SceneObject& badge = Box("badge", &parent, {20, 20}, {130, 130});
    badge.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    SceneObject& b = Box("b", &parent, {1, 1});
    scene->Load();
    Frames(1);
    EXPECT_EQ(TopLeftIn(parent, a), (Vector2{0, 0}));
    EXPECT_EQ(TopLeftIn(parent, b), (Vector2{0, 100}));
    EXPECT_EQ(badge.AnchoredPosition(), (Vector2{130, 130})) << "left where it was";
    EXPECT_EQ(grid.RequiredSize(2), (Vector2{100, 200}));
}

TEST_F(LayoutTest, AVerticalGroupStacksPreferredHeights) {
    SceneObject& page = Box("page", nullptr, {400, 100});
    page.Rect().pivot = {0.5f, 1};
    auto& group = page.AddComponent<engine::VerticalLayoutGroup>();
    group.spacing = 10;
    group.padding = {20, 20, 5, 15};
    page.AddComponent<engine::SizeFitter>();
    SceneObject& title = Box("title", &page, {50, 50});
    title.AddComponent<engine::LayoutElement>().preferredHeight = 80;
    SceneObject& text = Box("text", &page, {50, 50});
    auto& label = text.AddComponent<engine::TextLabel>();
    label.fontSize = 20;
    label.text = std::string(30, 'w'); // 330 wide: one line in the inner 360
    SceneObject& fixed = Box("fixed", &page, {50, 33});
    scene->Load();
    Frames(1);
    EXPECT_EQ(TopLeftIn(page, title), (Vector2{20, 5}));
    EXPECT_EQ(title.RectSize(), (Vector2{360, 80}));
    EXPECT_EQ(TopLeftIn(page, text), (Vector2{20, 95}));
    EXPECT_FLOAT_EQ(text.RectSize().y, 24) << "one line of text";
    EXPECT_EQ(TopLeftIn(page, fixed), (Vector2{20, 129}));
    EXPECT_FLOAT_EQ(page.RectSize().y, 5 + 80 + 10 + 24 + 10 + 33 + 15);

    label.text = std::string(40, 'w'); // 440 wide: wraps onto two lines
    Frames(1);
    EXPECT_FLOAT_EQ(text.RectSize().y, 48);
    EXPECT_EQ(TopLeftIn(page, fixed), (Vector2{20, 153}));
}

TEST_F(LayoutTest, ASizeFitterFollowsItsLayoutElement) {
    SceneObject& content = Box("content", nullptr, {300, 10});
    auto& element = content.AddComponent<engine::LayoutElement>();
    content.AddComponent<engine::SizeFitter>();
    element.preferredHeight = 269 * 3 + 3771;
    scene->Load();
    Frames(1);
    EXPECT_FLOAT_EQ(content.RectSize().y, 4578);
    EXPECT_FLOAT_EQ(content.RectSize().x, 300);
}

// Counts its size notices, as a grid that follows its width would.
struct SizeWatcher : engine::UiComponent {
    std::vector<Vector2> sizes;
    void OnRectSizeChanged() override { sizes.push_back(Object().RectSize()); }
};

TEST_F(LayoutTest, ComponentsHearWhenTheirRectangleChangesSize) {
    SceneObject& panel = Box("panel", nullptr, {0, 0});
    panel.Rect().anchorMin = {0, 0};
    panel.Rect().anchorMax = {1, 0};
    panel.Rect().sizeDelta = {-20, 100};
    auto& watcher = panel.AddComponent<SizeWatcher>();
    scene->Load();
    Frames(3);
    EXPECT_EQ(watcher.sizes, (std::vector<Vector2>{{700, 100}})) << "the first layout counts";
    scene->camera.SetScreen(720, 1440); // taller: the width stays
    Frames(1);
    EXPECT_EQ(watcher.sizes.size(), 1u);
    panel.Rect().sizeDelta.x = -220;
    Frames(1);
    EXPECT_EQ(watcher.sizes.back(), (Vector2{500, 100}));
}

// A custom group through the base hooks: children side by side, each as wide as it is tall.
struct RowOfSquares : engine::LayoutGroup {
    void ArrangeChildren() override {
        const float side = Object().RectSize().y - padding.Vertical();
        float x = padding.left;
        for (SceneObject* child : LayoutChildren()) {
            PlaceChild(*child, 0, x, side);
            PlaceChild(*child, 1, padding.top, side);
            x += side;
        }
    }
};

TEST_F(LayoutTest, CustomGroupsPlaceChildrenThroughTheBase) {
    SceneObject& row = Box("row", nullptr, {500, 60});
    auto& group = row.AddComponent<RowOfSquares>();
    group.padding = {4, 0, 5, 5};
    SceneObject& a = Box("a", &row, {1, 1});
    SceneObject& b = Box("b", &row, {1, 1});
    scene->Load();
    Frames(1);
    EXPECT_EQ(TopLeftIn(row, b), (Vector2{54, 5}));
    // Anchors together at the corner: the size delta is the cell size.
    EXPECT_EQ(a.Rect().sizeDelta, (Vector2{50, 50}));
    EXPECT_EQ(a.Rect().anchorMin, a.Rect().anchorMax);
}

TEST_F(LayoutTest, AnAspectKeepingImageDrawsInsideItsRectangle) {
    engine::Image& image = Picture("mineral", nullptr, {300, 300});
    image.sprite = std::make_shared<engine::Sprite>(engine::Sprite{"s", {200, 100}, ""});
    image.preserveAspect = true;
    scene->Load();
    EXPECT_EQ(image.SpriteSize(), (Vector2{200, 100}));
    EXPECT_EQ(image.DrawnSize(), (Vector2{300, 150}));
    const auto list = engine::BuildDrawList(*scene);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].rect, (engine::Rect{-150, -75, 300, 150}));
    image.preserveAspect = false;
    EXPECT_EQ(image.DrawnSize(), (Vector2{300, 300}));
}

} // namespace
