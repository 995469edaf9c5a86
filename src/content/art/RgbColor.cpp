#include "content/art/RgbColor.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

} // namespace

std::optional<RgbColor> RgbColor::Parse(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
    }
    if (text.size() == 3) {
        // #abc is #aabbcc
        const unsigned r = (value >> 8) & 0xf, g = (value >> 4) & 0xf, b = value & 0xf;
        value = (r * 17) << 16 | (g * 17) << 8 | (b * 17);
    }
    return FromHex(value);
}

RgbColor RgbColor::FromHex(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f};
}

RgbColor RgbColor::Mix(RgbColor other, float amount) const {
    const float t = Clamp01(amount);
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
}

std::string RgbColor::Hex() const {
    std::string text = "#";
    for (const float channel : {r, g, b}) {
        const auto byte = static_cast<unsigned>(std::lround(Clamp01(channel) * 255));
        text += "0123456789abcdef"[byte >> 4];
        text += "0123456789abcdef"[byte & 15];
    }
    return text;
}

} // namespace content
