#include "content/art/TutorialPictures.h"
#include "content/art/ItemPictures.h"
#include "content/art/svgcheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using content::RgbColor;
using content::TutorialTopic;

const content::TutorialPalette kPalette{
    RgbColor::FromHex(0x1d2a36), RgbColor::FromHex(0x2d3e50), RgbColor::FromHex(0x283949),
    RgbColor::FromHex(0x3fc1c9), RgbColor::FromHex(0xf5a623), RgbColor::FromHex(0xf4f1ea),
    RgbColor::FromHex(0x9fb1c1), RgbColor::FromHex(0xe0605e), RgbColor::FromHex(0x6cc18a)};

TEST(TutorialPicturesTest, EveryTopicIsItsOwnPictureOnTheWorkArea) {
    const TutorialTopic topics[] = {TutorialTopic::DragOut,   TutorialTopic::Merge,
                                    TutorialTopic::Duplicate, TutorialTopic::Hold,
                                    TutorialTopic::ThrowAway, TutorialTopic::Scroll,
                                    TutorialTopic::Gifts,     TutorialTopic::Hints};
    std::set<std::string> keys, pictures;
    for (TutorialTopic topic : topics) {
        const int n = static_cast<int>(topic);
        const engine::SpriteRef sprite = content::TutorialPicture(topic, kPalette);
        ASSERT_TRUE(sprite) << n;
        EXPECT_EQ(sprite->size, (engine::Vector2{content::kTutorialPictureWidth,
                                                 content::kTutorialPictureHeight}));
        EXPECT_TRUE(keys.insert(sprite->key).second) << n << " shares its key";
        EXPECT_TRUE(pictures.insert(sprite->svg.Text()).second) << n << " draws another's picture";
        ASSERT_EQ(arttest::SvgProblem(sprite->svg.Text()), "") << n;
        const auto raster = arttest::Rasterise(sprite->svg.Text(), 440, 240);
        ASSERT_TRUE(raster) << n;
        // The work area and lists fill it but for a thin margin.
        EXPECT_GT(raster->Coverage(), 0.8) << n;
    }
}

// The tutorial's element tiles have the colours the game gives those elements: their chemical
// families' (oxygen a nonmetal, silicon a metalloid, iron a transition metal).
TEST(TutorialPicturesTest, ElementTilesHaveTheirFamiliesColours) {
    const struct {
        TutorialTopic topic;
        std::vector<const char*> families;
    } cases[] = {
        {TutorialTopic::DragOut, {"nonmetal", "metalloid", "transition-metal"}},
        {TutorialTopic::Merge, {"nonmetal", "metalloid"}},
        {TutorialTopic::Duplicate, {"transition-metal"}},
    };
    for (const auto& c : cases) {
        const std::string svg = content::TutorialPicture(c.topic, kPalette)->svg.Text();
        for (const char* family : c.families)
            EXPECT_NE(svg.find(content::ElementFamilyColor(family).Hex()), std::string::npos)
                << static_cast<int>(c.topic) << " " << family;
    }
}

} // namespace
