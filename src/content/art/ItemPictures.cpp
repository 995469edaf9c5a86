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
// dark enough for a white symbol to read on it at 3 : 1 where the tile is lightest.
constexpr Family kFamilies[] = {
    {"alkali-metal", 0xd9534a},     {"alkaline-earth-metal", 0xc8721f},
    {"transition-metal", 0x4a78c8}, {"post-transition-metal", 0x7065c4},
    {"metalloid", 0x76902a},        {"nonmetal", 0x37925a},
    {"halogen", 0x1f8f86},          {"noble-gas", 0x2f94c6},
    {"lanthanide", 0xa456bd},       {"actinide", 0xcf4f8a},
};
constexpr unsigned kUnknownFamily = 0x858c93;

// The tile's body: lit at the top, shaded at the bottom, with a gloss fading out over its
// upper part.
constexpr float kBodyTop = 4, kBodyBottom = 120;
constexpr float kTopLift = 0.14f, kMiddleStop = 0.55f, kBottomShade = 0.16f;
constexpr float kGlossTop = 6, kGlossBottom = 62, kGlossOpacity = 0.2f;
// The symbol's centre line and tallest cap; the atomic number sits on a darker chip, where
// small white digits read.
constexpr float kSymbolY = 74, kSymbolCap = 43;
constexpr float kChipShade = 0.35f;

// The colour the body shows at height `y` (gradient and gloss), for what lies under its text.
RgbColor BodyShadeAt(RgbColor base, float y) {
    const float t = (y - kBodyTop) / (kBodyBottom - kBodyTop);
    const RgbColor body = t < kMiddleStop ? base.Lighter(kTopLift).Mix(base, t / kMiddleStop)
                                          : base.Mix(base.Darker(kBottomShade),
                                                     (t - kMiddleStop) / (1 - kMiddleStop));
    const float gloss =
        kGlossOpacity * std::clamp((kGlossBottom - y) / (kGlossBottom - kGlossTop), 0.0f, 1.0f);
    return body.Lighter(gloss);
}

} // namespace

RgbColor ElementFamilyColor(const std::string& family) {
    for (const Family& f : kFamilies)
        if (f.name == family) return RgbColor::FromHex(f.color);
    return RgbColor::FromHex(kUnknownFamily);
}

std::vector<std::string> ElementFamilies() {
    std::vector<std::string> names;
    for (const Family& f : kFamilies)
        names.emplace_back(f.name);
    names.emplace_back(""); // any other: the grey tile
    return names;
}

ElementTileGrounds ElementTileTextGrounds(const std::string& family) {
    const RgbColor base = ElementFamilyColor(family);
    // The lightest point under the symbol is the top of its tallest letter.
    return {BodyShadeAt(base, kSymbolY - kSymbolCap / 2), base.Darker(kChipShade)};
}

engine::SpriteRef ElementTile(const std::string& key, const ElementLook& look) {
    constexpr float kSize = 128;
    const RgbColor base = ElementFamilyColor(look.family);
    SvgWriter svg(kSize, kSize);

    // A two-step shadow reads as soft without a blur filter.
    svg.Rect(6, 9, 116, 116, 26, SvgPaint::Fill(RgbColor{}, 0.10f));
    svg.Rect(7, 8, 114, 114, 25, SvgPaint::Fill(RgbColor{}, 0.14f));

    const std::string body = svg.LinearGradient(
        {0, kBodyTop}, {0, kBodyBottom},
        {{0, base.Lighter(kTopLift)}, {kMiddleStop, base}, {1, base.Darker(kBottomShade)}});
    SvgPaint bodyPaint = SvgPaint::Fill(body);
    bodyPaint.stroke = base.Darker(0.3f).Hex();
    bodyPaint.strokeWidth = 2;
    svg.Rect(6, 4, 116, 116, 24, bodyPaint);

    // Gloss over the upper part and a thin light rim just inside the edge.
    const std::string gloss = svg.LinearGradient(
        {0, kGlossTop}, {0, kGlossBottom}, {{0, {1, 1, 1}, kGlossOpacity}, {1, {1, 1, 1}, 0}});
    svg.Path("M9 56V28A21 21 0 0 1 30 7H98A21 21 0 0 1 119 28V56Q64 44 9 56Z",
             SvgPaint::Fill(gloss));
    svg.Rect(9.5f, 7.5f, 109, 109, 20.5f, SvgPaint::Stroke({1, 1, 1}, 1.6f, 0.35f));

    constexpr float kWeight = 0.13f;
    if (!look.symbol.empty()) {
        const float width = StrokeFont::Width(look.symbol, kWeight);
        const float cap = width > 0 ? std::min(kSymbolCap, 84.0f / width) : kSymbolCap;
        SvgPaint shadow;
        shadow.stroke = base.Darker(0.55f).Hex();
        shadow.strokeOpacity = 0.45f;
        StrokeFont::DrawCentred(svg, look.symbol, {65.5f, kSymbolY + 2.5f}, cap, kWeight, shadow);
        SvgPaint ink;
        ink.stroke = "#ffffff";
        StrokeFont::DrawCentred(svg, look.symbol, {64, kSymbolY}, cap, kWeight, ink);
    }
    if (look.atomicNumber > 0) {
        const std::string number = std::to_string(look.atomicNumber);
        constexpr float kDigits = 15, kDigitWeight = 0.17f;
        const float width = StrokeFont::Width(number, kDigitWeight) * kDigits;
        svg.Rect(12, 11, width + 12, kDigits + 10, 7, SvgPaint::Fill(base.Darker(kChipShade), 1));
        SvgPaint ink;
        ink.stroke = "#ffffff";
        StrokeFont::Draw(svg, number, {18, 16}, kDigits, kDigitWeight, ink);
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
