#include "content/art/TutorialPictures.h"

#include "content/art/ItemPictures.h"
#include "content/art/StrokeFont.h"
#include "content/art/SvgWriter.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

namespace {

using engine::Vector2;

constexpr float kPi = 3.14159265f;
constexpr float kTile = 64; // an item on the work area, as big as it reads at a glance

// Draws the little scenes: every shape in the palette's colours.
class Sketch {
public:
    explicit Sketch(const TutorialPalette& palette)
        : p_(palette), svg_(kTutorialPictureWidth, kTutorialPictureHeight) {}

    SvgWriter& Svg() { return svg_; }

    void WorkArea(float x, float width) {
        svg_.Rect(x, 8, width, kTutorialPictureHeight - 16, 18, SvgPaint::Fill(p_.workArea));
    }

    // A list column with `cells` rows from `top`; returns the centre of each row's tile.
    std::vector<Vector2> Column(float x, float width, float top, int cells,
                                const std::vector<const char*>& symbols) {
        svg_.Rect(x, 8, width, kTutorialPictureHeight - 16, 16, SvgPaint::Fill(p_.panel));
        std::vector<Vector2> centres;
        for (int i = 0; i < cells; ++i) {
            const float y = top + static_cast<float>(i) * 74;
            svg_.Rect(x + 8, y, width - 16, 64, 12, SvgPaint::Fill(p_.cell));
            const Vector2 centre{x + width / 2, y + 32};
            if (static_cast<size_t>(i) < symbols.size())
                Tile(centre, 44, TileColor(symbols[static_cast<size_t>(i)]),
                     symbols[static_cast<size_t>(i)]);
            centres.push_back(centre);
        }
        return centres;
    }

    // An element tile: a rounded square in a family colour with its symbol.
    void Tile(Vector2 centre, float size, RgbColor color, const char* symbol, float opacity = 1) {
        const float half = size / 2;
        svg_.Rect(centre.x - half + 2, centre.y - half + 4, size, size, size * 0.2f,
                  SvgPaint::Fill(RgbColor{}, 0.25f * opacity));
        SvgPaint body = SvgPaint::Fill(svg_.LinearGradient(
            {0, centre.y - half}, {0, centre.y + half}, {{0, color.Lighter(0.2f)}, {1, color}}));
        body.stroke = color.Darker(0.3f).Hex();
        body.strokeWidth = 2;
        body.opacity = opacity;
        svg_.Rect(centre.x - half, centre.y - half, size, size, size * 0.2f, body);
        SvgPaint ink;
        ink.stroke = p_.text.Hex();
        ink.strokeOpacity = opacity;
        StrokeFont::DrawCentred(svg_, symbol, centre, size * 0.36f, 0.14f, ink);
    }

    // The colour the game gives the element of that symbol: its chemical family's.
    static RgbColor TileColor(std::string_view symbol) {
        static constexpr std::pair<std::string_view, const char*> kFamilies[] = {
            {"O", "nonmetal"},
            {"Si", "metalloid"},
            {"Fe", "transition-metal"},
            {"Ca", "alkaline-earth-metal"},
        };
        for (const auto& [shown, family] : kFamilies)
            if (shown == symbol) return ElementFamilyColor(family);
        return ElementFamilyColor("");
    }

    // A hexagonal prism, lit from the upper left.
    void Crystal(Vector2 c, float size, RgbColor color) {
        const float w = size * 0.42f, h = size * 0.5f, cap = size * 0.16f;
        svg_.Ellipse({c.x, c.y + h + 4}, w * 1.1f, 5, 0, SvgPaint::Fill(RgbColor{}, 0.25f));
        svg_.Polygon({{c.x - w, c.y - h + cap},
                      {c.x, c.y - h + 2 * cap},
                      {c.x, c.y + h},
                      {c.x - w, c.y + h - cap}},
                     SvgPaint::Fill(color.Lighter(0.15f)));
        svg_.Polygon({{c.x, c.y - h + 2 * cap},
                      {c.x + w, c.y - h + cap},
                      {c.x + w, c.y + h - cap},
                      {c.x, c.y + h}},
                     SvgPaint::Fill(color.Darker(0.2f)));
        svg_.Polygon({{c.x - w, c.y - h + cap},
                      {c.x, c.y - h},
                      {c.x + w, c.y - h + cap},
                      {c.x, c.y - h + 2 * cap}},
                     SvgPaint::Fill(color.Lighter(0.45f)));
        svg_.Polyline({{c.x - w * 0.55f, c.y - h + cap * 1.6f}, {c.x - w * 0.55f, c.y + h * 0.6f}},
                      SvgPaint::Stroke(RgbColor{1, 1, 1}, 3, 0.35f));
    }

    // A four-pointed sparkle.
    void Sparkle(Vector2 at, float r) {
        std::vector<Vector2> star;
        for (int k = 0; k < 8; ++k) {
            const float a = -kPi / 2 + static_cast<float>(k) * kPi / 4;
            const float d = k % 2 ? r * 0.25f : r;
            star.push_back(at + Vector2{std::cos(a), std::sin(a)} * d);
        }
        svg_.Polygon(star, SvgPaint::Fill(p_.highlight));
    }

    // A fingertip pressing at `tip`, the hand coming from below right, with the press's ring.
    void Finger(Vector2 tip, int rings = 1) {
        for (int k = 0; k < rings; ++k)
            svg_.Circle(tip, 20 + 10.0f * static_cast<float>(k),
                        SvgPaint::Stroke(p_.accent, 3, 0.9f - 0.35f * static_cast<float>(k)));
        const std::string at = SvgWriter::Number(tip.x) + " " + SvgWriter::Number(tip.y);
        const std::string rotate = "rotate(-28 " + at + ")";
        const auto x = [&](float dx) { return SvgWriter::Number(tip.x + dx); };
        const auto y = [&](float dy) { return SvgWriter::Number(tip.y + dy); };
        const std::string finger = "M" + x(-15) + " " + y(14) + "A15 15 0 0 1 " + x(15) + " " +
                                   y(14) + "V" + y(96) + "H" + x(-15) + "Z";
        SvgPaint skin = SvgPaint::Fill(p_.text);
        skin.stroke = p_.workArea.Darker(0.3f).Hex();
        skin.strokeWidth = 2.5f;
        svg_.Path(finger, skin, rotate);
        const std::string nail = "M" + x(-8) + " " + y(14) + "A8 8 0 0 1 " + x(8) + " " + y(14) +
                                 "V" + y(28) + "H" + x(-8) + "Z";
        svg_.Path(nail, SvgPaint::Fill(p_.mutedText, 0.55f), rotate);
    }

    // Dots along a quadratic curve from `from` over `bend` to `to`, then an arrowhead.
    void Arrow(Vector2 from, Vector2 bend, Vector2 to, RgbColor color) {
        constexpr int kDots = 9;
        for (int k = 0; k < kDots; ++k) {
            const float t = static_cast<float>(k) / kDots;
            svg_.Circle(Quad(from, bend, to, t), 3.5f, SvgPaint::Fill(color, 0.85f));
        }
        const Vector2 dir = Normal(to - Quad(from, bend, to, 0.9f));
        const Vector2 side{-dir.y, dir.x};
        svg_.Polygon({to + dir * 6, to - dir * 12 + side * 9, to - dir * 12 - side * 9},
                     SvgPaint::Fill(color));
    }

    // A straight, solid arrow.
    void BigArrow(Vector2 from, Vector2 to) {
        const Vector2 dir = Normal(to - from);
        const Vector2 side{-dir.y, dir.x};
        const Vector2 neck = to - dir * 18;
        svg_.Polygon({from + side * 6, neck + side * 6, neck + side * 15, to, neck - side * 15,
                      neck - side * 6, from - side * 6},
                     SvgPaint::Fill(p_.accent));
    }

    engine::SpriteRef Finish(TutorialTopic topic) const {
        return std::make_shared<const engine::Sprite>(engine::Sprite{
            "picture:tutorial:" + std::to_string(static_cast<int>(topic)) + ":" + p_.accent.Hex(),
            {kTutorialPictureWidth, kTutorialPictureHeight},
            svg_.Finish()});
    }

    const TutorialPalette& Palette() const { return p_; }

private:
    static Vector2 Quad(Vector2 a, Vector2 b, Vector2 c, float t) {
        const float u = 1 - t;
        return a * (u * u) + b * (2 * u * t) + c * (t * t);
    }
    static Vector2 Normal(Vector2 v) {
        const float length = std::hypot(v.x, v.y);
        return length > 0 ? v * (1 / length) : Vector2{1, 0};
    }

    const TutorialPalette& p_;
    SvgWriter svg_;
};

void DragOut(Sketch& s) {
    s.WorkArea(150, 282);
    const std::vector<Vector2> cells = s.Column(8, 120, 20, 3, {"Si", "O", "Fe"});
    const Vector2 drop{330, 104};
    s.Arrow(cells[1] + Vector2{34, -6}, {230, 40}, drop + Vector2{-44, -6}, s.Palette().accent);
    s.Tile(drop, kTile, s.TileColor("O"), "O");
    s.Finger(drop + Vector2{10, 12});
}

void Merge(Sketch& s) {
    s.WorkArea(8, 424);
    s.Tile({92, 132}, kTile, s.TileColor("O"), "O");
    s.Tile({124, 100}, kTile, s.TileColor("Si"), "Si", 0.92f);
    s.Finger({134, 112});
    s.BigArrow({200, 120}, {262, 120});
    s.Crystal({340, 118}, 120, s.Palette().text.Mix(s.Palette().accent, 0.25f));
    s.Sparkle({392, 56}, 14);
    s.Sparkle({288, 66}, 9);
    s.Sparkle({398, 170}, 8);
}

void Duplicate(Sketch& s) {
    s.WorkArea(8, 424);
    s.Tile({130, 112}, kTile, s.TileColor("Fe"), "Fe");
    s.Finger({138, 120}, 2);
    SvgPaint ink;
    ink.stroke = s.Palette().accent.Hex();
    StrokeFont::DrawCentred(s.Svg(), "x2", {62, 48}, 26, 0.16f, ink);
    s.Arrow({196, 96}, {240, 60}, {282, 92}, s.Palette().accent);
    s.Tile({330, 112}, kTile, s.TileColor("Fe"), "Fe");
    s.Sparkle({372, 68}, 10);
}

void Hold(Sketch& s) {
    s.WorkArea(8, 424);
    const Vector2 stone{128, 110};
    s.Crystal(stone, 96, s.Palette().text.Mix(s.Palette().highlight, 0.35f));
    s.Finger(stone + Vector2{6, 14});
    // Three quarters of a ring: the second filling up.
    const float r = 66;
    std::string arc = "M" + SvgWriter::Point(stone + Vector2{0, -r}) + "A" + SvgWriter::Number(r) +
                      " " + SvgWriter::Number(r) + " 0 1 1 " +
                      SvgWriter::Point(stone + Vector2{-r, 0});
    s.Svg().Circle(stone, r, SvgPaint::Stroke(s.Palette().mutedText, 6, 0.3f));
    s.Svg().Path(arc, SvgPaint::Stroke(s.Palette().highlight, 6));
    s.BigArrow({214, 110}, {268, 110});
    // The page that opens: a card with a picture and lines of text.
    const TutorialPalette& p = s.Palette();
    s.Svg().Rect(290, 30, 120, 164, 12, SvgPaint::Fill(p.panel));
    s.Svg().Rect(306, 44, 88, 60, 8, SvgPaint::Fill(p.cell));
    s.Crystal({350, 74}, 44, p.text.Mix(p.highlight, 0.35f));
    for (int k = 0; k < 4; ++k)
        s.Svg().Rect(306, 116 + 17.0f * static_cast<float>(k), k == 3 ? 52 : 88, 7, 3.5f,
                     SvgPaint::Fill(p.mutedText, 0.7f));
}

void ThrowAway(Sketch& s) {
    s.WorkArea(8, 284);
    s.Column(304, 128, 20, 3, {});
    const TutorialPalette& p = s.Palette();
    s.Tile({96, 124}, kTile, s.TileColor("Si"), "Si", 0.35f);
    s.Arrow({136, 112}, {240, 40}, {338, 92}, p.danger);
    s.Tile({368, 112}, kTile * 0.8f, s.TileColor("Si"), "Si", 0.6f);
    s.Finger({374, 120});
    // A puff where it goes.
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * kPi / 3 + 0.4f;
        s.Svg().Circle(Vector2{368, 112} + Vector2{std::cos(a), std::sin(a)} * 44, 5,
                       SvgPaint::Fill(p.danger, 0.8f));
    }
}

void Scroll(Sketch& s) {
    const TutorialPalette& p = s.Palette();
    s.WorkArea(8, 424);
    s.Column(24, 140, 20, 3, {"C", "Ca", "Cl"});
    s.Finger({98, 120});
    // Up and down: the swipe along the list.
    for (float dir : {-1.0f, 1.0f}) {
        const Vector2 tip{202, 120 + dir * 84};
        s.Svg().Polyline({{202, 120 + dir * 18}, tip}, SvgPaint::Stroke(p.accent, 8));
        s.Svg().Polygon(
            {tip + Vector2{0, dir * 10}, tip + Vector2{-16, -dir * 8}, tip + Vector2{16, -dir * 8}},
            SvgPaint::Fill(p.accent));
    }
    // Sideways, towards the work area: the pull that takes an item out instead.
    s.Arrow({244, 120}, {300, 120}, {356, 120}, p.mutedText);
    s.Tile({396, 120}, 44, s.TileColor("Ca"), "Ca", 0.45f);
}

void Gifts(Sketch& s) {
    const TutorialPalette& p = s.Palette();
    s.WorkArea(8, 424);
    // The bar: half of its eight steps filled.
    for (int k = 0; k < 8; ++k) {
        const float x = 84 + static_cast<float>(k) * 36;
        SvgPaint segment = SvgPaint::Fill(k < 4 ? p.success : p.cell);
        segment.stroke = (k < 4 ? p.success.Darker(0.3f) : p.mutedText).Hex();
        segment.strokeWidth = 2;
        s.Svg().Rect(x, 190, 30, 18, 9, segment);
    }
    // The gift waiting above it.
    const RgbColor box = p.highlight;
    s.Svg().Rect(172, 84, 96, 76, 8, SvgPaint::Fill(box.Darker(0.1f)));
    s.Svg().Rect(164, 66, 112, 26, 8, SvgPaint::Fill(box.Lighter(0.15f)));
    s.Svg().Rect(212, 66, 16, 94, 0, SvgPaint::Fill(p.danger));
    for (float side : {-1.0f, 1.0f})
        s.Svg().Ellipse({220 + side * 20, 56}, 20, 11, side * 25, SvgPaint::Stroke(p.danger, 7));
    s.Sparkle({140, 60}, 14);
    s.Sparkle({304, 50}, 10);
    s.Sparkle({312, 130}, 8);
}

void Hints(Sketch& s) {
    const TutorialPalette& p = s.Palette();
    s.WorkArea(8, 424);
    // The bulb.
    s.Svg().Circle({78, 100}, 38, SvgPaint::Fill(p.highlight));
    s.Svg().Rect(62, 136, 32, 26, 6, SvgPaint::Fill(p.mutedText));
    s.Svg().Rect(68, 164, 20, 8, 4, SvgPaint::Fill(p.mutedText));
    s.Svg().Circle({66, 88}, 10, SvgPaint::Fill(RgbColor{1, 1, 1}, 0.5f));
    // The short video it costs.
    s.Svg().Rect(150, 66, 120, 84, 12, SvgPaint::Fill(p.panel));
    s.Svg().Polygon({{198, 88}, {198, 128}, {230, 108}}, SvgPaint::Fill(p.accent));
    s.BigArrow({284, 108}, {326, 108});
    s.Crystal({378, 108}, 96, p.text.Mix(p.success, 0.35f));
    s.Sparkle({414, 52}, 10);
}

} // namespace

engine::SpriteRef TutorialPicture(TutorialTopic topic, const TutorialPalette& palette) {
    Sketch sketch(palette);
    switch (topic) {
    case TutorialTopic::DragOut: DragOut(sketch); break;
    case TutorialTopic::Merge: Merge(sketch); break;
    case TutorialTopic::Duplicate: Duplicate(sketch); break;
    case TutorialTopic::Hold: Hold(sketch); break;
    case TutorialTopic::ThrowAway: ThrowAway(sketch); break;
    case TutorialTopic::Scroll: Scroll(sketch); break;
    case TutorialTopic::Gifts: Gifts(sketch); break;
    case TutorialTopic::Hints: Hints(sketch); break;
    }
    return sketch.Finish(topic);
}

} // namespace content
