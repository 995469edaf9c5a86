#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The byte length of the well-formed UTF-8 sequence at `at`, or 0 when the bytes there are
// not one (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
int Utf8SequenceAt(std::string_view text, size_t at);

// Where the code point that ends just before `at` begins (0 at the start).
size_t PreviousCodePointStart(std::string_view text, size_t at);

// Moves `at` back to the start of the code point it falls in.
size_t CodePointBoundary(std::string_view text, size_t at);

int CodePointCount(std::string_view text);

// The one reading of bytes as characters that every part of the game shares. A well-formed
// sequence gives its code point. A byte that does not begin one (a stray continuation byte, an
// overlong form, a surrogate, a cut-off sequence) gives kMalformedByte plus the byte and is
// passed alone: it equals no real character, two different bad bytes stay different, so
// sorting and searching keep a strict order; what is drawn shows it as U+FFFD.
inline constexpr char32_t kMalformedByte = 0xF0000;
char32_t DecodeUtf8(std::string_view text, size_t& at);

// Whether the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// The text as well-formed UTF-8: each invalid byte becomes U+FFFD. Everything the program
// hands to the outside (standard output, standard error) goes through this, so a reader that
// expects UTF-8 never meets a stray byte from a file name or a damaged file.
std::string SanitizeUtf8(std::string_view text);

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

} // namespace engine
