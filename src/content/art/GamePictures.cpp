#include "content/art/GamePictures.h"

#include "content/art/RgbColor.h"
#include "content/art/StrokeFont.h"
#include "content/art/SvgWriter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

using engine::Vector2;

constexpr float kPi = 3.14159265f;
const RgbColor kWhite{1, 1, 1};
const RgbColor kBlack{0, 0, 0};

engine::SpriteRef MakeSprite(std::string key, Vector2 size, const SvgWriter& svg) {
    return std::make_shared<const engine::Sprite>(
        engine::Sprite{std::move(key), size, svg.Finish()});
}

RgbColor ColorOr(std::string_view text, unsigned fallback) {
    const auto color = RgbColor::Parse(text);
    assert(color && "picture colours are written as #rrggbb");
    return color ? *color : RgbColor::FromHex(fallback);
}

std::string SizeKey(Vector2 size) {
    return SvgWriter::Number(size.x) + "x" + SvgWriter::Number(size.y);
}

Vector2 Sane(Vector2 size) {
    assert(size.x > 0 && size.y > 0 && "a picture needs a positive size");
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

std::vector<Vector2> Star(Vector2 at, float r, float inner, int points, float turn = 0) {
    std::vector<Vector2> star;
    for (int k = 0; k < points * 2; ++k) {
        const float a = turn + k * kPi / points;
        const float d = k % 2 ? r * inner : r;
        star.push_back(at + Vector2{std::cos(a), std::sin(a)} * d);
    }
    return star;
}

void Sparkle(SvgWriter& svg, Vector2 at, float r, RgbColor color, float opacity = 1) {
    const std::string glow = svg.RadialGradient(at, r, {{0, color, 0.6f * opacity}, {1, color, 0}});
    svg.Circle(at, r, SvgPaint::Fill(glow));
    svg.Polygon(Star(at, r, 0.2f, 4, -kPi / 2), SvgPaint::Fill(color, opacity));
}

} // namespace

engine::SpriteRef LockPicture() {
    SvgWriter svg(128, 128);
    const RgbColor slate = RgbColor::FromHex(0x7d8895);
    svg.Rect(7, 8, 114, 114, 25, SvgPaint::Fill(kBlack, 0.12f));
    SvgPaint tile = SvgPaint::Fill(
        svg.LinearGradient({0, 4}, {0, 120}, {{0, slate.Lighter(0.2f)}, {1, slate.Darker(0.15f)}}));
    tile.stroke = slate.Darker(0.3f).Hex();
    tile.strokeWidth = 2;
    svg.Rect(6, 4, 116, 116, 24, tile);
    svg.Rect(9.5f, 7.5f, 109, 109, 20.5f, SvgPaint::Stroke(kWhite, 1.6f, 0.25f));

    // The shackle, a shadow under it, then the body.
    const RgbColor steel = RgbColor::FromHex(0xd9dee4);
    svg.Path("M45 64V46A19 19 0 0 1 83 46V64", SvgPaint::Stroke(kBlack, 12, 0.18f),
             "translate(1 2)");
    svg.Path("M45 64V46A19 19 0 0 1 83 46V64", SvgPaint::Stroke(steel.Darker(0.25f), 11));
    svg.Path("M45 62V46A19 19 0 0 1 83 46V62", SvgPaint::Stroke(steel, 6));
    const RgbColor gold = RgbColor::FromHex(0xe7b041);
    svg.Rect(35, 60, 60, 46, 10, SvgPaint::Fill(kBlack, 0.2f));
    SvgPaint body = SvgPaint::Fill(svg.LinearGradient(
        {0, 56}, {0, 104}, {{0, gold.Lighter(0.3f)}, {0.5f, gold}, {1, gold.Darker(0.22f)}}));
    body.stroke = gold.Darker(0.4f).Hex();
    body.strokeWidth = 2;
    svg.Rect(34, 57, 60, 46, 10, body);
    svg.Rect(38, 61, 52, 10, 5, SvgPaint::Fill(kWhite, 0.25f));
    const RgbColor hole = gold.Darker(0.65f);
    svg.Circle({64, 77}, 6, SvgPaint::Fill(hole));
    svg.Polygon({{61, 80}, {67, 80}, {68.5f, 93}, {59.5f, 93}}, SvgPaint::Fill(hole));
    return MakeSprite("picture:lock", {128, 128}, svg);
}

engine::SpriteRef UndiscoveredPicture() {
    SvgWriter svg(128, 128);
    const RgbColor grey = RgbColor::FromHex(0xaab0b7);
    svg.Ellipse({64, 116}, 40, 4, 0, SvgPaint::Fill(kBlack, 0.1f));
    // A cluster of three prisms, lit faces a shade lighter than the shadowed ones.
    const auto prism = [&](std::vector<Vector2> left, std::vector<Vector2> right, float shade) {
        svg.Polygon(left, SvgPaint::Fill(grey.Lighter(0.12f).Darker(shade)));
        svg.Polygon(right, SvgPaint::Fill(grey.Darker(0.1f + shade)));
    };
    prism({{24, 112}, {18, 60}, {27, 46}, {33, 62}, {38, 112}},
          {{38, 112}, {33, 62}, {27, 46}, {41, 58}, {48, 112}}, 0.08f);
    prism({{84, 112}, {90, 68}, {101, 54}, {104, 72}, {98, 112}},
          {{98, 112}, {104, 72}, {101, 54}, {110, 70}, {106, 112}}, 0.08f);
    prism({{40, 114}, {40, 36}, {58, 14}, {62, 38}, {62, 114}},
          {{62, 114}, {62, 38}, {58, 14}, {86, 36}, {86, 114}}, 0);
    SvgPaint shadow;
    shadow.stroke = grey.Darker(0.45f).Hex();
    shadow.strokeOpacity = 0.5f;
    StrokeFont::DrawCentred(svg, "?", {65.5f, 74}, 44, 0.16f, shadow);
    SvgPaint ink;
    ink.stroke = "#ffffff";
    StrokeFont::DrawCentred(svg, "?", {64, 72}, 44, 0.16f, ink);
    return MakeSprite("picture:undiscovered", {128, 128}, svg);
}

engine::SpriteRef MergeEffect(float size) {
    assert(size > 0 && "the merge effect needs a positive size");
    SvgWriter svg(128, 128);
    const Vector2 c{64, 64};
    const RgbColor gold = RgbColor::FromHex(0xffcf5c), pale = RgbColor::FromHex(0xfff4d6);
    const RgbColor sky = RgbColor::FromHex(0x9fe3ff);
    svg.Circle(
        c, 62,
        SvgPaint::Fill(svg.RadialGradient(
            c, 62, {{0, kWhite, 0.95f}, {0.25f, pale, 0.8f}, {0.6f, gold, 0.3f}, {1, gold, 0}})));
    // Rays, long and short in turn.
    for (int k = 0; k < 16; ++k) {
        const float a = k * kPi / 8 + 0.1f;
        const float outer = k % 2 ? 46.0f : 61.0f, inner = 16, half = k % 2 ? 0.05f : 0.07f;
        const Vector2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        const float width = inner * half * 2.5f;
        svg.Polygon(
            {c + dir * inner + side * width, c + dir * outer, c + dir * inner - side * width},
            SvgPaint::Fill(k % 2 ? sky : pale, k % 2 ? 0.6f : 0.85f));
    }
    svg.Circle(c, 40, SvgPaint::Stroke(gold, 5, 0.75f));
    svg.Circle(c, 40, SvgPaint::Stroke(kWhite, 1.8f, 0.9f));
    for (int k = 0; k < 6; ++k) {
        const float a = k * kPi / 3 + 0.5f;
        Sparkle(svg, c + Vector2{std::cos(a), std::sin(a)} * 51, k % 2 ? 6.0f : 8.5f,
                k % 2 ? sky.Lighter(0.5f) : kWhite);
    }
    Sparkle(svg, c, 18, kWhite);
    return MakeSprite("picture:merge-effect:" + SvgWriter::Number(size), {size, size}, svg);
}

engine::SpriteRef PanelBackground(Vector2 size, std::string_view color) {
    size = Sane(size);
    const RgbColor base = ColorOr(color, 0xf6f1e7);
    SvgWriter svg(size.x, size.y);
    const float r = std::min({28.0f, size.x / 4, size.y / 4});
    // Shadows inside the picture's own bounds, so the panel keeps the size it is laid out at.
    svg.Rect(2, 5, size.x - 4, size.y - 5, r, SvgPaint::Fill(kBlack, 0.07f));
    svg.Rect(1, 3, size.x - 2, size.y - 4, r, SvgPaint::Fill(kBlack, 0.07f));
    SvgPaint body = SvgPaint::Fill(svg.LinearGradient(
        {0, 0}, {0, size.y}, {{0, base.Lighter(0.35f)}, {0.2f, base}, {1, base.Darker(0.05f)}}));
    body.stroke = base.Darker(0.14f).Hex();
    body.strokeWidth = 2;
    svg.Rect(1, 1, size.x - 2, size.y - 6, r, body);
    // On a dark panel a bright rim would look like a frame; keep it a glint.
    svg.Rect(4, 4, size.x - 8, size.y - 12, std::max(r - 3, 1.0f),
             SvgPaint::Stroke(kWhite, 2, base.Luminance() > 0.5f ? 0.55f : 0.18f));
    return MakeSprite("picture:panel:" + SizeKey(size) + ":" + base.Hex(), size, svg);
}

engine::SpriteRef ButtonBackground(Vector2 size, std::string_view color) {
    size = Sane(size);
    const RgbColor base = ColorOr(color, 0x4a90c8);
    SvgWriter svg(size.x, size.y);
    const float r = std::min({22.0f, size.y * 0.32f, size.x / 2});
    const float lip = std::clamp(size.y * 0.07f, 2.0f, 5.0f);
    // The darker lip under the face makes it read as raised and pressable.
    svg.Rect(0.5f, lip, size.x - 1, size.y - lip - 0.5f, r, SvgPaint::Fill(base.Darker(0.35f)));
    SvgPaint face = SvgPaint::Fill(svg.LinearGradient(
        {0, 0}, {0, size.y - lip}, {{0, base.Lighter(0.2f)}, {1, base.Darker(0.05f)}}));
    face.stroke = base.Darker(0.25f).Hex();
    face.strokeWidth = 1.5f;
    svg.Rect(0.75f, 0.75f, size.x - 1.5f, size.y - lip - 1.5f, r, face);
    const float shine = (size.y - lip) * 0.45f;
    svg.Rect(4, 3, size.x - 8, shine, std::max(r - 3, 1.0f), SvgPaint::Fill(kWhite, 0.16f));
    return MakeSprite("picture:button:" + SizeKey(size) + ":" + base.Hex(), size, svg);
}

engine::SpriteRef ProgressSegment(SegmentState state, Vector2 size) {
    size = Sane(size);
    SvgWriter svg(size.x, size.y);
    const float r = std::min(size.x, size.y) / 2;
    std::string name;
    switch (state) {
    case SegmentState::Filled: {
        name = "filled";
        const RgbColor green = RgbColor::FromHex(0x5cbf5a);
        SvgPaint fill = SvgPaint::Fill(svg.LinearGradient(
            {0, 0}, {0, size.y}, {{0, green.Lighter(0.3f)}, {1, green.Darker(0.2f)}}));
        fill.stroke = green.Darker(0.35f).Hex();
        fill.strokeWidth = 1.5f;
        svg.Rect(0.75f, 0.75f, size.x - 1.5f, size.y - 1.5f, r, fill);
        svg.Rect(size.y * 0.25f, size.y * 0.15f, size.x - size.y * 0.5f, size.y * 0.3f,
                 size.y * 0.15f, SvgPaint::Fill(kWhite, 0.35f));
        break;
    }
    case SegmentState::Empty: {
        name = "empty";
        const RgbColor cream = RgbColor::FromHex(0xe9e3d6);
        SvgPaint fill = SvgPaint::Fill(cream);
        fill.stroke = cream.Darker(0.25f).Hex();
        fill.strokeWidth = 1.5f;
        svg.Rect(0.75f, 0.75f, size.x - 1.5f, size.y - 1.5f, r, fill);
        // A hollow reads as a slot waiting to be filled: shade along its upper edge.
        svg.Rect(2, 2, size.x - 4, size.y * 0.4f, r * 0.8f, SvgPaint::Fill(kBlack, 0.08f));
        break;
    }
    case SegmentState::Unavailable: {
        // A faint outline with nothing inside: a step that is not part of this gift at all,
        // never to be mistaken for an empty slot.
        name = "unavailable";
        const RgbColor grey = RgbColor::FromHex(0xb9b9b9);
        svg.Rect(1, 1, size.x - 2, size.y - 2, r, SvgPaint::Stroke(grey, 1.2f, 0.45f));
        break;
    }
    }
    return MakeSprite("picture:segment:" + name + ":" + SizeKey(size), size, svg);
}

engine::SpriteRef GiftBox() {
    SvgWriter svg(128, 128);
    const RgbColor red = RgbColor::FromHex(0xd9473f), gold = RgbColor::FromHex(0xf2c14e);
    svg.Ellipse({64, 116}, 44, 5, 0, SvgPaint::Fill(kBlack, 0.14f));
    // The bow first, so the lid covers its foot.
    for (float side : {-1.0f, 1.0f}) {
        const std::string loop = "M64 46C" + SvgWriter::Number(64 + side * 8) + " 24 " +
                                 SvgWriter::Number(64 + side * 40) + " 18 " +
                                 SvgWriter::Number(64 + side * 34) + " 40C" +
                                 SvgWriter::Number(64 + side * 30) + " 48 " +
                                 SvgWriter::Number(64 + side * 14) + " 46 64 46Z";
        SvgPaint paint = SvgPaint::Fill(gold);
        paint.stroke = gold.Darker(0.35f).Hex();
        paint.strokeWidth = 2;
        svg.Path(loop, paint);
        svg.Path("M" + SvgWriter::Number(64 + side * 8) + " 42C" +
                     SvgWriter::Number(64 + side * 14) + " 32 " +
                     SvgWriter::Number(64 + side * 26) + " 28 " +
                     SvgWriter::Number(64 + side * 28) + " 36",
                 SvgPaint::Stroke(gold.Lighter(0.5f), 2.5f, 0.8f));
    }
    SvgPaint box = SvgPaint::Fill(svg.LinearGradient(
        {24, 0}, {104, 0}, {{0, red.Lighter(0.12f)}, {0.6f, red}, {1, red.Darker(0.25f)}}));
    box.stroke = red.Darker(0.4f).Hex();
    box.strokeWidth = 2;
    svg.Rect(24, 62, 80, 50, 5, box);
    SvgPaint lid = SvgPaint::Fill(
        svg.LinearGradient({0, 44}, {0, 64}, {{0, red.Lighter(0.3f)}, {1, red.Lighter(0.05f)}}));
    lid.stroke = red.Darker(0.4f).Hex();
    lid.strokeWidth = 2;
    svg.Rect(18, 46, 92, 18, 5, lid);
    svg.Rect(24, 64, 80, 5, 0, SvgPaint::Fill(kBlack, 0.15f));
    SvgPaint ribbon = SvgPaint::Fill(
        svg.LinearGradient({56, 0}, {72, 0}, {{0, gold.Lighter(0.25f)}, {1, gold.Darker(0.15f)}}));
    ribbon.stroke = gold.Darker(0.4f).Hex();
    ribbon.strokeWidth = 1.5f;
    svg.Rect(56, 46, 16, 66, 0, ribbon);
    svg.Circle({64, 46}, 7, SvgPaint::Fill(gold.Darker(0.1f)));
    svg.Circle({62, 44}, 3, SvgPaint::Fill(kWhite, 0.5f));
    Sparkle(svg, {100, 28}, 9, kWhite);
    Sparkle(svg, {22, 36}, 6, kWhite, 0.9f);
    return MakeSprite("picture:gift", {128, 128}, svg);
}

} // namespace content
