#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace engine {

// Text drawn inside its rectangle, with the rich-text subset of RichText (unless `richText`
// is off), word-wrapped to the rectangle's width and aligned in it. It measures through the
// scene's TextMeasurer and lays out again only when something that shapes it changes.
class TextLabel : public Graphic {
public:
    std::string text;
    float fontSize = 24;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool wordWrap = true;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    // Shifts the text left by this many units inside its rectangle (a text field keeps its
    // caret in view with it).
    float scrollX = 0;

    // The size drawn: `fontSize`, raised to the scene's smallest text size.
    float ShownFontSize() const;

    // The text laid out in the object's own space, for the current rectangle.
    const TextLayout& Layout() const;
    const RichText& Parsed() const;
    // The size the text needs without wrapping.
    Vector2 PreferredSize() const;
    // The height the text needs when wrapped to `width`.
    float PreferredHeight(float width) const;

    void CollectDraw(DrawList& list, const std::optional<Rect>& clip) const override;

private:
    struct Shape {
        std::string text;
        float fontSize = 0;
        float minSize = 0;
        bool bold = false, italic = false, richText = false, wordWrap = false;
        HorizontalAlignment horizontal = HorizontalAlignment::Left;
        VerticalAlignment vertical = VerticalAlignment::Top;
        Color color;
    };
    bool ShapeChanged() const;

    mutable Shape parsedShape_;
    mutable RichText parsed_;
    mutable bool hasParsed_ = false;
    mutable Rect layoutArea_;
    mutable TextLayout layout_;
    mutable bool hasLayout_ = false;
    mutable float preferredWidth_ = -1; // the width the cached preferred height is for
    mutable float preferredHeight_ = 0;
    // Laid out once per shape: a caption that sizes its box asks for it at every layout.
    mutable bool hasPreferredSize_ = false;
    mutable Vector2 preferredSize_;
};

} // namespace engine
