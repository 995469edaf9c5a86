#include "engine/text/RichText.h"

#include "engine/text/utf8.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Sub, Sup, Color, Size };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color color;
    float size = 0;
};

std::optional<TagKind> KindNamed(std::string_view name) {
    if (name == "b") return TagKind::Bold;
    if (name == "i") return TagKind::Italic;
    if (name == "sub") return TagKind::Sub;
    if (name == "sup") return TagKind::Sup;
    if (name == "color") return TagKind::Color;
    if (name == "size") return TagKind::Size;
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const int digit = HexDigit(value[i]);
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<unsigned>(digit);
    }
    return Color::FromHex(rgb);
}

// A plain decimal number above zero: digits with at most one point.
std::optional<float> ParseSize(std::string_view value) {
    if (value.empty()) return std::nullopt;
    double number = 0, scale = 0;
    bool digits = false;
    for (char c : value) {
        if (c == '.') {
            if (scale != 0) return std::nullopt;
            scale = 1;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0) {
                number = number * 10 + (c - '0');
            } else {
                scale /= 10;
                number += (c - '0') * scale;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digits || !(number > 0) || !std::isfinite(number)) return std::nullopt;
    return static_cast<float>(number);
}

// The text between '<' and '>'; nothing when it is not a tag this subset knows.
std::optional<Tag> ParseTag(std::string_view inner) {
    Tag tag;
    if (!inner.empty() && inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    const size_t equals = inner.find('=');
    const std::string_view name = inner.substr(0, equals);
    const auto kind = KindNamed(name);
    if (!kind) return std::nullopt;
    tag.kind = *kind;
    const bool takesValue = tag.kind == TagKind::Color || tag.kind == TagKind::Size;
    if (tag.closing || !takesValue) {
        if (equals != std::string_view::npos) return std::nullopt;
        return tag;
    }
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view value = inner.substr(equals + 1);
    if (tag.kind == TagKind::Color) {
        const auto color = ParseColor(value);
        if (!color) return std::nullopt;
        tag.color = *color;
    } else {
        const auto size = ParseSize(value);
        if (!size) return std::nullopt;
        tag.size = *size;
    }
    return tag;
}

// Replays the open tags over the base style, so a tag may close out of order without
// disturbing the others. A size is raised to `minSize`, scaled as the scripts around it.
TextStyle StyleOf(const TextStyle& base, const std::vector<Tag>& open, float minSize) {
    TextStyle style = base;
    int scripts = 0;
    float floor = minSize;
    for (const Tag& tag : open) {
        switch (tag.kind) {
        case TagKind::Bold: style.bold = true; break;
        case TagKind::Italic: style.italic = true; break;
        case TagKind::Color:
            style.color = {tag.color.r, tag.color.g, tag.color.b, base.color.a};
            break;
        case TagKind::Size:
            style.size = std::max(tag.size, floor);
            if (scripts == 0) style.lineSize = style.size;
            break;
        case TagKind::Sub:
        case TagKind::Sup:
            style.baselineShift += (tag.kind == TagKind::Sub ? RichText::kSubscriptShift
                                                             : RichText::kSuperscriptShift) *
                                   style.size;
            style.size *= RichText::kScriptScale;
            floor *= RichText::kScriptScale;
            ++scripts;
            break;
        }
    }
    return style;
}

} // namespace

RichText RichText::Parse(std::string_view source, const TextStyle& base, bool markup,
                         float minSize) {
    RichText parsed;
    parsed.base_ = base;
    parsed.base_.size = std::max(base.size, minSize);
    parsed.base_.lineSize = parsed.base_.size;
    std::vector<Tag> open;
    TextStyle style = parsed.base_;
    size_t i = 0;
    while (i < source.size()) {
        const char c = source[i];
        if (markup && c == '<') {
            const size_t close = source.find('>', i + 1);
            const size_t nextOpen = source.find('<', i + 1);
            if (close != std::string_view::npos && nextOpen > close) {
                if (const auto tag = ParseTag(source.substr(i + 1, close - i - 1))) {
                    bool applied = true;
                    if (!tag->closing) {
                        open.push_back(*tag);
                    } else {
                        applied = false;
                        for (size_t k = open.size(); k-- > 0;)
                            if (open[k].kind == tag->kind) {
                                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                                applied = true;
                                break;
                            }
                    }
                    if (applied) {
                        style = StyleOf(parsed.base_, open, minSize);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        if (c == '\r') {
            ++i;
            continue;
        }
        const int length = Utf8SequenceAt(source, i);
        if (length == 0) {
            parsed.Append(kReplacementCharacter, static_cast<int>(i), style);
            ++i;
            continue;
        }
        parsed.Append(source.substr(i, static_cast<size_t>(length)), static_cast<int>(i), style);
        i += static_cast<size_t>(length);
    }
    return parsed;
}

void RichText::Append(std::string_view character, int source, const TextStyle& style) {
    if (runs_.empty() || !(runs_.back().style == style)) runs_.push_back({"", style, {}});
    runs_.back().text.append(character);
    runs_.back().sources.push_back(source);
    ++characterCount_;
}

std::string RichText::PlainText() const {
    std::string plain;
    for (const StyledRun& run : runs_)
        plain += run.text;
    return plain;
}

} // namespace engine
