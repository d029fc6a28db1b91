#include "library/data/BinaryRecordWriter.h"

#include <cstdint>
#include <limits>

#include "library/files/DataFileError.h"

using BinaryFormat::Tag;

namespace {
constexpr std::size_t kMaxLength = std::numeric_limits<std::uint32_t>::max();

void PutColor(std::string& out, const ColorRGBA& c) {
    for (float channel : {c.r, c.g, c.b, c.a}) BinaryFormat::PutFloat(out, channel);
}
}  // namespace

void BinaryRecordWriter::Write(std::string_view name, bool& value) {
    Put(name, Tag::Bool, std::string_view(value ? "\1" : "\0", 1));
}

void BinaryRecordWriter::Write(std::string_view name, int& value) {
    std::string bytes;
    BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(value));
    Put(name, Tag::Int, bytes);
}

void BinaryRecordWriter::Write(std::string_view name, float& value) {
    std::string bytes;
    BinaryFormat::PutFloat(bytes, value);
    Put(name, Tag::Float, bytes);
}

void BinaryRecordWriter::Write(std::string_view name, std::string& value) {
    Put(name, Tag::String, value);
}

void BinaryRecordWriter::Write(std::string_view name, Vec2& value) {
    std::string bytes;
    BinaryFormat::PutFloat(bytes, value.x);
    BinaryFormat::PutFloat(bytes, value.y);
    Put(name, Tag::Vec2, bytes);
}

void BinaryRecordWriter::Write(std::string_view name, Vec2Int& value) {
    std::string bytes;
    BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(value.x));
    BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(value.y));
    Put(name, Tag::Vec2Int, bytes);
}

void BinaryRecordWriter::Write(std::string_view name, Vec3& value) {
    std::string bytes;
    for (float c : {value.x, value.y, value.z}) BinaryFormat::PutFloat(bytes, c);
    Put(name, Tag::Vec3, bytes);
}

void BinaryRecordWriter::Write(std::string_view name, Quat& value) {
    std::string bytes;
    for (float c : {value.x, value.y, value.z, value.w}) BinaryFormat::PutFloat(bytes, c);
    Put(name, Tag::Quat, bytes);
}

void BinaryRecordWriter::Write(std::string_view name, ColorRGBA& value) {
    std::string bytes;
    PutColor(bytes, value);
    Put(name, Tag::Color, bytes);
}

void BinaryRecordWriter::Write(std::string_view name, EaseCurve& value) {
    auto index = static_cast<int>(value);
    if (index < 0 || index > static_cast<int>(EaseCurve::InOutBounce))
        Fail(name, "holds no known ease curve");
    Put(name, Tag::EaseCurve, EaseCurveName(value));
}

void BinaryRecordWriter::Write(std::string_view name, std::vector<ColorRGBA>& value) {
    if (value.size() > (kMaxLength - 4) / 16) Fail(name, "holds too many colours for a data file");
    std::string bytes;
    BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(value.size()));
    for (const ColorRGBA& c : value) PutColor(bytes, c);
    Put(name, Tag::ColorList, bytes);
}

void BinaryRecordWriter::Write(std::string_view name, std::vector<std::string>& value) {
    std::string bytes;
    BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(value.size()));
    for (const std::string& s : value) {
        if (s.size() > kMaxLength || bytes.size() + 4 + s.size() > kMaxLength)
            Fail(name, "is too long for a data file");
        BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(s.size()));
        bytes += s;
    }
    Put(name, Tag::StringList, bytes);
}

void BinaryRecordWriter::Put(std::string_view name, Tag tag, std::string_view value) {
    if (name.size() > std::numeric_limits<std::uint16_t>::max())
        Fail(name.substr(0, 40), "has too long a name");
    if (value.size() > kMaxLength) Fail(name, "is too long for a data file");
    BinaryFormat::PutU16(_payload, static_cast<std::uint16_t>(name.size()));
    _payload += name;
    _payload.push_back(static_cast<char>(tag));
    BinaryFormat::PutU32(_payload, static_cast<std::uint32_t>(value.size()));
    _payload += value;
}

std::string BinaryRecordWriter::FileBytes() const {
    if (_payload.size() > kMaxLength) throw DataFileError(Path(), "the record is too large for a data file");
    std::string bytes(BinaryFormat::kMagic);
    BinaryFormat::PutU32(bytes, BinaryFormat::kVersion);
    BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(_payload.size()));
    BinaryFormat::PutU32(bytes, BinaryFormat::Checksum(_payload));
    bytes += _payload;
    return bytes;
}

void BinaryRecordWriter::Value(std::string_view name, FieldValue value) {
    std::visit([&](auto* slot) { Write(name, *slot); }, value);
}

// Data files hold the value kinds of the library's own records; number lists are not among them.
void BinaryRecordWriter::Write(std::string_view name, std::vector<int>&) {
    Fail(name, "is a list of integers, which a data file cannot hold");
}
void BinaryRecordWriter::Write(std::string_view name, std::vector<float>&) {
    Fail(name, "is a list of floats, which a data file cannot hold");
}
