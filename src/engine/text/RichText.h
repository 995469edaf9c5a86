#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The look of a stretch of text. `lineSize` is the size that sets the height of the line the
// text stands on: sub- and superscripts keep their parent's, so a formula does not open up
// its line.
struct TextStyle {
    float size = 24;
    bool bold = false;
    bool italic = false;
    Color color;
    float baselineShift = 0; // world units above the baseline; negative lies below
    float lineSize = 24;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One stretch of text in one style. `sources` holds, for each code point of `text`, the byte
// index in the source text of the character it came from.
struct StyledRun {
    std::string text;
    TextStyle style;
    std::vector<int> sources;
};

// Text with its markup parsed into styled runs: <b>, <i>, <sub>, <sup>, <color=#rrggbb> and
// <size=n>, each closed by its </name>, nesting freely. A tag that is unknown, malformed or
// closes nothing is shown as written. Line breaks stay in the text as '\n'; carriage returns
// are dropped and invalid UTF-8 shows as U+FFFD.
class RichText {
public:
    // Sub- and superscripts are this much smaller than their parent and shifted by these
    // fractions of the parent's size.
    static constexpr float kScriptScale = 0.7f;
    static constexpr float kSubscriptShift = -0.2f;
    static constexpr float kSuperscriptShift = 0.35f;

    RichText() = default;
    // Without `markup` every character is shown as written. No text is set under `minSize`
    // (large text), the base and <size=n> alike; sub- and superscripts stay their scale of the
    // text they belong to, so a formula still reads as one.
    static RichText Parse(std::string_view source, const TextStyle& base, bool markup = true,
                          float minSize = 0);

    const std::vector<StyledRun>& Runs() const { return runs_; }
    const TextStyle& BaseStyle() const { return base_; }
    // The shown characters without their styles.
    std::string PlainText() const;
    // Shown code points, line breaks included.
    int CharacterCount() const { return characterCount_; }

private:
    void Append(std::string_view character, int source, const TextStyle& style);

    std::vector<StyledRun> runs_;
    TextStyle base_;
    int characterCount_ = 0;
};

} // namespace engine
