#include "scene/authoring.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A vector picture or rich text that takes its colour from the palette must write the very
// hex the palette was given: every byte value of every channel survives the trip through the
// colour's floats.
TEST(AuthoringTest, HexColorWritesBackThePalettesHex) {
    for (unsigned byte = 0; byte <= 0xff; ++byte) {
        const unsigned rgb = byte << 16 | (0xff - byte) << 8 | (byte * 7 & 0xff);
        char expected[8];
        std::snprintf(expected, sizeof expected, "#%06x", rgb);
        EXPECT_EQ(scene::authoring::HexColor(engine::Color::FromHex(rgb, 0.5f)), expected);
    }
}

} // namespace
