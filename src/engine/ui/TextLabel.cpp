#include "engine/ui/TextLabel.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextMeasurer.h"
#include "engine/ui/FadeGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

float TextLabel::ShownFontSize() const { return std::max(fontSize, GetScene().minTextSize); }

bool TextLabel::ShapeChanged() const {
    const Shape& p = parsedShape_;
    return !hasParsed_ || p.text != text || p.fontSize != fontSize ||
           p.minSize != GetScene().minTextSize || p.bold != bold || p.italic != italic ||
           p.richText != richText || p.wordWrap != wordWrap ||
           p.horizontal != horizontalAlignment || p.vertical != verticalAlignment ||
           !(p.color == color);
}

const RichText& TextLabel::Parsed() const {
    if (ShapeChanged()) {
        TextStyle base;
        base.size = fontSize;
        base.bold = bold;
        base.italic = italic;
        base.color = color;
        const float minSize = GetScene().minTextSize;
        parsed_ = RichText::Parse(text, base, richText, minSize);
        parsedShape_ = {text,
                        fontSize,
                        minSize,
                        bold,
                        italic,
                        richText,
                        wordWrap,
                        horizontalAlignment,
                        verticalAlignment,
                        color};
        hasParsed_ = true;
        hasLayout_ = false;
        preferredWidth_ = -1;
        hasPreferredSize_ = false;
    }
    return parsed_;
}

const TextLayout& TextLabel::Layout() const {
    const RichText& rich = Parsed();
    Rect area = Object().LocalRect();
    area.x -= scrollX;
    if (!hasLayout_ || !(area == layoutArea_)) {
        layout_ = TextLayout::Build(rich, GetScene().Text(),
                                    {area, horizontalAlignment, verticalAlignment, wordWrap});
        layoutArea_ = area;
        hasLayout_ = true;
    }
    return layout_;
}

Vector2 TextLabel::PreferredSize() const {
    const RichText& rich = Parsed();
    if (!hasPreferredSize_) {
        const Rect unbounded{0, 0, std::numeric_limits<float>::max(), 0};
        preferredSize_ =
            TextLayout::Build(rich, GetScene().Text(),
                              {unbounded, horizontalAlignment, VerticalAlignment::Top, false})
                .Size();
        hasPreferredSize_ = true;
    }
    return preferredSize_;
}

float TextLabel::PreferredHeight(float width) const {
    const RichText& rich = Parsed();
    if (width != preferredWidth_) {
        preferredHeight_ =
            TextLayout::Build(
                rich, GetScene().Text(),
                {{0, 0, width, 0}, horizontalAlignment, VerticalAlignment::Top, wordWrap})
                .Size()
                .y;
        preferredWidth_ = width;
    }
    return preferredHeight_;
}

void TextLabel::CollectDraw(DrawList& list, const std::optional<Rect>& clip) const {
    const TextLayout& layout = Layout();
    if (layout.Runs().empty()) return;
    const SceneObject& o = Object();
    const float alpha = FadeGroup::AlphaAt(o);
    const float scale = std::abs(o.WorldScale().y);
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.rect = o.WorldRect();
    item.clip = clip;
    item.runs.reserve(layout.Runs().size());
    for (const TextRun& local : layout.Runs()) {
        TextRun run = local;
        run.origin = o.TransformPoint(Vector3(local.origin)).XY();
        run.size = local.size * scale;
        run.color.a *= alpha;
        item.runs.push_back(std::move(run));
    }
    list.items.push_back(std::move(item));
}

} // namespace engine
