#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A finite decimal number as scripts and typed text write it: an optional '-', digits with an
// optional point ("2", "-0.5", ".5", "5."), then an optional exponent ("1e-3"). Anything else,
// including '+', spaces, hexadecimal, infinities and values out of range, gives nullopt. The
// point is always '.', whatever locale the program runs in.
std::optional<double> ParseDecimal(std::string_view text);

} // namespace engine
