/*
 * Builds one ordered JSON object while the record's fields are visited; Text in the header then
 * dumps it. Encode chooses the JSON shape by static type and calls itself for the parts of
 * composites and the elements of lists, so the checks in Number and Utf8 reach nested values too.
 * A refused value throws through Fail with the name of the outer field.
 */
#include "library/data/JsonRecordWriter.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <tuple>
#include <type_traits>

#include "library/data/ValueParts.h"

using json = nlohmann::ordered_json;

template <class T>
json JsonRecordWriter::Encode(std::string_view name, const T& value) const {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return Number(name, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Utf8(name, value);
    } else if constexpr (std::is_same_v<T, EaseCurve>) {
        auto index = static_cast<int>(value);
        // The check runs before the name lookup and relies on InOutBounce having the highest value
        // in the enum.
        if (index < 0 || index > static_cast<int>(EaseCurve::InOutBounce))
            Fail(name, "holds no known ease curve");
        return std::string(EaseCurveName(value));
    } else if constexpr (ValueParts::kComposite<T>) {
        json object = json::object();
        std::apply(
            [&](const auto&... part) {
                std::size_t i = 0;
                ((object[std::string(ValueParts::Names<T>()[i++])] = Encode(name, part)), ...);
            },
            ValueParts::Of(value));
        return object;
    } else {
        static_assert(std::is_same_v<T, std::vector<ColorRGBA>> ||
                      std::is_same_v<T, std::vector<std::string>>);
        json list = json::array();
        for (const auto& element : value) list.push_back(Encode(name, element));
        return list;
    }
}

json JsonRecordWriter::Number(std::string_view name, float value) const {
    if (!std::isfinite(value)) Fail(name, "holds " + std::to_string(value) + ", which JSON cannot carry");
    // The shortest decimal that reads back as the same float, so the file shows 0.1, not
    // 0.10000000149011612.
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double shortest = value;
    std::from_chars(digits, end, shortest);
    // For 0.1f the digits are "0.1", which parse to the double 0.1; cast back it equals the float,
    // so 0.1 is stored. If the cast does not match, the exact widened value is kept.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

// The library checks the encoding only when it dumps, so a trial dump finds bad text here, while
// the field's name is still known, and not later in Text.
json JsonRecordWriter::Utf8(std::string_view name, const std::string& value) const {
    json text = value;
    try {
        (void)text.dump();
    } catch (const json::type_error&) {
        Fail(name, "is not UTF-8 text, which JSON cannot carry");
    }
    return text;
}

void JsonRecordWriter::Value(std::string_view name, FieldValue value) {
    std::visit(
        [&]<class T>(T* slot) {
            if constexpr (kNumberList<T>)
                RefuseNumberList<T>(name);
            else
                _object[std::string(name)] = Encode(name, *slot);
        },
        value);
}
