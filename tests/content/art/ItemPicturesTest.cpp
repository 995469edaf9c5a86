#include "content/art/ItemPictures.h"
#include "content/art/CrystalPainter.h"
#include "content/art/svgcheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using content::ElementLook;
using content::MineralLook;

const char* const kFamilies[] = {"alkali-metal",     "alkaline-earth-metal",
                                 "transition-metal", "post-transition-metal",
                                 "metalloid",        "nonmetal",
                                 "halogen",          "noble-gas",
                                 "lanthanide",       "actinide",
                                 "unheard-of"};
// Every habit and luster, and a name of neither, which must draw too.
std::vector<std::string> Shapes() {
    std::vector<std::string> names;
    for (std::string_view name : content::CrystalModel::ShapeNames())
        names.emplace_back(name);
    names.push_back("unheard-of");
    return names;
}
std::vector<std::string> Lusters() {
    std::vector<std::string> names;
    for (std::string_view name : content::CrystalPainter::LusterNames())
        names.emplace_back(name);
    names.push_back("unheard-of");
    return names;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Where a colour sits regardless of how light it is: shading may darken, not change hue.
std::vector<double> Chromaticity(const std::vector<double>& c) {
    const double sum = std::max(c[0] + c[1] + c[2], 1e-9);
    return {c[0] / sum, c[1] / sum, c[2] / sum};
}

double Saturation(const std::vector<double>& c) {
    return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
}

// Well-formed, and drawn by the window's loader with something in it.
void ExpectDrawable(const engine::SpriteRef& sprite, const std::string& what, int size = 128) {
    ASSERT_TRUE(sprite) << what;
    ASSERT_EQ(arttest::SvgProblem(sprite->svg.Text()), "") << what;
    const auto raster = arttest::Rasterise(sprite->svg.Text(), size, size);
    ASSERT_TRUE(raster) << what;
    EXPECT_EQ(raster->width, size) << what;
    EXPECT_GT(raster->Coverage(), 0.05) << what;
}

TEST(ElementTileTest, EveryFamilyHasItsOwnColour) {
    std::vector<std::vector<double>> colours;
    for (const char* family : kFamilies) {
        const auto tile =
            content::ElementTile(std::string("element:") + family, {"Fe", 26, family});
        ExpectDrawable(tile, family);
        EXPECT_EQ(tile->size, (engine::Vector2{128, 128}));
        const auto raster = arttest::Rasterise(tile->svg.Text(), 128, 128);
        ASSERT_TRUE(raster);
        EXPECT_GT(raster->Coverage(), 0.8) << family;
        // Below the symbol the tile shows its body colour alone.
        colours.push_back(raster->MeanColor(24, 102, 104, 112));
    }
    for (size_t a = 0; a < colours.size(); ++a)
        for (size_t b = a + 1; b < colours.size(); ++b)
            EXPECT_GT(Distance(colours[a], colours[b]), 30)
                << kFamilies[a] << " and " << kFamilies[b] << " look alike";
    EXPECT_LT(Saturation(colours.back()), 25) << "an unknown family should be grey";
}

// The window's loader draws no <text>, so a symbol only shows if it is drawn as strokes.
TEST(ElementTileTest, SymbolAndAtomicNumberShowWhenRasterised) {
    const auto plain =
        arttest::Rasterise(content::ElementTile("a", {"", 0, "halogen"})->svg.Text(), 128, 128);
    const auto full =
        arttest::Rasterise(content::ElementTile("b", {"Cl", 17, "halogen"})->svg.Text(), 128, 128);
    ASSERT_TRUE(plain && full);
    const int symbolBox[] = {20, 50, 108, 100}, numberBox[] = {14, 12, 44, 34};
    EXPECT_EQ(plain->BrightPixels(symbolBox[0], symbolBox[1], symbolBox[2], symbolBox[3]), 0);
    EXPECT_GT(full->BrightPixels(symbolBox[0], symbolBox[1], symbolBox[2], symbolBox[3]), 300);
    EXPECT_LT(plain->BrightPixels(numberBox[0], numberBox[1], numberBox[2], numberBox[3]), 5);
    EXPECT_GT(full->BrightPixels(numberBox[0], numberBox[1], numberBox[2], numberBox[3]), 20);
    // Three letters still fit inside the tile.
    const auto wide = arttest::Rasterise(
        content::ElementTile("c", {"Uuo", 118, "noble-gas"})->svg.Text(), 128, 128);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->BrightPixels(0, 40, 14, 110) + wide->BrightPixels(114, 40, 128, 110), 0);
}

TEST(MineralCrystalTest, EveryShapeAndLusterDrawsOnATransparentGround) {
    for (const std::string& shape : Shapes())
        for (const std::string& luster : Lusters()) {
            const std::string what = shape + " / " + luster;
            const auto sprite =
                content::MineralCrystal("m:" + what, {shape, {"#c0504d", "#4f81bd"}, luster});
            ASSERT_EQ(arttest::SvgProblem(sprite->svg.Text()), "") << what;
            EXPECT_EQ(sprite->key, "m:" + what);
            EXPECT_EQ(sprite->size, (engine::Vector2{128, 128}));
            const auto raster = arttest::Rasterise(sprite->svg.Text(), 128, 128);
            ASSERT_TRUE(raster) << what;
            EXPECT_GT(raster->Coverage(), 0.06) << what;
            EXPECT_LT(raster->Coverage(), 0.85) << what;
            for (int corner : {0, 127})
                EXPECT_EQ(raster->At(corner, 0)[3] + raster->At(corner, 127)[3], 0) << what;
        }
}

TEST(MineralCrystalTest, UnknownNamesFallBackToMassiveAndVitreous) {
    const std::vector<std::string> colours = {"#7a52b3"};
    EXPECT_EQ(content::MineralCrystal("k", {"no-such-habit", colours, "pearly"})->svg.Text(),
              content::MineralCrystal("k", {"massive", colours, "pearly"})->svg.Text());
    EXPECT_EQ(content::MineralCrystal("k", {"cubic", colours, "no-such-luster"})->svg.Text(),
              content::MineralCrystal("k", {"cubic", colours, "vitreous"})->svg.Text());
    EXPECT_TRUE(content::CrystalPainter::KnownLuster("silky"));
    EXPECT_FALSE(content::CrystalPainter::KnownLuster("no-such-luster"));
}

TEST(MineralCrystalTest, TheKeyFixesTheSmallDetails) {
    const MineralLook look{"prismatic", {"#3a9a5c"}, "vitreous"};
    EXPECT_EQ(content::MineralCrystal("minerals:Beryl", look)->svg.Text(),
              content::MineralCrystal("minerals:Beryl", look)->svg.Text());
    EXPECT_NE(content::MineralCrystal("minerals:Beryl", look)->svg.Text(),
              content::MineralCrystal("minerals:Emerald", look)->svg.Text());
}

// Painting every crystal was most of a start; a crystal is painted when first read, once, and
// a copy of the picture shares the painting.
TEST(MineralCrystalTest, ACrystalIsPaintedOnItsFirstRead) {
    const MineralLook look{"prismatic", {"#3a9a5c"}, "vitreous"};
    const auto sprite = content::MineralCrystal("minerals:Beryl", look);
    EXPECT_FALSE(sprite->svg.Made());
    const engine::Sprite copy = *sprite;
    const std::string& painted = copy.svg.Text();
    EXPECT_TRUE(sprite->svg.Made());
    EXPECT_EQ(&painted, &sprite->svg.Text());
    EXPECT_EQ(painted, content::CrystalPainter("minerals:Beryl", look).Paint());
}

TEST(MineralCrystalTest, TheMainColourLeads) {
    const std::vector<std::string> colours = {"#d03030", "#30a040", "#3050d0", "#e0c020"};
    for (const char* luster : {"metallic", "vitreous", "earthy"})
        for (const char* shape : {"cubic", "botryoidal", "dendritic"})
            for (size_t i = 0; i < colours.size(); ++i) {
                const auto sprite = content::MineralCrystal(
                    "c", {shape, {colours[i], colours[(i + 1) % colours.size()]}, luster});
                const auto raster = arttest::Rasterise(sprite->svg.Text(), 128, 128);
                ASSERT_TRUE(raster);
                const auto mean = Chromaticity(raster->MeanColor(0, 0, 128, 128));
                double best = 1e9;
                size_t nearest = 0;
                for (size_t j = 0; j < colours.size(); ++j) {
                    const auto c = content::RgbColor::Parse(colours[j]);
                    const double d = Distance(mean, Chromaticity({c->r, c->g, c->b}));
                    if (d < best) best = d, nearest = j;
                }
                EXPECT_EQ(nearest, i) << shape << " / " << luster << " in " << colours[i];
            }
}

TEST(MineralCrystalTest, ColoursThatDoNotParseDrawGrey) {
    const auto sprite =
        content::MineralCrystal("bad", {"cubic", {"", "red", "#12", "#ggghhh"}, "waxy"});
    ExpectDrawable(sprite, "bad colours");
    const auto raster = arttest::Rasterise(sprite->svg.Text(), 128, 128);
    ASSERT_TRUE(raster);
    EXPECT_LT(Saturation(raster->MeanColor(0, 0, 128, 128)), 20);
    ExpectDrawable(content::MineralCrystal("none", {"octahedral", {}, "metallic"}), "no colours");
}

// Every picture the bundled catalogue asks for, at the size of a list cell.
TEST(CataloguePicturesTest, EveryItemDrawsWell) {
    const std::string folder = std::string(DRUSE_SOURCE_ASSETS) + "/catalogue/";
    if (!std::filesystem::exists(folder + "minerals.json"))
        GTEST_SKIP() << "no catalogue in " << folder;
    int drawn = 0;
    for (const char* file : {"elements.json", "extra_elements.json", "minerals.json"}) {
        std::ifstream in(folder + file);
        if (!in) continue;
        const auto json = nlohmann::json::parse(in);
        for (const auto& item : json.at("items")) {
            const auto& look = item.at("displayUI");
            const std::string key = std::string(file) + ":" + item.at("id").get<std::string>();
            engine::SpriteRef sprite;
            if (look.contains("symbol")) {
                sprite = content::ElementTile(
                    key, {look.at("symbol"), look.at("atomicNumber"), look.at("family")});
            } else {
                sprite = content::MineralCrystal(
                    key, {look.at("shape"), look.at("colors").get<std::vector<std::string>>(),
                          look.at("luster")});
                EXPECT_TRUE(content::CrystalModel::KnownShape(look.at("shape").get<std::string>()))
                    << key;
                EXPECT_TRUE(
                    content::CrystalPainter::KnownLuster(look.at("luster").get<std::string>()))
                    << key;
            }
            ExpectDrawable(sprite, key, 64);
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 50);
}

} // namespace
