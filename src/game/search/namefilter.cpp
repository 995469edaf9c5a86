#include "game/search/namefilter.h"

#include "engine/text/utf8.h"

#include <algorithm>

namespace game {

namespace {

char32_t Fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32; // Latin-1 capitals, not ×
    if (c >= 0x100 && c <= 0x17F) {                         // Latin Extended-A, in pairs
        if (c == 0x130) return U'i';                        // İ
        if (c == 0x178) return 0xFF;                        // Ÿ
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0 && c != 0x138 && c != 0x149) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32; // Greek capitals
    if (c >= 0x400 && c <= 0x40F) return c + 80;               // Cyrillic Ѐ-Џ
    if (c >= 0x410 && c <= 0x42F) return c + 32;               // Cyrillic А-Я
    return c;
}

} // namespace

std::u32string FoldCase(std::string_view text) {
    std::u32string folded;
    folded.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        folded.push_back(Fold(engine::DecodeUtf8(text, i)));
    return folded;
}

bool ContainsIgnoringCase(std::string_view name, std::string_view text) {
    if (text.empty()) return true;
    return FoldCase(name).find(FoldCase(text)) != std::u32string::npos;
}

void FilterByName(const std::vector<const Item*>& all, std::string_view text,
                  std::vector<const Item*>& result) {
    result.clear();
    const std::u32string needle = FoldCase(text);
    for (const Item* item : all) {
        if (item && FoldCase(item->name).find(needle) != std::u32string::npos)
            result.push_back(item);
    }
}

} // namespace game
