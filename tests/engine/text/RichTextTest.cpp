#include "engine/text/RichText.h"
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::RichText;
using engine::TextStyle;

TextStyle Base() {
    TextStyle base;
    base.size = 24;
    return base;
}

// Runs as "text{attributes}" joined by '|'; only what differs from the base is listed.
std::string Describe(const RichText& text) {
    std::ostringstream out;
    bool firstRun = true;
    for (const auto& run : text.Runs()) {
        if (!firstRun) out << '|';
        firstRun = false;
        out << run.text;
        std::vector<std::string> attributes;
        const TextStyle& s = run.style;
        if (s.bold) attributes.push_back("b");
        if (s.italic) attributes.push_back("i");
        auto number = [](const char* name, float value) {
            std::ostringstream n;
            n << name << '=' << value;
            return n.str();
        };
        if (s.size != 24) attributes.push_back(number("size", s.size));
        if (s.baselineShift != 0) attributes.push_back(number("shift", s.baselineShift));
        if (!(s.color == engine::Color{})) {
            char hex[8];
            std::snprintf(
                hex, sizeof hex, "#%02x%02x%02x", static_cast<int>(s.color.r * 255 + 0.5f),
                static_cast<int>(s.color.g * 255 + 0.5f), static_cast<int>(s.color.b * 255 + 0.5f));
            attributes.push_back(hex);
        }
        if (!attributes.empty()) {
            out << '{';
            for (size_t i = 0; i < attributes.size(); ++i)
                out << (i ? "," : "") << attributes[i];
            out << '}';
        }
    }
    return out.str();
}

struct ParseCase {
    const char* source;
    const char* runs;
};

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesStyledRuns) {
    EXPECT_EQ(Describe(RichText::Parse(GetParam().source, Base())), GetParam().runs)
        << "source: " << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    testing::Values(
        ParseCase{"plain text", "plain text"},
        // Formulas: smaller, below or above the baseline by a share of the parent's size.
        ParseCase{"CaCO<sub>3</sub>", "CaCO|3{size=16.8,shift=-4.8}"},
        ParseCase{"g/cm<sup>3</sup>", "g/cm|3{size=16.8,shift=8.4}"},
        ParseCase{"Al<sub>2</sub>O<sub>3</sub>",
                  "Al|2{size=16.8,shift=-4.8}|O|3{size=16.8,shift=-4.8}"},
        ParseCase{"x<sub>a<sub>b</sub>c</sub>",
                  "x|a{size=16.8,shift=-4.8}|b{size=11.76,shift=-8.16}|c{size=16.8,shift=-4.8}"},
        // Nesting, and closing out of order without disturbing the other tag.
        ParseCase{"<b>a<i>b</i></b>c", "a{b}|b{b,i}|c"},
        ParseCase{"<b>a<i>b</b>c</i>d", "a{b}|b{b,i}|c{i}|d"},
        ParseCase{"<size=30>big</size> <sub>s</sub>", "big{size=30}| |s{size=16.8,shift=-4.8}"},
        ParseCase{"<size=40><sub>x</sub></size>", "x{size=28,shift=-8}"},
        ParseCase{"<size=12.5>x", "x{size=12.5}"},
        ParseCase{"<color=#ff0000>red</color>!", "red{#ff0000}|!"},
        // Unknown, malformed or unmatched tags show as written.
        ParseCase{"a<u>b</u>", "a<u>b</u>"}, ParseCase{"<B>x</B>", "<B>x</B>"},
        ParseCase{"<color=red>x</color>", "<color=red>x</color>"},
        ParseCase{"<color=#12345>x", "<color=#12345>x"},
        ParseCase{"<size=0>x<size=-3>y<size=a>", "<size=0>x<size=-3>y<size=a>"},
        ParseCase{"<b=1>x<sub=2>", "<b=1>x<sub=2>"}, ParseCase{"</b>x", "</b>x"},
        ParseCase{"<b></i>", "</i>{b}"}, ParseCase{"a < b and c > d", "a < b and c > d"},
        ParseCase{"x<b", "x<b"}, ParseCase{"<<b>y</b>", "<|y{b}"}, ParseCase{"<>", "<>"},
        // Line breaks stay; carriage returns go.
        ParseCase{"12 / 150\nDiscovered Mineral", "12 / 150\nDiscovered Mineral"},
        ParseCase{"a\r\nb", "a\nb"}));

// Large text: nothing under the floor, <size=n> included; scripts keep their scale of the
// text they belong to, so a formula reads as one.
TEST(RichText, AFloorRaisesEverySizeAndScalesScriptsWithTheirText) {
    constexpr float kFloor = 30;
    const ParseCase cases[] = {
        {"plain", "plain{size=30}"},
        {"<size=12>a</size>b", "ab{size=30}"},
        {"<size=40>big</size>", "big{size=40}"},
        {"CaCO<sub>3</sub>", "CaCO{size=30}|3{size=21,shift=-6}"},
        {"<sub><size=8>x</size></sub>", "x{size=21,shift=-6}"},
        {"<size=8><sup>x</sup></size>", "x{size=21,shift=10.5}"},
    };
    for (const ParseCase& c : cases) {
        const RichText text = RichText::Parse(c.source, Base(), true, kFloor);
        EXPECT_EQ(Describe(text), c.runs) << "source: " << c.source;
        for (const auto& run : text.Runs())
            EXPECT_GE(run.style.lineSize, kFloor) << c.source << ": " << run.text;
    }
    EXPECT_EQ(Describe(RichText::Parse("<size=12>a", Base())), "a{size=12}") << "no floor";
}

TEST(RichText, EveryShownCharacterKnowsItsSourceIndex) {
    const RichText text = RichText::Parse("H<sub>2</sub>O é", Base());
    std::vector<int> sources;
    for (const auto& run : text.Runs())
        sources.insert(sources.end(), run.sources.begin(), run.sources.end());
    EXPECT_EQ(sources, (std::vector<int>{0, 6, 13, 14, 15})) << "é is two bytes from 15";
    EXPECT_EQ(text.CharacterCount(), 5);
    EXPECT_EQ(text.PlainText(), "H2O é");
}

TEST(RichText, WithoutMarkupTagsAreText) {
    const RichText text = RichText::Parse("<b>x</b>", Base(), false);
    EXPECT_EQ(Describe(text), "<b>x</b>");
    EXPECT_EQ(text.CharacterCount(), 8);
}

TEST(RichText, InvalidUtf8ShowsAsReplacementCharacters) {
    const RichText text = RichText::Parse("a\xff"
                                          "b\xe2\x82",
                                          Base());
    EXPECT_EQ(text.PlainText(), "a\xEF\xBF\xBD"
                                "b\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(text.Runs().front().sources, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(RichText, ColourTagsKeepTheBaseAlpha) {
    TextStyle base = Base();
    base.color = {1, 1, 1, 0.5f};
    const RichText text = RichText::Parse("<color=#00ff00>g", base);
    EXPECT_EQ(text.Runs().front().style.color, (engine::Color{0, 1, 0, 0.5f}));
}

TEST(Utf8, BoundariesAndCounts) {
    const std::string text = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"; // a é € 😀
    EXPECT_EQ(engine::CodePointCount(text), 4);
    EXPECT_EQ(engine::PreviousCodePointStart(text, text.size()), 6u);
    EXPECT_EQ(engine::PreviousCodePointStart(text, 6), 3u);
    EXPECT_EQ(engine::PreviousCodePointStart(text, 3), 1u);
    EXPECT_EQ(engine::CodePointBoundary(text, 2), 1u);
    EXPECT_EQ(engine::CodePointBoundary(text, 5), 3u);
    EXPECT_EQ(engine::CodePointBoundary(text, 8), 6u);
    EXPECT_EQ(engine::Utf8SequenceAt("\xc0\xaf", 0), 0) << "overlong";
    EXPECT_EQ(engine::Utf8SequenceAt("\xed\xa0\x80", 0), 0) << "surrogate";
    EXPECT_EQ(engine::SanitizeUtf8("ok\x80"), "ok\xEF\xBF\xBD");
}

} // namespace
