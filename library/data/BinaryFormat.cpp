/*
 * Holds the byte-level primitives that the record reader and writer share, so both agree on byte
 * order, checksum and tag names. The Put functions append to a string; the Get functions read from
 * the front of a view and leave its length to the caller.
 */
#include "library/data/BinaryFormat.h"

#include <array>
#include <bit>

#include "platform/Hash.h"

namespace BinaryFormat {
namespace {
// Indexed by the tag's value; slot 0 is a filler because tags start at 1.
constexpr std::array<std::string_view, 13> kTagNames = {
    "",     "bool", "int",    "float",      "string",      "Vec2",       "Vec2Int",
    "Vec3", "Quat", "colour", "ease curve", "colour list", "string list"};
static_assert(static_cast<std::size_t>(Tag::StringList) + 1 == kTagNames.size());
}  // namespace

std::string TagName(std::uint8_t tag) {
    if (tag >= 1 && tag < kTagNames.size()) return std::string(kTagNames[tag]);
    return "unknown type " + std::to_string(tag);
}

std::uint32_t Checksum(std::string_view bytes) {
    return Fnv1a32(bytes);
}

// Low byte first: 0x0102 is stored as 02 01.
void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFFu));
    out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

void PutFloat(std::string& out, float value) {
    PutU32(out, std::bit_cast<std::uint32_t>(value));
}

// Without the unsigned casts a byte from 0x80 up could be sign-extended and overwrite the high
// bits.
std::uint16_t GetU16(std::string_view bytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                      (static_cast<unsigned char>(bytes[1]) << 8));
}

std::uint32_t GetU32(std::string_view bytes) {
    std::uint32_t value = 0;
    // Runs from the last byte down, so bytes[0] ends up lowest: 10 01 00 00 in hex gives 0x0110.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

float GetFloat(std::string_view bytes) {
    return std::bit_cast<float>(GetU32(bytes));
}

}  // namespace BinaryFormat
