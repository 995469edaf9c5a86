#include "SdlFixture.h"

#include "backends/sdl/TtfTextMeasurer.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <cmath>

namespace {

class TtfTextMeasurerTest : public fixtures::SdlFixture {};

TEST_F(TtfTextMeasurerTest, WidthsGrowWithTheSizeAndTheWeight) {
    const backends::TtfTextMeasurer text(*fonts);
    const float small = text.Width("Chalcopyrite", 20, false, false);
    EXPECT_GT(small, 0);
    EXPECT_NEAR(text.Width("Chalcopyrite", 60, false, false), 3 * small, 0.01f * 3 * small);
    EXPECT_GT(text.Width("Chalcopyrite", 20, true, false), small * 1.05f);
    EXPECT_LT(text.Width("iiii", 20, false, false), text.Width("WWWW", 20, false, false))
        << "the real font is not monospaced";
    EXPECT_EQ(text.Width("", 20, false, false), 0);
    EXPECT_GT(text.LineHeight(20), 20);
}

TEST_F(TtfTextMeasurerTest, TheMeasuredWidthIsTheDrawnWidthAtAnyWindowSize) {
    const backends::TtfTextMeasurer text(*fonts);
    struct Case {
        const char* text;
        bool bold;
        int screenWidth; // the canvas stays 720 units wide
    };
    const Case cases[] = {{"Hematite Fe", false, 720},
                          {"Hematite Fe", true, 720},
                          {"Hematite Fe", false, 540},
                          {"Hematite Fe", false, 1440}};
    float regularAt720 = 0;
    for (const Case& c : cases) {
        camera.SetScreen(c.screenWidth, c.screenWidth * 16 / 9);
        engine::DrawList list;
        list.items.push_back(Text(c.text, {-300, 0}, 40, c.bold));
        Draw(list);
        const auto [left, right] = InkColumns(0, renderer->Surface()->h);
        const float drawn = static_cast<float>(right - left + 1) / camera.Scale();
        // The ink starts and ends a side bearing inside the advance the layout uses.
        EXPECT_NEAR(drawn, text.Width(c.text, 40, c.bold, false), 0.2f * 40)
            << c.text << " at " << c.screenWidth;
        if (c.bold) continue;
        if (c.screenWidth == 720) regularAt720 = drawn;
        EXPECT_NEAR(drawn, regularAt720, 1.5f) << "the same layout at " << c.screenWidth;
    }
}

TEST_F(TtfTextMeasurerTest, AFormulaLaidOutWithTheFontDrawsItsScriptsBelowAndAboveTheLine) {
    const backends::TtfTextMeasurer text(*fonts);
    engine::TextStyle style;
    style.size = style.lineSize = 40;
    const engine::RichText formula =
        engine::RichText::Parse("SiO<sub>2</sub> and x<sup>3</sup>", style);
    const engine::TextLayout layout =
        engine::TextLayout::Build(formula, text, {{-300, -100, 600, 200}});
    ASSERT_EQ(layout.Runs().size(), 4u);
    const auto& runs = layout.Runs();
    const float baseline = runs[0].origin.y;
    EXPECT_LT(runs[1].origin.y, baseline) << "subscript";
    EXPECT_GT(runs[3].origin.y, baseline) << "superscript";
    // Within kerning of the whole word: the fixed advances would be two units short.
    EXPECT_NEAR(runs[1].origin.x, runs[0].origin.x + text.Width("SiO", 40, false, false), 0.75f)
        << "the subscript follows the real width of what comes before it";

    // Drawn, the subscript's ink reaches below the line's and the superscript's above it.
    auto inkOf = [&](size_t index) {
        engine::DrawList list;
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Text;
        item.runs = {runs[index]};
        list.items.push_back(item);
        Draw(list);
        return InkRows(0, 720);
    };
    const auto [lineTop, lineBottom] = inkOf(0);
    EXPECT_GT(inkOf(1).second, lineBottom);
    EXPECT_LT(inkOf(3).first, lineTop);
}

} // namespace
