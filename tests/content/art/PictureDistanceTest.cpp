#include "backends/platform/SdlAssetReader.h"
#include "content/art/ItemPictures.h"
#include "content/art/svgcheck.h"
#include "content/catalogue/CatalogueLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

// A collector tells minerals apart by their habit, so no two minerals may share a picture
// that differs only a little: compared as small thumbnails, the way a list shows them.
namespace {

constexpr int kThumb = 32;
constexpr int kHues = 12;

// What the eye takes from a thumbnail: its light and dark pattern, with the overall
// brightness and contrast taken out (that is colour, not shape), and how its colour spreads
// over the hues, with an extra bin for the greys.
struct Thumbnail {
    std::string name;
    std::vector<double> pattern;
    std::array<double, kHues + 1> hues{};
};

Thumbnail Take(const std::string& name, const std::string& svg) {
    Thumbnail thumb{name, {}, {}};
    const auto raster = arttest::Rasterise(svg, kThumb, kThumb);
    EXPECT_TRUE(raster) << name;
    if (!raster) return thumb;
    double weight = 0;
    for (int y = 0; y < kThumb; ++y)
        for (int x = 0; x < kThumb; ++x) {
            const uint8_t* p = raster->At(x, y);
            const double a = p[3] / 255.0, r = p[0] / 255.0, g = p[1] / 255.0, b = p[2] / 255.0;
            const double grey = 0.2126 * r + 0.7152 * g + 0.0722 * b;
            // On the light ground of a list cell.
            thumb.pattern.push_back(grey * a + (1 - a));
            const double high = std::max({r, g, b}), low = std::min({r, g, b});
            const double chroma = high - low;
            double hue = 0;
            if (chroma > 1e-6) {
                if (high == r)
                    hue = std::fmod((g - b) / chroma + 6, 6);
                else if (high == g)
                    hue = (b - r) / chroma + 2;
                else
                    hue = (r - g) / chroma + 4;
            }
            const int bin = std::min(kHues - 1, static_cast<int>(hue / 6 * kHues));
            const double vivid = std::min(1.0, chroma * 2.5);
            thumb.hues[bin] += a * vivid;
            thumb.hues[kHues] += a * (1 - vivid);
            weight += a;
        }
    for (double& h : thumb.hues)
        h /= std::max(weight, 1e-9);
    double mean = 0, spread = 0;
    for (double v : thumb.pattern)
        mean += v;
    mean /= thumb.pattern.size();
    for (double v : thumb.pattern)
        spread += (v - mean) * (v - mean);
    spread = std::sqrt(spread / thumb.pattern.size());
    for (double& v : thumb.pattern)
        v = (v - mean) / std::max(spread, 1e-3);
    return thumb;
}

// About 0 for the same picture; the pattern part is about 1.1 between two unrelated
// pictures, the hue part 1 between pictures of wholly different colours.
double Distance(const Thumbnail& a, const Thumbnail& b) {
    double pattern = 0, hues = 0;
    for (size_t i = 0; i < a.pattern.size(); ++i)
        pattern += std::abs(a.pattern[i] - b.pattern[i]);
    for (size_t i = 0; i < a.hues.size(); ++i)
        hues += std::abs(a.hues[i] - b.hues[i]);
    return pattern / a.pattern.size() + hues / 2;
}

std::vector<Thumbnail> MineralThumbnails() {
    std::vector<Thumbnail> thumbs;
    std::string error;
    const auto catalogue = content::CatalogueLoader::Load(
        backends::SdlAssetReader(DRUSE_SOURCE_ASSETS), "catalogue", &error);
    EXPECT_TRUE(catalogue) << error;
    if (!catalogue) return thumbs;
    for (const game::Item& mineral : catalogue->mineralDataBase.ItemList)
        thumbs.push_back(Take(mineral.name, mineral.displayUI->svg.Text()));
    return thumbs;
}

// Chosen from the contact sheet: pairs below it are the ones a player would mix up.
constexpr double kNearestAllowed = 0.3;

TEST(PictureDistanceTest, NoTwoMineralsLookAlike) {
    const auto thumbs = MineralThumbnails();
    ASSERT_GT(thumbs.size(), 100u);
    struct Pair {
        double distance;
        size_t a, b;
    };
    std::vector<Pair> pairs;
    for (size_t a = 0; a < thumbs.size(); ++a)
        for (size_t b = a + 1; b < thumbs.size(); ++b)
            pairs.push_back({Distance(thumbs[a], thumbs[b]), a, b});
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
    std::cout << "nearest pictures:";
    for (size_t i = 0; i < std::min<size_t>(8, pairs.size()); ++i)
        std::cout << ' ' << thumbs[pairs[i].a].name << '/' << thumbs[pairs[i].b].name << ' '
                  << pairs[i].distance << ';';
    std::cout << '\n';
    for (const Pair& pair : pairs) {
        if (pair.distance >= kNearestAllowed) break;
        ADD_FAILURE() << thumbs[pair.a].name << " and " << thumbs[pair.b].name
                      << " look alike (distance " << pair.distance << ")";
    }
}

// The measure itself: a picture is nearest itself, and a change of colour alone or of
// shape alone both move it away.
TEST(PictureDistanceTest, ColourAndShapeBothCount) {
    const auto picture = [](const char* shape, const char* colour) {
        return Take(shape, content::MineralCrystal("k", {shape, {colour}, "vitreous"})->svg.Text());
    };
    const auto cube = picture("cubic", "#c03030");
    EXPECT_LT(Distance(cube, picture("cubic", "#c03030")), 1e-9);
    EXPECT_GT(Distance(cube, picture("cubic", "#3050d0")), kNearestAllowed);
    EXPECT_GT(Distance(cube, picture("botryoidal", "#c03030")), kNearestAllowed);
}

} // namespace
