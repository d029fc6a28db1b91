#pragma once
// The layout of "data.bin", which marks its own end so that bytes left behind by a longer
// earlier record are never read:
//
//   offset  size  what
//   0       4     magic "PYDF"
//   4       4     format version (1)
//   8       4     payload length n
//   12      4     FNV-1a checksum of the payload
//   16      n     payload: the record's fields, one after another
//
// A field is its name length (2 bytes), its name, a type tag (1 byte), its value length
// (4 bytes) and its value. Numbers are little-endian; floats are their IEEE-754 bits.
// Values: bool 1 byte (0 or 1); int 4; float 4; string and ease curve (its name) the bytes
// themselves; Vec2 and Vec2Int 8; Vec3 12; Quat (x y z w) and colour (r g b a) 16; colour list
// a count (4) then 16 per colour; string list a count (4) then per string its length (4) and bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/EaseCurve.h"
#include "platform/Math.h"

namespace BinaryFormat {

inline constexpr std::string_view kMagic = "PYDF";
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 16;

enum class Tag : std::uint8_t {
    Bool = 1,
    Int,
    Float,
    String,
    Vec2,
    Vec2Int,
    Vec3,
    Quat,
    Color,
    EaseCurve,
    ColorList,
    StringList,
};

// The tag a kind of value is stored under.
template <class T>
constexpr Tag TagOf() {
    if constexpr (std::is_same_v<T, bool>)
        return Tag::Bool;
    else if constexpr (std::is_same_v<T, int>)
        return Tag::Int;
    else if constexpr (std::is_same_v<T, float>)
        return Tag::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return Tag::String;
    else if constexpr (std::is_same_v<T, Vec2>)
        return Tag::Vec2;
    else if constexpr (std::is_same_v<T, Vec2Int>)
        return Tag::Vec2Int;
    else if constexpr (std::is_same_v<T, Vec3>)
        return Tag::Vec3;
    else if constexpr (std::is_same_v<T, Quat>)
        return Tag::Quat;
    else if constexpr (std::is_same_v<T, ColorRGBA>)
        return Tag::Color;
    else if constexpr (std::is_same_v<T, EaseCurve>)
        return Tag::EaseCurve;
    else if constexpr (std::is_same_v<T, std::vector<ColorRGBA>>)
        return Tag::ColorList;
    else {
        static_assert(std::is_same_v<T, std::vector<std::string>>, "no data-file tag for this kind");
        return Tag::StringList;
    }
}

// The tag's name for messages ("int"); "unknown type 42" for a byte no tag has.
std::string TagName(std::uint8_t tag);
std::uint32_t Checksum(std::string_view bytes);

void PutU16(std::string& out, std::uint16_t value);
void PutU32(std::string& out, std::uint32_t value);
void PutFloat(std::string& out, float value);
// `bytes` holds at least 2 (4) bytes.
std::uint16_t GetU16(std::string_view bytes);
std::uint32_t GetU32(std::string_view bytes);
float GetFloat(std::string_view bytes);

}  // namespace BinaryFormat
