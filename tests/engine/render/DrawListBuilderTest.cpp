#include "engine/core/SceneObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/UiFixture.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using engine::Vector2;

class DrawListBuilderTest : public fixtures::UiFixture {
protected:
    // The names of the objects whose items are in the frame's list, in drawing order.
    std::vector<std::string> Drawn() {
        scene->Load();
        Frames(1);
        std::vector<std::string> names;
        const engine::DrawList list = engine::BuildDrawList(*scene);
        // An item whose colour is not on record adds nothing, so a test sees just the objects it
        // registered.
        for (const engine::DrawItem& item : list.items)
            for (const auto& [name, colour] : colours)
                if (item.color == colour) names.push_back(name);
        return names;
    }
    // A fill in a colour of its own, so that its item can be told apart.
    engine::Image& Named(const std::string& name, Vector2 size, Vector2 at = {},
                         engine::SceneObject* parent = nullptr) {
        engine::Image& image = Picture(name, parent, size, at);
        // Red goes up by 0.1 with each recorded object: 0.1, 0.2, 0.3. The colour is recorded as
        // it is now, so a later change to the image must be made in the record too.
        image.color = engine::Color{0.1f * static_cast<float>(colours.size() + 1), 0.5f, 0.5f, 1};
        colours.emplace_back(name, image.color);
        return image;
    }
    std::vector<std::pair<std::string, engine::Color>> colours;
};

struct Cover {
    const char* what;
    Vector2 size;
    float alpha;
    float cornerRadius;
    Vector2 underAt; // where the 100 x 100 fill under it lies
    bool hidesWhatIsUnder;
};

class DrawListCoverTest : public DrawListBuilderTest, public testing::WithParamInterface<Cover> {};

TEST_P(DrawListCoverTest, AnOpaqueFillHidesWhatLiesWhollyUnderIt) {
    const Cover& cover = GetParam();
    Named("under", {100, 100}, cover.underAt);
    engine::Image& top = Named("cover", cover.size);
    top.color.a = cover.alpha;
    top.cornerRadius = cover.cornerRadius;
    colours.back().second.a = cover.alpha;
    Named("above", {50, 50});
    using Names = std::vector<std::string>;
    EXPECT_EQ(Drawn(), cover.hidesWhatIsUnder ? (Names{"cover", "above"})
                                              : (Names{"under", "cover", "above"}))
        << cover.what;
}

INSTANTIATE_TEST_SUITE_P(
    Covers, DrawListCoverTest,
    testing::Values(Cover{"whole screen", {720, 1280}, 1, 0, {}, true},
                    Cover{"past its edges", {900, 1500}, 1, 0, {}, true},
                    Cover{"see-through", {720, 1280}, 0.98f, 0, {}, false},
                    Cover{"round corners", {720, 1280}, 1, 12, {}, true},
                    Cover{"short of an edge", {716, 1280}, 1, 0, {}, true},
                    Cover{"a panel", {300, 300}, 1, 20, {}, true},
                    Cover{"a panel's round corner", {300, 300}, 1, 40, {-100, 100}, false},
                    Cover{"a small card", {120, 120}, 1, 0, {}, false},
                    Cover{"partly", {300, 300}, 1, 0, {150, 0}, false}));

// What a panel covers across the whole of one side is masked away, so it is never drawn to
// be painted over; what shows of it is untouched.
TEST_F(DrawListBuilderTest, WhatAnOpaqueFillCoversOfAnItemIsMaskedAway) {
    Named("under", {400, 100}, {0, 100});
    Named("cover", {720, 200}, {0, 0});
    scene->Load();
    Frames(1);
    const engine::DrawList list = engine::BuildDrawList(*scene);
    ASSERT_EQ(list.items.size(), 2u);
    const engine::DrawItem& under = list.items[0];
    ASSERT_TRUE(under.clip);
    // The cover reaches up to y = 100; the item, from 50 to 150, shows above it.
    EXPECT_NEAR(under.clip->y, 100, 2.5f);
    EXPECT_NEAR(under.clip->Top(), 150, 0.01f);
    EXPECT_NEAR(under.clip->x, -200, 0.01f);
    EXPECT_NEAR(under.clip->Right(), 200, 0.01f);
}

TEST_F(DrawListBuilderTest, WhatLiesOutsideTheScreenOrItsMaskIsLeftOut) {
    Named("inside", {100, 100});
    // The screen ends 640 above the centre and this picture starts at 650.
    Named("above the screen", {100, 100}, {0, 700});
    Named("just reaching in", {100, 100}, {0, 689}); // its lower edge 1 unit inside
    Named("right of it", {100, 100}, {420, 0});
    engine::SceneObject& mask = Box("mask", nullptr, {200, 200});
    mask.AddComponent<engine::RectMask>();
    // On the screen, but from 275 up, while the mask ends at 100. Its colour is recorded by hand,
    // or its absence from the result would show nothing.
    engine::Image& masked = Picture("masked", &mask, {50, 50}, {0, 300});
    masked.color = {0.9f, 0.1f, 0.1f, 1};
    colours.emplace_back("masked", masked.color);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"inside", "just reaching in"}));
}

// A layer is named from a constant, never taken from loose text, so a misspelt one cannot compile.
static_assert(!std::is_convertible_v<const char*, engine::LayerName>);
static_assert(!std::is_convertible_v<std::string, engine::LayerName>);

TEST_F(DrawListBuilderTest, CanvasesDrawInTheOrderOfTheLayersTheSceneIsGiven) {
    const engine::LayerName back{"Back"}, middle{"Middle"}, front{"Front"};
    scene->sortingLayers = engine::SortingLayers({back, middle, front}, middle);
    Named("middle", {100, 100}); // the fixture's canvas names no layer: the default
    for (const engine::LayerName layer : {front, back, engine::LayerName{"Elsewhere"}}) {
        engine::SceneObject& canvasOnLayer = scene->CreateObject(layer.text);
        canvasOnLayer.EnsureRect();
        canvasOnLayer.AddComponent<engine::Canvas>().sortingLayer = layer;
        Named(layer.text, {100, 100}, {}, &canvasOnLayer);
    }
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Back", "middle", "Elsewhere", "Front"}))
        << "an unknown layer draws on the default one, in hierarchy order";
}

TEST_F(DrawListBuilderTest, TextStartingLeftOfTheScreenIsKeptForItMayReachIn) {
    // The box runs from -700 to -300, starting left of the screen's edge at -360.
    engine::SceneObject& label = Box("label", nullptr, {400, 60}, {-500, 0});
    label.AddComponent<engine::TextLabel>().text = "a long line that may run on to the screen";
    scene->Load();
    Frames(1);
    const engine::DrawList list = engine::BuildDrawList(*scene);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].kind, engine::DrawItem::Kind::Text);
}

} // namespace
