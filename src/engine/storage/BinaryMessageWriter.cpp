#include "engine/storage/BinaryMessageWriter.h"

#include "engine/storage/binarymessage.h"

namespace engine {

using namespace binarymessage;

void BinaryMessageWriter::WriteBoolean(bool value) {
    BeginBoxedPrimitive(BooleanClass, PrimitiveBoolean);
    PutByte(value ? 1 : 0);
    PutByte(MessageEnd);
}

void BinaryMessageWriter::WriteInt32(int32_t value) {
    BeginBoxedPrimitive(Int32Class, PrimitiveInt32);
    PutInt32(value);
    PutByte(MessageEnd);
}

void BinaryMessageWriter::BeginBoxedPrimitive(std::string_view className, uint8_t primitiveType) {
    PutByte(SerializedStreamHeader);
    PutInt32(ObjectId); // root
    PutInt32(-1);       // no header object
    PutInt32(1);        // major version
    PutInt32(0);        // minor version

    PutByte(SystemClassWithMembersAndTypes);
    PutInt32(ObjectId);
    PutString(className);
    PutInt32(1); // member count
    PutString(ValueMember);
    PutByte(BinaryTypePrimitive);
    PutByte(primitiveType);
}

void BinaryMessageWriter::PutByte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

void BinaryMessageWriter::PutInt32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        PutByte(static_cast<uint8_t>(bits >> shift));
}

void BinaryMessageWriter::PutString(std::string_view text) {
    // Length in 7-bit groups, low group first, high bit meaning "more follows".
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        PutByte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    PutByte(static_cast<uint8_t>(length));
    bytes_.append(text);
}

} // namespace engine
