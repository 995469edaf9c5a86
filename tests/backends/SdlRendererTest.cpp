#include "SdlFixture.h"

#include "backends/sdl/SdlRenderer.h"
#include "backends/sdl/TextureCache.h"
#include "backends/sdl/TtfTextMeasurer.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using engine::Rect;

constexpr unsigned kClear = 0x101820;

std::shared_ptr<engine::Sprite> WhiteBox(engine::Vector2 size) {
    const std::string w = std::to_string(static_cast<int>(size.x));
    const std::string h = std::to_string(static_cast<int>(size.y));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->key = "box" + w + "x" + h;
    sprite->size = size;
    sprite->svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h +
                  "'><rect width='" + w + "' height='" + h + "' fill='#ffffff'/></svg>";
    return sprite;
}

bool Near(int a, int b, int tolerance = 2) { return std::abs(a - b) <= tolerance; }

class SdlRendererTest : public fixtures::SdlFixture {};

TEST_F(SdlRendererTest, AWideScreenIsLetterboxedAndNothingSpillsIntoTheBars) {
    camera.SetScreen(1000, 1280); // 9:16 of it is 720 wide, from x = 140
    DrawList list;
    list.items.push_back(Fill({-5000, -5000, 10000, 10000}, Color::FromHex(0xff0000)));
    Draw(list);
    EXPECT_EQ(At(139, 640).r, 0) << "left bar";
    EXPECT_EQ(At(141, 640).r, 255);
    EXPECT_EQ(At(858, 640).r, 255);
    EXPECT_EQ(At(861, 640).r, 0) << "right bar";
}

TEST_F(SdlRendererTest, FillsBlendRoundTheirCornersAndStayInsideTheirMask) {
    DrawList list;
    // Half-transparent white over the clear colour: each channel halfway to 255.
    list.items.push_back(Fill({-360, 540, 100, 100}, Color::FromHex(0xffffff, 0.5f)));
    // A rounded square at screen (300..500, 300..500) with 40-unit corners.
    list.items.push_back(Fill({-60, 140, 200, 200}, Color::FromHex(0x00ff00), 40));
    // A fill that the mask cuts to its left half (screen x 100..200, y 840..940).
    DrawItem masked = Fill({-260, -300, 200, 100}, Color::FromHex(0x0000ff));
    masked.clip = Rect{-260, -400, 100, 400};
    list.items.push_back(masked);
    Draw(list);

    const Color clear = Color::FromHex(kClear);
    EXPECT_TRUE(Near(At(50, 50).r, static_cast<int>((clear.r * 255 + 255) / 2)));
    EXPECT_TRUE(Near(At(50, 50).b, static_cast<int>((clear.b * 255 + 255) / 2)));

    EXPECT_EQ(At(400, 400).g, 255) << "centre";
    EXPECT_EQ(At(302, 400).g, 255) << "middle of an edge";
    EXPECT_EQ(At(302, 302).g, At(10, 1270).g) << "a corner is cut away";

    EXPECT_EQ(At(150, 890).b, 255) << "inside the mask";
    EXPECT_EQ(At(250, 890).b, At(10, 1270).b) << "outside the mask";
}

// A large rounded fill is drawn in parts, for speed: a see-through one must cover exactly the
// pixels an opaque one covers, wherever it lies, cut by a mask or not, and blend each of them
// once (a part drawn over another would blend its pixels twice).
TEST_F(SdlRendererTest, ALargeFillBlendsEachOfItsPixelsOnce) {
    std::mt19937 random(18);
    std::uniform_real_distribution<float> unit(0, 1);
    const Color clear = Color::FromHex(kClear);
    const int once = static_cast<int>(std::lround((clear.r * 255 + 255) / 2));
    for (int n = 0; n < 100; ++n) {
        const float w = 64 + 500 * unit(random), h = 64 + 900 * unit(random);
        DrawItem fill = Fill({-460 + 700 * unit(random), -740 + 1300 * unit(random), w, h},
                             Color::FromHex(0xffffff), 60 * unit(random));
        if (n % 3 == 0)
            fill.clip = Rect{-360 + 600 * unit(random), -640 + 1000 * unit(random),
                             300 * unit(random), 500 * unit(random)};
        // The screen pixels the fill could reach, and some.
        const int left = std::max(0, static_cast<int>(fill.rect.x + 360) - 8);
        const int right = std::min(720, static_cast<int>(fill.rect.x + w + 360) + 8);
        const int top = std::max(0, static_cast<int>(640 - fill.rect.y - h) - 8);
        const int bottom = std::min(1280, static_cast<int>(640 - fill.rect.y) + 8);
        std::vector<int> reds;
        const auto covered = [&] {
            std::vector<bool> lit;
            reds.clear();
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    lit.push_back(At(x, y).r > clear.r * 255 + 20);
                    if (lit.back()) reds.push_back(At(x, y).r);
                }
            return lit;
        };
        DrawList list;
        list.items.push_back(fill);
        Draw(list);
        const std::vector<bool> opaque = covered();
        list.items[0].color = Color::FromHex(0xffffff, 0.5f);
        Draw(list);
        const std::string where = "fill " + std::to_string(n) + " at " +
                                  std::to_string(fill.rect.x) + "," + std::to_string(fill.rect.y) +
                                  " " + std::to_string(w) + "x" + std::to_string(h) + " corners " +
                                  std::to_string(fill.cornerRadius);
        ASSERT_TRUE(opaque == covered()) << where;
        for (int red : reds)
            ASSERT_TRUE(Near(red, once)) << where << ": a pixel blended to " << red;
    }
}

TEST_F(SdlRendererTest, SpritesAreTintedAndFittedTurnedOrStretched) {
    struct Case {
        bool preserveAspect;
        float rotation;
        int inkWidth, inkHeight; // in a 200 x 200 box, of a 2:1 picture
    };
    const Case cases[] = {{true, 0, 200, 100}, {false, 0, 200, 200}, {true, 90, 100, 200}};
    for (const Case& c : cases) {
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = WhiteBox({100, 50});
        item.rect = {-100, -100, 200, 200}; // screen 260..460, 540..740
        item.preserveAspect = c.preserveAspect;
        item.rotation = c.rotation;
        item.color = Color::FromHex(0xff0000);
        DrawList list;
        list.items.push_back(item);
        Draw(list);
        const auto [top, bottom] = InkRows(0, 720);
        const auto [left, right] = InkColumns(0, 1280);
        EXPECT_TRUE(Near(right - left + 1, c.inkWidth))
            << c.rotation << " " << left << ".." << right;
        EXPECT_TRUE(Near(bottom - top + 1, c.inkHeight))
            << c.rotation << " " << top << ".." << bottom;
        EXPECT_TRUE(Near((top + bottom) / 2, 640)) << "centred";
        EXPECT_EQ(At(360, 640).g, 0) << "tinted red";
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SdlRendererTest, TurnsAreCounterClockwiseAsInTheWorld) {
    // A picture painted on its upper half only, and a bar, both turned a quarter / 30 degrees.
    auto upper = std::make_shared<engine::Sprite>();
    upper->key = "upper";
    upper->svg = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                 "<rect width='100' height='50' fill='#ffffff'/></svg>";
    DrawItem picture;
    picture.kind = DrawItem::Kind::Sprite;
    picture.sprite = upper;
    picture.rect = {-250, -50, 100, 100}; // screen 110..210, 590..690
    picture.rotation = 90;
    DrawItem bar = Fill({50, -50, 200, 100}, Color::FromHex(0xffffff)); // centred at 510, 640
    bar.rotation = 30;
    DrawList list;
    list.items = {picture, bar};
    Draw(list);
    EXPECT_EQ(At(130, 640).r, 255) << "the upper half turned to the left";
    EXPECT_LT(At(190, 640).r, 128);
    EXPECT_EQ(At(596, 592).r, 255) << "the bar's right end rose";
    EXPECT_LT(At(596, 688).r, 128);
}

TEST_F(SdlRendererTest, APictureIsRasterisedOncePerDrawnSize) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = WhiteBox({100, 100});
    item.rect = {0, 0, 100, 100};
    DrawList list;
    list.items.push_back(item);
    list.items.push_back(item); // the same picture at the same size twice
    item.rect = {-300, 0, 50, 50};
    list.items.push_back(item);
    Draw(list);
    Draw(list);
    EXPECT_EQ(renderer->Drawer()->SpriteTextureCount(), 2u);
}

// As the window draws: a picture or text growing or shrinking frame by frame is drawn from the
// texture it has, within twice its size, and rasterised once its size holds for two frames.
TEST_F(SdlRendererTest, APictureOrTextWhoseSizeKeepsChangingIsRasterisedOnlyWhenItHolds) {
    renderer = std::make_unique<backends::OffscreenRenderer>(
        *fonts, log, backends::SdlRenderer::Resizing::StandIn);
    DrawItem picture;
    picture.kind = DrawItem::Kind::Sprite;
    picture.sprite = WhiteBox({100, 100});
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    engine::TextRun run;
    run.text = "Quartz";
    run.origin = {-300, 0};
    text.runs.push_back(run);
    const auto frame = [&](float size) {
        picture.rect = {0, 0, size, size};
        text.runs[0].size = size / 5;
        DrawList list;
        list.items = {picture, text};
        Draw(list);
    };
    for (float size = 100; size < 190; size += 10)
        frame(size); // grown by less than twice the first size each frame
    EXPECT_EQ(renderer->Drawer()->SpriteTextureCount(), 1u);
    EXPECT_EQ(renderer->Drawer()->TextTextureCount(), 1u);
    frame(180);
    EXPECT_EQ(renderer->Drawer()->SpriteTextureCount(), 2u) << "the size held";
    EXPECT_EQ(renderer->Drawer()->TextTextureCount(), 2u);
    frame(400);
    EXPECT_EQ(renderer->Drawer()->SpriteTextureCount(), 3u) << "more than twice as large";
    EXPECT_EQ(renderer->Drawer()->TextTextureCount(), 3u);
    frame(150); // shrunk: the large ones stand in, the text brought to its size
    EXPECT_EQ(renderer->Drawer()->SpriteTextureCount(), 3u);
    EXPECT_EQ(renderer->Drawer()->TextTextureCount(), 3u);
    const auto [top, bottom] = InkRows(0, 300);
    EXPECT_NEAR(bottom - top, 30 * 0.9, 8) << "the text drawn at the size asked for";
}

// Run under LeakSanitizer (tools/test.sh asan) this also shows that nothing is left behind.
TEST_F(SdlRendererTest, AnUndrawablePictureIsReportedOnceAndTheRestStillDraws) {
    const struct {
        const char* svg;
        bool refused; // else drawn as far as it goes
    } cases[] = {
        {"<svg this is not", true},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" wid", true},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\">cut</svg>", true},
        {"<svg width=\"10\" height=\"10\"><path d=\"M 0 0 L", false},
    };
    for (const auto& [svg, refused] : cases) {
        SCOPED_TRACE(svg);
        logLines.clear();
        auto broken = std::make_shared<engine::Sprite>();
        broken->key = std::string("element-") + svg;
        broken->svg = svg;
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = broken;
        item.rect = {-50, -50, 100, 100};
        DrawList list;
        list.items.push_back(item);
        list.items.push_back(Fill({-360, 540, 100, 100}, Color::FromHex(0xffffff)));
        Draw(list);
        item.rect = {-60, -60, 120, 120}; // another size of the same picture
        list.items[0] = item;
        Draw(list);
        ASSERT_EQ(logLines.size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_NE(logLines[0].find("cannot draw the picture 'element-"), std::string::npos)
                << logLines[0];
        }
        EXPECT_EQ(At(50, 50).r, 255);
    }
}

TEST_F(SdlRendererTest, TextStandsOnItsBaselineWithSubscriptsBelowAndSuperscriptsAbove) {
    struct Case {
        float rise; // of the run's baseline, in world units
        bool bold, italic;
        float scale; // pixels per world unit
    };
    const Case cases[] = {{0, false, false, 1}, {-12, false, false, 1}, {14, false, false, 1},
                          {0, true, false, 1},  {0, false, true, 1},    {-12, false, false, 2}};
    const backends::TtfTextMeasurer measurer(*fonts);
    for (const Case& c : cases) {
        camera.SetScreen(static_cast<int>(720 * c.scale), static_cast<int>(1280 * c.scale));
        DrawList list;
        list.items.push_back(Text("HH", {-100, c.rise}, 40, c.bold, c.italic));
        Draw(list);
        const int baseline = static_cast<int>(std::lround(camera.WorldToScreen({0, c.rise}).y));
        const auto [top, bottom] = InkRows(0, renderer->Surface()->w);
        const int capHeight = static_cast<int>(std::lround(measurer.Ascent(40) * c.scale));
        EXPECT_TRUE(Near(bottom + 1, baseline)) << c.rise << ": ink ends at " << bottom;
        EXPECT_TRUE(Near(bottom + 1 - top, capHeight))
            << c.rise << ": capitals " << bottom + 1 - top << " high, measured " << capHeight;
    }
}

TEST(TextureCacheTest, TheLeastRecentlyDrawnGoFirstOnceTheBudgetIsSpent) {
    backends::TextureCache cache(4 * 256); // room for four empty entries
    for (const char* key : {"a", "b", "c", "d"})
        cache.Insert(key, {});
    ASSERT_NE(cache.Find("a"), nullptr); // "a" is now the most recent
    cache.Insert("e", {});
    EXPECT_EQ(cache.Count(), 4u);
    EXPECT_EQ(cache.Find("b"), nullptr) << "the least recent went";
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("e"), nullptr);
}

} // namespace
