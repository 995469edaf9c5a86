#include "engine/util/DecimalText.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace engine {

namespace {

// Moves past a run of digits and says how many there were.
size_t SkipDigits(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at - start;
}

bool IsDecimal(std::string_view text) {
    size_t at = 0;
    if (at < text.size() && text[at] == '-') ++at;
    size_t digits = SkipDigits(text, at);
    if (at < text.size() && text[at] == '.') digits += SkipDigits(text, ++at);
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        if (SkipDigits(text, at) == 0) return false;
    }
    return at == text.size();
}

} // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    // The shape is checked here so that every standard library accepts the same texts; the
    // stream, held to the classic locale, only does the correctly rounded conversion.
    if (!IsDecimal(text)) return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace engine
