#include "content/art/GamePictures.h"
#include "backends/platform/SdlAssetReader.h"
#include "content/art/Icons.h"
#include "content/art/svgcheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace {

using content::SegmentState;
using engine::Vector2;

TEST(GamePicturesTest, EveryPictureDrawsAtItsOwnSize) {
    const struct {
        const char* what;
        engine::SpriteRef sprite;
        Vector2 size;
        double minCoverage;
    } cases[] = {
        {"lock", content::LockPicture(), {128, 128}, 0.7},
        {"undiscovered", content::UndiscoveredPicture(), {128, 128}, 0.2},
        {"merge effect", content::MergeEffect(1.6f), {1.6f, 1.6f}, 0.3},
        {"gift", content::GiftBox(), {128, 128}, 0.3},
        {"panel", content::PanelBackground({640, 900}), {640, 900}, 0.95},
        {"dark panel", content::PanelBackground({300, 120}, "#2f3b4a"), {300, 120}, 0.95},
        {"button", content::ButtonBackground({220, 80}), {220, 80}, 0.9},
        {"square button", content::ButtonBackground({90, 90}, "#e68a2e"), {90, 90}, 0.85},
        {"filled segment", content::ProgressSegment(SegmentState::Filled, {60, 24}), {60, 24}, 0.7},
        {"empty segment", content::ProgressSegment(SegmentState::Empty, {60, 24}), {60, 24}, 0.7},
        // A faint outline only: its ring covers little of the rectangle.
        {"unavailable segment",
         content::ProgressSegment(SegmentState::Unavailable, {60, 24}),
         {60, 24},
         0.1},
    };
    std::set<std::string> keys;
    for (const auto& c : cases) {
        ASSERT_TRUE(c.sprite) << c.what;
        EXPECT_EQ(c.sprite->size, c.size) << c.what;
        EXPECT_TRUE(keys.insert(c.sprite->key).second) << c.what << " shares its key";
        ASSERT_EQ(arttest::SvgProblem(c.sprite->svg.Text()), "") << c.what;
        // The effect is tiny in canvas units; it is drawn scaled up, so look at it that way.
        const int w = static_cast<int>(c.size.x < 8 ? 128 : c.size.x);
        const int h = static_cast<int>(c.size.y < 8 ? 128 : c.size.y);
        const auto raster = arttest::Rasterise(c.sprite->svg.Text(), w, h);
        ASSERT_TRUE(raster) << c.what;
        EXPECT_GT(raster->Coverage(), c.minCoverage) << c.what;
    }
}

TEST(GamePicturesTest, SegmentStatesLookDifferent) {
    const auto mean = [](SegmentState state) {
        const auto raster =
            arttest::Rasterise(content::ProgressSegment(state, {60, 24})->svg.Text(), 60, 24);
        double alpha = 0;
        for (int x = 10; x < 50; ++x)
            alpha += raster->At(x, 16)[3];
        return std::vector<double>{raster->MeanColor(8, 6, 52, 18)[1], alpha / 40};
    };
    const auto filled = mean(SegmentState::Filled), empty = mean(SegmentState::Empty),
               unavailable = mean(SegmentState::Unavailable);
    EXPECT_GT(filled[0], 120);                         // green
    EXPECT_GT(std::abs(filled[0] - empty[0]) + 1, 10); // reached and waiting differ
    EXPECT_LT(unavailable[1], 150) << "an unavailable segment is faded";
    EXPECT_LT(unavailable[1], 10) << "... to an outline with nothing inside";
    EXPECT_GT(empty[1], 240);
}

const char* const kIcons[] = {"hints",        "encyclopedia",  "settings", "close",
                              "music-on",     "music-off",     "sound-on", "sound-off",
                              "vibration-on", "vibration-off", "search",   "gift",
                              "achievements", "back",          "clear",    "play"};

TEST(IconsTest, EveryIconIsAWhiteGlyphOnAClearSquare) {
    std::set<std::string> looks;
    for (const char* name : kIcons) {
        const auto icon = content::LoadIcon(backends::SdlAssetReader(DRUSE_SOURCE_ASSETS), name);
        ASSERT_TRUE(icon) << name;
        EXPECT_EQ(icon->key, std::string("icon:") + name);
        EXPECT_EQ(icon->size, (Vector2{64, 64}));
        ASSERT_EQ(arttest::SvgProblem(icon->svg.Text()), "") << name;
        const auto raster = arttest::Rasterise(icon->svg.Text(), 64, 64);
        ASSERT_TRUE(raster) << name;
        EXPECT_GT(raster->Coverage(), 0.08) << name;
        EXPECT_LT(raster->Coverage(), 0.7) << name;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const uint8_t* p = raster->At(x, y);
                if (p[3] > 0) {
                    ASSERT_TRUE(p[0] > 245 && p[1] > 245 && p[2] > 245) << name;
                }
            }
        EXPECT_EQ(raster->At(0, 0)[3] + raster->At(63, 63)[3], 0) << name;
        // No two icons draw the same picture.
        std::string mask;
        for (int y = 0; y < 64; y += 2)
            for (int x = 0; x < 64; x += 2)
                mask += raster->At(x, y)[3] > 128 ? '#' : '.';
        EXPECT_TRUE(looks.insert(mask).second) << name << " looks like another icon";
    }
}

TEST(IconsTest, MissingOrEmptyIconsGiveNull) {
    const std::string folder =
        std::filesystem::temp_directory_path() / ("druse-icons-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder + "/icons");
    std::ofstream(folder + "/icons/blank.svg") << "not a picture";
    const backends::SdlAssetReader assets(folder);
    EXPECT_EQ(content::LoadIcon(assets, "blank"), nullptr);
    EXPECT_EQ(content::LoadIcon(assets, "settings"), nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
