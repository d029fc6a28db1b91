/*
 * Collects a record's fields in a payload string as they are visited, in visiting order, and wraps
 * it in a header on request. Each value is first encoded into its own buffer, because its length
 * has to be written ahead of it. The header can only be made once all fields are in, as it holds
 * the payload's length and checksum.
 */
#include "library/data/BinaryRecordWriter.h"

#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>

#include "library/data/ValueParts.h"
#include "library/files/DataFileError.h"

using BinaryFormat::Tag;

namespace {
// Lengths are stored in 4 bytes, so no value and no payload may be longer than this.
constexpr std::size_t kMaxLength = std::numeric_limits<std::uint32_t>::max();

// A bool, an int or a float, or each number of a vector, rotation or colour in turn.
template <class T>
void PutNumbers(std::string& out, const T& value) {
    std::apply(
        [&](const auto&... part) {
            // Taking the number by value makes its type a plain bool, int or float, which the
            // comparisons below depend on.
            auto put = [&](auto number) {
                if constexpr (std::is_same_v<decltype(number), bool>)
                    out.push_back(number ? '\1' : '\0');
                else if constexpr (std::is_same_v<decltype(number), int>)
                    BinaryFormat::PutU32(out, static_cast<std::uint32_t>(number));
                else
                    BinaryFormat::PutFloat(out, number);
            };
            (put(part), ...);
        },
        ValueParts::Of(value));
}
}  // namespace

template <class T>
void BinaryRecordWriter::Write(std::string_view name, const T& value) {
    std::string bytes;
    if constexpr (std::is_same_v<T, std::string>) {
        bytes = value;
    } else if constexpr (std::is_same_v<T, EaseCurve>) {
        // InOutBounce is taken as the last curve; one added after it would be refused until this
        // bound moves.
        auto index = static_cast<int>(value);
        if (index < 0 || index > static_cast<int>(EaseCurve::InOutBounce))
            Fail(name, "holds no known ease curve");
        bytes = EaseCurveName(value);
    } else if constexpr (std::is_same_v<T, std::vector<ColorRGBA>>) {
        // Leaves room for the 4-byte count: at most 268435455 colours of 16 bytes fit.
        if (value.size() > (kMaxLength - 4) / 16) Fail(name, "holds too many colours for a data file");
        BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(value.size()));
        for (const ColorRGBA& c : value) PutNumbers(bytes, c);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(value.size()));
        for (const std::string& s : value) {
            // Adds 4 for the string's own length. As even empty strings cost 4 bytes, this check
            // also refuses a list whose count would not fit the number written above.
            if (s.size() > kMaxLength || bytes.size() + 4 + s.size() > kMaxLength)
                Fail(name, "is too long for a data file");
            BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(s.size()));
            bytes += s;
        }
    } else {
        PutNumbers(bytes, value);
    }
    Put(name, BinaryFormat::TagOf<T>(), bytes);
}

// Both checks come before the first append, so a refused field leaves the payload untouched. An
// int named "hp" takes 2 + 2 + 1 + 4 + 4 = 13 bytes.
void BinaryRecordWriter::Put(std::string_view name, Tag tag, std::string_view value) {
    // The length has 2 bytes, so 65535 is the limit; the message quotes just the first 40
    // characters.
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
    // Fields that fit one by one can still be too much together.
    if (_payload.size() > kMaxLength) throw DataFileError(Path(), "the record is too large for a data file");
    std::string bytes(BinaryFormat::kMagic);
    BinaryFormat::PutU32(bytes, BinaryFormat::kVersion);
    BinaryFormat::PutU32(bytes, static_cast<std::uint32_t>(_payload.size()));
    BinaryFormat::PutU32(bytes, BinaryFormat::Checksum(_payload));
    bytes += _payload;
    return bytes;
}

void BinaryRecordWriter::Value(std::string_view name, FieldValue value) {
    std::visit(
        [&]<class T>(T* slot) {
            // Number lists have no tag, so Write must not even be instantiated for them.
            if constexpr (kNumberList<T>)
                RefuseNumberList<T>(name);
            else
                Write(name, *slot);
        },
        value);
}
