#include "game/search/namefilter.h"

#include "engine/text/utf8.h"

#include <algorithm>
#include <unordered_set>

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

std::string SearchFormula(const Item& item) {
    std::string formula = item.exceptionFormula + item.formula;
    if (!item.waterInFormula.empty())
        formula += "\u00b7" + item.waterQuantity + item.waterInFormula;
    return formula;
}

bool FormulaContains(std::string_view formula, std::string_view text) {
    if (text.empty()) return false;
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    const bool asWritten = std::any_of(text.begin(), text.end(), isUpper);
    const auto same = [&](char a, char b) {
        return asWritten ? a == b : (isUpper(a) ? a + 32 : a) == (isUpper(b) ? b + 32 : b);
    };
    for (size_t start = 0; start + text.size() <= formula.size(); ++start) {
        if (!isUpper(formula[start])) continue; // a symbol starts with its capital
        size_t i = 0;
        while (i < text.size() && same(formula[start + i], text[i]))
            ++i;
        const size_t end = start + text.size();
        // A symbol's small letters belong to it: the match may not stop inside one.
        if (i == text.size() && (end == formula.size() || !isLower(formula[end]))) return true;
    }
    return false;
}

void FilterByNameOrFormula(const std::vector<const Item*>& all, std::string_view text,
                           std::vector<const Item*>& result,
                           const std::vector<MineralGroup>* groups) {
    FilterByName(all, text, result);
    if (groups) AddGroupMembers(all, *groups, text, result);
    const size_t found = result.size();
    for (const Item* item : all) {
        if (!item || !FormulaContains(SearchFormula(*item), text)) continue;
        if (std::find(result.begin(), result.begin() + static_cast<long>(found), item) ==
            result.begin() + static_cast<long>(found))
            result.push_back(item);
    }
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

void AddGroupMembers(const std::vector<const Item*>& all, const std::vector<MineralGroup>& groups,
                     std::string_view text, std::vector<const Item*>& result) {
    if (text.empty()) return;
    const std::u32string needle = FoldCase(text);
    std::unordered_set<const Item*> members;
    for (const MineralGroup& group : groups)
        if (FoldCase(group.name).find(needle) != std::u32string::npos)
            members.insert(group.members.begin(), group.members.end());
    if (members.empty()) return;
    const std::unordered_set<const Item*> found(result.begin(), result.end());
    for (const Item* item : all)
        if (members.contains(item) && !found.contains(item)) result.push_back(item);
}

} // namespace game
