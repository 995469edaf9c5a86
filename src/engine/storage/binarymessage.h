#pragma once

#include <cstdint>
#include <string_view>

// The record types and fixed values of the binary message format the progress file is kept
// in, shared by its writer and its reader. Each message boxes one primitive: a stream header,
// a class record with one member, the value, the end record.
namespace engine::binarymessage {

constexpr uint8_t SerializedStreamHeader = 0;
constexpr uint8_t SystemClassWithMembersAndTypes = 4;
constexpr uint8_t MessageEnd = 11;
constexpr uint8_t BinaryTypePrimitive = 0;
constexpr uint8_t PrimitiveBoolean = 1;
constexpr uint8_t PrimitiveInt32 = 8;
// Every message stands alone, so its one object is always object 1.
constexpr int32_t ObjectId = 1;
constexpr std::string_view BooleanClass = "System.Boolean";
constexpr std::string_view Int32Class = "System.Int32";
// The boxed value's one member.
constexpr std::string_view ValueMember = "m_value";

} // namespace engine::binarymessage
