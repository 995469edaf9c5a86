#include "content/art/ItemPictures.h"
#include "engine/ui/Image.h"
#include "game/lists/GameFixture.h"
#include "scene/Style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

// Every text must read against what lies behind it: 4.5 : 1 for body text, 3 : 1 for large
// text (24 canvas units, or 18.7 bold: 18 pt and 14 pt at 4/3 units a point).
namespace {

struct Rgb {
    float r, g, b;
};

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float RelativeLuminance(Rgb c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
float Contrast(Rgb a, Rgb b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05f) / (lb + 0.05f);
}
// `top` drawn at its alpha over an opaque `under`, as the renderer blends.
Rgb Over(engine::Color top, Rgb under) {
    return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
            top.b * top.a + under.b * (1 - top.a)};
}
Rgb Opaque(engine::Color c) { return {c.r, c.g, c.b}; }
std::string Hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", int(std::lround(c.r * 255)),
                  int(std::lround(c.g * 255)), int(std::lround(c.b * 255)));
    return text;
}

bool IsLarge(float size, bool bold) { return size >= 24 || (bold && size >= 18.66f); }

class TextContrastTest : public fixtures::GameFixture {
protected:
    // A plain fill drawn under a label: a sprite's colours are its picture's, and a picture
    // slot (keeping its sprite's aspect) waits for its sprite.
    static const engine::Image* Fill(const engine::SceneObject& object) {
        const auto* image = object.GetComponent<engine::Image>();
        return image && !image->sprite && !image->preserveAspect && image->color.a > 0 ? image
                                                                                       : nullptr;
    }
    static bool Covers(const engine::SceneObject& object, engine::Vector2 point) {
        const engine::Rect box = object.WorldRect();
        return box.width > 0 && box.height > 0 && box.Contains(point);
    }

    // What lies behind a label: from the screen's background down its ancestors, each fill
    // of an ancestor, and of an earlier sibling on the way that covers the label, blended on.
    static Rgb Ground(const engine::SceneObject& label) {
        std::vector<const engine::SceneObject*> chain;
        for (const engine::SceneObject* o = &label; o; o = o->Parent())
            chain.insert(chain.begin(), o);
        const engine::Vector2 centre = label.WorldRect().Center();
        Rgb ground = Opaque(scene::style::kBackground);
        for (size_t i = 0; i < chain.size(); ++i) {
            if (i > 0)
                for (const engine::SceneObject* sibling : chain[i - 1]->Children()) {
                    if (sibling == chain[i]) break;
                    const engine::Image* fill = Fill(*sibling);
                    if (fill && sibling->ActiveSelf() && Covers(*sibling, centre))
                        ground = Over(fill->color, ground);
                }
            if (const engine::Image* fill = Fill(*chain[i])) ground = Over(fill->color, ground);
        }
        return ground;
    }
};

TEST_F(TextContrastTest, EveryAuthoredLabelReadsAgainstWhatLiesBehindIt) {
    std::vector<std::string> below;
    int checked = 0;
    session->GetScene().ForEachObject(
        [&](const engine::SceneObject& object) {
            const auto* label = object.GetComponent<engine::TextLabel>();
            if (!label || label->color.a == 0) return;
            const Rgb ground = Ground(object);
            const Rgb ink = Over(label->color, ground);
            const float need = IsLarge(label->fontSize, label->bold) ? 3.0f : 4.5f;
            const float ratio = Contrast(ink, ground);
            ++checked;
            if (ratio < need)
                below.push_back(object.Path() + ": " + Hex(ink) + " on " + Hex(ground) + " is " +
                                std::to_string(ratio) + " : 1, needs " + std::to_string(need));
        },
        false);
    EXPECT_GT(checked, 50) << "the walk found the scene's labels";
    EXPECT_EQ(below, std::vector<std::string>{});
}

TEST(ElementTileContrastTest, TheSymbolAndAtomicNumberReadOnEveryFamilysTile) {
    for (const std::string& family : content::ElementFamilies()) {
        const content::ElementTileGrounds grounds = content::ElementTileTextGrounds(family);
        const Rgb white{1, 1, 1};
        // The symbol is large and bold; the atomic number is small.
        EXPECT_GE(Contrast(white, {grounds.symbol.r, grounds.symbol.g, grounds.symbol.b}), 3.0f)
            << family << " symbol on " << grounds.symbol.Hex();
        EXPECT_GE(Contrast(white, {grounds.number.r, grounds.number.g, grounds.number.b}), 4.5f)
            << family << " atomic number on " << grounds.number.Hex();
    }
}

} // namespace
