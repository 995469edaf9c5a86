#include "engine/storage/BinaryMessageReader.h"

#include "engine/storage/binarymessage.h"

namespace engine {

using namespace binarymessage;

namespace {

// Names from a damaged file can hold anything; keep error messages short and printable.
std::string Printable(std::string_view text) {
    constexpr size_t maxShown = 40;
    std::string shown;
    for (size_t i = 0; i < text.size() && i < maxShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            shown.push_back(static_cast<char>(c));
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            shown += "\\x";
            shown.push_back(hex[c >> 4]);
            shown.push_back(hex[c & 0xf]);
        }
    }
    if (text.size() > maxShown) shown += "...";
    return shown;
}

} // namespace

BinaryMessageReader::BinaryMessageReader(std::string_view bytes) : bytes_(bytes) {}

std::optional<bool> BinaryMessageReader::ReadBoolean() {
    if (!ReadBoxedPrimitiveStart(BooleanClass, PrimitiveBoolean)) return std::nullopt;
    const size_t at = cursor_;
    uint8_t value = 0;
    if (!ReadByte("Boolean value", &value)) return std::nullopt;
    if (value > 1) {
        Fail(at, "Boolean value must be 0 or 1, found " + std::to_string(value));
        return std::nullopt;
    }
    if (!ExpectByte("MessageEnd record type", MessageEnd)) return std::nullopt;
    offset_ = cursor_;
    return value == 1;
}

std::optional<int32_t> BinaryMessageReader::ReadInt32() {
    if (!ReadBoxedPrimitiveStart(Int32Class, PrimitiveInt32)) return std::nullopt;
    int32_t value = 0;
    if (!ReadInt32Field("Int32 value", &value)) return std::nullopt;
    if (!ExpectByte("MessageEnd record type", MessageEnd)) return std::nullopt;
    offset_ = cursor_;
    return value;
}

bool BinaryMessageReader::ReadBoxedPrimitiveStart(std::string_view className,
                                                  uint8_t primitiveType) {
    if (failed_) return false;
    cursor_ = offset_;
    return ExpectByte("header record type", SerializedStreamHeader) &&
           ExpectInt32("header RootId", ObjectId) && ExpectInt32("header HeaderId", -1) &&
           ExpectInt32("header MajorVersion", 1) && ExpectInt32("header MinorVersion", 0) &&
           ExpectByte("class record type", SystemClassWithMembersAndTypes) &&
           ExpectInt32("class ObjectId", ObjectId) && ExpectString("class name", className) &&
           ExpectInt32("class MemberCount", 1) && ExpectString("member name", ValueMember) &&
           ExpectByte("member BinaryType", BinaryTypePrimitive) &&
           ExpectByte("member PrimitiveType", primitiveType);
}

bool BinaryMessageReader::Need(size_t count, std::string_view what) {
    const size_t left = bytes_.size() - cursor_;
    if (left >= count) return true;
    return Fail(cursor_, "message cut short: " + std::string(what) + " needs " +
                             std::to_string(count) + " bytes, " + std::to_string(left) + " left");
}

bool BinaryMessageReader::ReadByte(std::string_view what, uint8_t* out) {
    if (!Need(1, what)) return false;
    *out = static_cast<uint8_t>(bytes_[cursor_++]);
    return true;
}

bool BinaryMessageReader::ReadInt32Field(std::string_view what, int32_t* out) {
    if (!Need(4, what)) return false;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[cursor_++])) << (8 * i);
    *out = static_cast<int32_t>(bits);
    return true;
}

bool BinaryMessageReader::ReadString(std::string_view what, std::string_view* out) {
    const size_t start = cursor_;
    // Seven bits per byte, low group first; five bytes are enough for any length up to 2^31 - 1,
    // which is also the most the format allows.
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t part = 0;
        if (!ReadByte(std::string(what) + " length", &part)) return false;
        if (i == 4 && part > 0x07)
            return Fail(start, std::string(what) + " length does not fit in 31 bits");
        length |= static_cast<uint32_t>(part & 0x7f) << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    const size_t left = bytes_.size() - cursor_;
    if (length > left) {
        return Fail(start, std::string(what) + " length " + std::to_string(length) +
                               " runs past the end (" + std::to_string(left) + " bytes left)");
    }
    *out = std::string_view(bytes_).substr(cursor_, length);
    cursor_ += length;
    return true;
}

bool BinaryMessageReader::ExpectByte(std::string_view what, uint8_t expected) {
    const size_t at = cursor_;
    uint8_t value = 0;
    if (!ReadByte(what, &value)) return false;
    if (value == expected) return true;
    return Fail(at, std::string(what) + ": expected " + std::to_string(expected) + ", found " +
                        std::to_string(value));
}

bool BinaryMessageReader::ExpectInt32(std::string_view what, int32_t expected) {
    const size_t at = cursor_;
    int32_t value = 0;
    if (!ReadInt32Field(what, &value)) return false;
    if (value == expected) return true;
    return Fail(at, std::string(what) + ": expected " + std::to_string(expected) + ", found " +
                        std::to_string(value));
}

bool BinaryMessageReader::ExpectString(std::string_view what, std::string_view expected) {
    const size_t at = cursor_;
    std::string_view value;
    if (!ReadString(what, &value)) return false;
    if (value == expected) return true;
    return Fail(at, std::string(what) + ": expected \"" + std::string(expected) + "\", found \"" +
                        Printable(value) + "\"");
}

bool BinaryMessageReader::Fail(size_t at, const std::string& message) {
    failed_ = true;
    error_ = "at byte " + std::to_string(at) + ": " + message;
    return false;
}

} // namespace engine
