#include "engine/text/utf8.h"

namespace engine {

namespace {
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

int Utf8SequenceAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + static_cast<size_t>(length) > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (int i = 2; i < length; ++i)
        if (!Continuation(byte(at + static_cast<size_t>(i)))) return 0;
    return length;
}

size_t PreviousCodePointStart(std::string_view text, size_t at) {
    if (at == 0) return 0;
    if (at > text.size()) at = text.size();
    size_t start = at - 1;
    while (start > 0 && at - start < 4 && Continuation(static_cast<unsigned char>(text[start])))
        --start;
    // A run of continuation bytes that no lead byte owns counts byte by byte.
    return Utf8SequenceAt(text, start) == static_cast<int>(at - start) ? start : at - 1;
}

size_t CodePointBoundary(std::string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    size_t start = at;
    while (start > 0 && at - start < 3 && Continuation(static_cast<unsigned char>(text[start])))
        --start;
    const int length = Utf8SequenceAt(text, start);
    return length > 0 && start + static_cast<size_t>(length) > at ? start : at;
}

char32_t DecodeUtf8(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const int length = Utf8SequenceAt(text, at);
    if (length <= 0) return kMalformedByte + byte(at++);
    const unsigned char lead = byte(at);
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        code = (code << 6) | (byte(at + static_cast<size_t>(i)) & 0x3F);
    at += static_cast<size_t>(length);
    return code;
}

int CodePointCount(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        const int length = Utf8SequenceAt(text, i);
        i += length > 0 ? static_cast<size_t>(length) : 1;
        ++count;
    }
    return count;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const int length = Utf8SequenceAt(text, i);
        if (length == 0) return false;
        i += static_cast<size_t>(length);
    }
    return true;
}

std::string SanitizeUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string clean;
    clean.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const int length = Utf8SequenceAt(text, i);
        if (length == 0) {
            clean += kReplacementCharacter;
            ++i;
        } else {
            clean.append(text.substr(i, static_cast<size_t>(length)));
            i += static_cast<size_t>(length);
        }
    }
    return clean;
}

} // namespace engine
