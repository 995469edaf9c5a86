#include "content/art/ItemPictures.h"

#include "content/art/CrystalPainter.h"
#include "content/art/StrokeFont.h"
#include "content/art/SvgWriter.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace content {

namespace {

struct Family {
    std::string_view name;
    unsigned color;
};

// Hues spread round the wheel so neighbouring families in the table never look alike, each
// dark enough for a white symbol to read on it.
constexpr Family kFamilies[] = {
    {"alkali-metal", 0xd9534a},     {"alkaline-earth-metal", 0xe68a2e},
    {"transition-metal", 0x4a78c8}, {"post-transition-metal", 0x7065c4},
    {"metalloid", 0x8fa838},        {"nonmetal", 0x3f9e5a},
    {"halogen", 0x23a095},          {"noble-gas", 0x2f94c6},
    {"lanthanide", 0xa456bd},       {"actinide", 0xcf4f8a},
};
constexpr unsigned kUnknownFamily = 0x858c93;

RgbColor FamilyColor(const std::string& family) {
    for (const Family& f : kFamilies)
        if (f.name == family) return RgbColor::FromHex(f.color);
    return RgbColor::FromHex(kUnknownFamily);
}

} // namespace

engine::SpriteRef ElementTile(const std::string& key, const ElementLook& look) {
    constexpr float kSize = 128;
    const RgbColor base = FamilyColor(look.family);
    SvgWriter svg(kSize, kSize);

    // A two-step shadow reads as soft without a blur filter.
    svg.Rect(6, 9, 116, 116, 26, SvgPaint::Fill(RgbColor{}, 0.10f));
    svg.Rect(7, 8, 114, 114, 25, SvgPaint::Fill(RgbColor{}, 0.14f));

    const std::string body = svg.LinearGradient(
        {0, 4}, {0, 120}, {{0, base.Lighter(0.22f)}, {0.55f, base}, {1, base.Darker(0.16f)}});
    SvgPaint bodyPaint = SvgPaint::Fill(body);
    bodyPaint.stroke = base.Darker(0.3f).Hex();
    bodyPaint.strokeWidth = 2;
    svg.Rect(6, 4, 116, 116, 24, bodyPaint);

    // Gloss over the upper part and a thin light rim just inside the edge.
    const std::string gloss =
        svg.LinearGradient({0, 6}, {0, 62}, {{0, {1, 1, 1}, 0.28f}, {1, {1, 1, 1}, 0}});
    svg.Path("M9 56V28A21 21 0 0 1 30 7H98A21 21 0 0 1 119 28V56Q64 44 9 56Z",
             SvgPaint::Fill(gloss));
    svg.Rect(9.5f, 7.5f, 109, 109, 20.5f, SvgPaint::Stroke({1, 1, 1}, 1.6f, 0.35f));

    constexpr float kWeight = 0.13f;
    if (!look.symbol.empty()) {
        const float width = StrokeFont::Width(look.symbol, kWeight);
        const float cap = width > 0 ? std::min(43.0f, 84.0f / width) : 43.0f;
        SvgPaint shadow;
        shadow.stroke = base.Darker(0.55f).Hex();
        shadow.strokeOpacity = 0.45f;
        StrokeFont::DrawCentred(svg, look.symbol, {65.5f, 76.5f}, cap, kWeight, shadow);
        SvgPaint ink;
        ink.stroke = "#ffffff";
        StrokeFont::DrawCentred(svg, look.symbol, {64, 74}, cap, kWeight, ink);
    }
    if (look.atomicNumber > 0) {
        SvgPaint ink;
        ink.stroke = "#ffffff";
        ink.strokeOpacity = 0.9f;
        StrokeFont::Draw(svg, std::to_string(look.atomicNumber), {18, 16}, 15, 0.17f, ink);
    }

    return std::make_shared<const engine::Sprite>(
        engine::Sprite{key, {kSize, kSize}, svg.Finish()});
}

engine::SpriteRef MineralCrystal(const std::string& key, const MineralLook& look) {
    // Painting every crystal took most of a start; most are not drawn for a long while.
    return std::make_shared<const engine::Sprite>(
        engine::Sprite{key, {128, 128}, engine::SvgText::Late([key, look] {
                           return CrystalPainter(key, look).Paint();
                       })});
}

} // namespace content
