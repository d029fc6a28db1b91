/*
 * Loads a whole payload into memory, checks it, and splits it into named fields before any value
 * is decoded. Each visit then looks its field up by name, so the order of fields in the file need
 * not match the order of the visits. Values are decoded into a local or checked in full before the
 * caller's variable is assigned, which leaves that variable unchanged when its own field is
 * refused.
 */
#include "library/data/BinaryRecordReader.h"

#include <tuple>
#include <type_traits>

#include "library/data/ValueParts.h"
#include "library/files/DataFileError.h"

using BinaryFormat::Tag;

namespace {
std::string Bytes(std::uint64_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

// Each int or float of `value` in turn, 4 bytes apiece; `bytes` holds them all.
template <class T>
void GetNumbers(std::string_view bytes, T& value) {
    // ValueParts::Of gives a tuple of references into the value, so assigning to a part changes
    // the caller's object. The comma fold keeps the parts in order, and each read moves the view
    // on by 4 bytes.
    std::apply(
        [&](auto&... part) {
            auto get = [&](auto& number) {
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(number)>, int>)
                    number = static_cast<int>(BinaryFormat::GetU32(bytes));
                else
                    number = BinaryFormat::GetFloat(bytes);
                bytes.remove_prefix(4);
            };
            (get(part), ...);
        },
        ValueParts::Of(value));
}
}  // namespace

// The order matters: indexing needs the complete, verified payload. The path goes to the base
// first because both steps name it in their errors.
BinaryRecordReader::BinaryRecordReader(std::istream& stream, std::string path)
    : ValueFieldVisitor(std::move(path)) {
    ReadPayload(stream);
    IndexFields();
}

// Every check on the header comes before the payload is allocated, and the checksum comes last
// because it needs all the bytes.
void BinaryRecordReader::ReadPayload(std::istream& stream) {
    char header[BinaryFormat::kHeaderSize];
    stream.read(header, sizeof header);
    auto got = static_cast<std::size_t>(stream.gcount());
    if (got == 0) throw DataFileError(Path(), "is empty; a data file begins with a 16-byte header");
    if (got < sizeof header) throw DataFileError(Path(), "ends inside its header (" + Bytes(got) + " of 16)");
    std::string_view view(header, sizeof header);
    if (view.substr(0, 4) != BinaryFormat::kMagic)
        throw DataFileError(Path(), "is not a data file: it does not begin with \"PYDF\"");
    if (std::uint32_t version = BinaryFormat::GetU32(view.substr(4)); version != BinaryFormat::kVersion)
        throw DataFileError(Path(), "is written in data format version " + std::to_string(version) +
                                        "; this program reads version " +
                                        std::to_string(BinaryFormat::kVersion));
    std::uint32_t length = BinaryFormat::GetU32(view.substr(8));
    std::uint32_t checksum = BinaryFormat::GetU32(view.substr(12));

    // Measure what follows before taking that much memory: the length may be garbage.
    std::streampos payloadStart = stream.tellg();
    // The position is restored after measuring, since the payload is read from there. A stream
    // that cannot seek reports -1 or a failed state and is refused below.
    stream.seekg(0, std::ios::end);
    std::streampos end = stream.tellg();
    stream.seekg(payloadStart);
    if (payloadStart < 0 || end < payloadStart || !stream)
        throw DataFileError(Path(), "cannot be measured after its header");
    auto following = static_cast<std::uint64_t>(end - payloadStart);
    // More bytes than announced are accepted, as a longer earlier record may have left them
    // behind.
    if (length > following)
        throw DataFileError(Path(), "announces a payload of " + Bytes(length) + " but only " +
                                        Bytes(following) + " follow the header");
    _payload.resize(length);
    stream.read(_payload.data(), static_cast<std::streamsize>(length));
    if (static_cast<std::uint64_t>(stream.gcount()) != length)
        throw DataFileError(Path(), "ends inside its payload");
    // Also applies to an empty payload: with length 0 the header must still hold the checksum of
    // no bytes.
    if (BinaryFormat::Checksum(_payload) != checksum)
        throw DataFileError(Path(), "is damaged: its payload does not match its checksum");
}

// Stores views into _payload instead of copies, so _payload must not change from here on.
void BinaryRecordReader::IndexFields() {
    std::string_view rest = _payload;
    while (!rest.empty()) {
        // The offset counts from the start of the file, header included: with a payload of 40
        // bytes and 25 still to go, the field starts at 16 + 40 - 25 = 31.
        std::string at =
            "at byte " + std::to_string(BinaryFormat::kHeaderSize + _payload.size() - rest.size());
        if (rest.size() < 2) throw DataFileError(Path(), "the payload ends inside the field " + at);
        std::size_t nameLength = BinaryFormat::GetU16(rest);
        // Name length, name, tag and value length must all be present before any is used. A field
        // is thus at least 7 bytes, which also guarantees that the loop moves forward.
        if (rest.size() < 2 + nameLength + 1 + 4)
            throw DataFileError(Path(), "the payload ends inside the field " + at);
        StoredField field{};
        field.name = rest.substr(2, nameLength);
        field.tag = static_cast<std::uint8_t>(rest[2 + nameLength]);
        std::uint32_t valueLength = BinaryFormat::GetU32(rest.substr(2 + nameLength + 1));
        rest.remove_prefix(2 + nameLength + 1 + 4);
        // Compared with what is left after the field's own prefix, so a value may end exactly at
        // the payload's end.
        if (valueLength > rest.size())
            throw DataFileError(Path(), "the value of the field \"" + std::string(field.name) + "\" " + at +
                                            " (" + Bytes(valueLength) + ") runs past the end of the payload");
        field.value = rest.substr(0, valueLength);
        rest.remove_prefix(valueLength);
        // The tag is not checked here; an unknown one matters only if the record asks for that
        // field.
        _fields.push_back(field);
    }
}

std::optional<std::string_view> BinaryRecordReader::Value(std::string_view name, Tag tag,
                                                          std::optional<std::size_t> size) const {
    // The first match wins, so a later field of the same name is ignored.
    for (const StoredField& f : _fields) {
        if (f.name != name) continue;
        if (f.tag != static_cast<std::uint8_t>(tag))
            Fail(name, "is stored as " + BinaryFormat::TagName(f.tag) + "; the record declares " +
                           BinaryFormat::TagName(static_cast<std::uint8_t>(tag)));
        // The fixed size protects the decoders, which read their bytes without checking the length
        // themselves.
        if (size && f.value.size() != *size)
            Fail(name, "holds " + Bytes(f.value.size()) + "; " + BinaryFormat::TagName(f.tag) + " takes " +
                           Bytes(*size));
        return f.value;
    }
    return std::nullopt;
}

template <class T>
void BinaryRecordReader::Read(std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (auto v = Value(name, Tag::String)) value = std::string(*v);
    } else if constexpr (std::is_same_v<T, EaseCurve>) {
        if (auto v = Value(name, Tag::EaseCurve)) {
            std::optional<EaseCurve> ease = EaseCurveFromName(*v);
            // The dereference below relies on Fail leaving by an exception.
            if (!ease) Fail(name, "holds \"" + std::string(*v) + "\", which is no ease curve");
            value = *ease;
        }
    } else if constexpr (std::is_same_v<T, std::vector<ColorRGBA>>) {
        auto v = Value(name, Tag::ColorList);
        if (!v) return;
        if (v->size() < 4) Fail(name, "ends before its colour count");
        // 64 bits keep the product below from wrapping: a count of 0x10000000 times 16 is 2^32,
        // which would be 0 in 32 bits and let a value of only 4 bytes through.
        std::uint64_t count = BinaryFormat::GetU32(*v);
        if (v->size() != 4 + 16 * count)
            Fail(name, "holds " + Bytes(v->size()) + ", which does not match its colour count");
        // Allocated only now that the count is known to match the bytes present.
        std::vector<ColorRGBA> colors(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < colors.size(); ++i) GetNumbers(v->substr(4 + 16 * i), colors[i]);
        value = std::move(colors);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        auto v = Value(name, Tag::StringList);
        if (!v) return;
        if (v->size() < 4) Fail(name, "ends before its string count");
        std::uint32_t count = BinaryFormat::GetU32(*v);
        std::string_view rest = v->substr(4);
        // Each string takes at least the 4 bytes of its length, so 10 bytes can hold no more than
        // 2 strings. Checking this first keeps a garbage count from reserving a huge amount of
        // memory.
        if (count > rest.size() / 4) Fail(name, "counts more strings than its bytes can hold");
        std::vector<std::string> strings;
        strings.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (rest.size() < 4) Fail(name, "ends inside string " + std::to_string(i));
            std::uint32_t length = BinaryFormat::GetU32(rest);
            rest.remove_prefix(4);
            // Zero is a valid length and gives an empty string.
            if (length > rest.size()) Fail(name, "has string " + std::to_string(i) + " running past its end");
            strings.emplace_back(rest.substr(0, length));
            rest.remove_prefix(length);
        }
        // The strings must use up the value exactly, or the count and the bytes disagree.
        if (!rest.empty()) Fail(name, "holds " + Bytes(rest.size()) + " after its last string");
        value = std::move(strings);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto v = Value(name, Tag::Bool, 1)) {
            if ((*v)[0] != 0 && (*v)[0] != 1) Fail(name, "holds a bool that is neither 0 nor 1");
            value = (*v)[0] == 1;
        }
    } else {
        // Four bytes per number: a Vec3 has three parts and so takes 12. Bool is handled above
        // because it is stored in a single byte.
        constexpr std::size_t size = 4 * std::tuple_size_v<decltype(ValueParts::Of(value))>;
        if (auto v = Value(name, BinaryFormat::TagOf<T>(), size)) GetNumbers(*v, value);
    }
}

// The visitor's entry point, not to be confused with the private overload that looks up stored
// bytes. The compile-time branch keeps Read from being instantiated for number lists, which have
// no tag in this format.
void BinaryRecordReader::Value(std::string_view name, FieldValue value) {
    std::visit(
        [&]<class T>(T* slot) {
            if constexpr (kNumberList<T>)
                RefuseNumberList<T>(name);
            else
                Read(name, *slot);
        },
        value);
}
