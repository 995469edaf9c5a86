#include "engine/util/Collation.h"

#include "engine/text/utf8.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// Weights of one character at the three levels of the comparison.
struct Weights {
    uint32_t primary;  // which character it is, in the order the player reads
    uint8_t secondary; // its accent, 0 for none
    uint8_t tertiary;  // 0 lowercase or caseless, 1 uppercase
};

enum : uint32_t {
    kSpaceClass = 1u << 24,
    kPunctuationClass = 2u << 24,
    kDigitClass = 3u << 24,
    kLetterClass = 4u << 24,
    kOtherClass = 5u << 24,
};

// The Latin-1 letters with accents, as their base letter and a small accent number, for
// U+00C0 to U+00FF. 0 marks the two signs of that block that are not letters.
struct Accented {
    char base;
    uint8_t accent;
};
constexpr Accented kLatin1[64] = {
    {'a', 2}, {'a', 1}, {'a', 3}, {'a', 5}, {'a', 4}, {'a', 6}, {'a', 9}, {'c', 7}, // C0
    {'e', 2}, {'e', 1}, {'e', 3}, {'e', 4}, {'i', 2}, {'i', 1}, {'i', 3}, {'i', 4}, // C8
    {'d', 8}, {'n', 5}, {'o', 2}, {'o', 1}, {'o', 3}, {'o', 5}, {'o', 4}, {0, 0},   // D0
    {'o', 8}, {'u', 2}, {'u', 1}, {'u', 3}, {'u', 4}, {'y', 1}, {'t', 9}, {'s', 9}, // D8
    {'a', 2}, {'a', 1}, {'a', 3}, {'a', 5}, {'a', 4}, {'a', 6}, {'a', 9}, {'c', 7}, // E0
    {'e', 2}, {'e', 1}, {'e', 3}, {'e', 4}, {'i', 2}, {'i', 1}, {'i', 3}, {'i', 4}, // E8
    {'d', 8}, {'n', 5}, {'o', 2}, {'o', 1}, {'o', 3}, {'o', 5}, {'o', 4}, {0, 0},   // F0
    {'o', 8}, {'u', 2}, {'u', 1}, {'u', 3}, {'u', 4}, {'y', 1}, {'t', 9}, {'y', 4}, // F8
};

Weights WeightsOf(uint32_t cp) {
    if (cp >= 'a' && cp <= 'z') return {kLetterClass + (cp - 'a'), 0, 0};
    if (cp >= 'A' && cp <= 'Z') return {kLetterClass + (cp - 'A'), 0, 1};
    if (cp >= '0' && cp <= '9') return {kDigitClass + (cp - '0'), 0, 0};
    if (cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == 0xA0)
        return {kSpaceClass + cp, 0, 0};
    if (cp < 0x80 || (cp >= 0xA1 && cp < 0xC0)) return {kPunctuationClass + cp, 0, 0};
    if (cp >= 0xC0 && cp <= 0xFF) {
        const Accented a = kLatin1[cp - 0xC0];
        if (a.base == 0) return {kPunctuationClass + cp, 0, 0};
        // Upper case lies in U+00C0 to U+00DE, except the sharp s.
        const uint8_t upper = cp < 0xDF ? 1 : 0;
        return {kLetterClass + static_cast<uint32_t>(a.base - 'a'), a.accent, upper};
    }
    return {kOtherClass + (cp & 0xFFFFFF), 0, 0};
}

std::vector<Weights> Key(std::string_view text) {
    std::vector<Weights> key;
    key.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        key.push_back(WeightsOf(DecodeUtf8(text, i)));
    return key;
}

template <class Level>
int CompareLevel(const std::vector<Weights>& a, const std::vector<Weights>& b, Level level) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = level(a[i]), y = level(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

} // namespace

int Collate(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    const auto ka = Key(a), kb = Key(b);
    if (int c = CompareLevel(ka, kb, [](const Weights& w) { return w.primary; })) return c;
    if (int c = CompareLevel(ka, kb, [](const Weights& w) { return w.secondary; })) return c;
    if (int c = CompareLevel(ka, kb, [](const Weights& w) { return w.tertiary; })) return c;
    return a.compare(b) < 0 ? -1 : 1;
}

} // namespace engine
