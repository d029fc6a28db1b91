/*
 * Parses the text once into a JSON tree, then lets the record's field declaration pull values out
 * of it. Value looks a name up, Decode picks the conversion by the slot's static type, and the
 * number helpers check the JSON kind before the range. A slot is assigned only after its whole
 * value has decoded, so a failure leaves that field as it was while fields visited earlier keep
 * their new values. Keys that no field asks for are ignored.
 */
#include "library/data/JsonRecordReader.h"

#include <tuple>
#include <type_traits>

#include "library/data/ValueParts.h"
#include "library/files/DataFileError.h"
#include "platform/FieldValueJson.h"

using nlohmann::json;

namespace {
std::string Found(const json& value) {
    return std::string(", found ") + value.type_name();
}
}  // namespace

JsonRecordReader::JsonRecordReader(std::string_view text, std::string path)
    : ValueFieldVisitor(std::move(path)) {
    try {
        _object = json::parse(text);
    } catch (const json::exception& e) {  // also a number out of range, such as 42e666
        throw DataFileError(Path(), e.what());
    }
    // Text such as [1] parses well but has no members; without this check each lookup would miss
    // and the load would pass with every field left at its old value.
    if (!_object.is_object())
        throw DataFileError(Path(), "holds " + std::string(_object.type_name()) + ", not a JSON object");
}

// The pointer leads into _object, so it is valid only while the reader lives. Null means the key
// is missing; a key holding JSON null still gives a pointer.
const json* JsonRecordReader::Member(std::string_view name) const {
    auto it = _object.find(name);
    return it == _object.end() ? nullptr : &*it;
}

float JsonRecordReader::Number(std::string_view name, const json& value) const {
    // Integers count as numbers too, so a float field accepts 3 as well as 3.0.
    if (!value.is_number()) Fail(name, "expects a number" + Found(value));
    float number = 0;
    if (!FieldValueJson::Read(value, number)) Fail(name, "holds a number beyond the range of a float");
    return number;
}

int JsonRecordReader::Whole(std::string_view name, const json& value) const {
    // The kind comes from how the number is written: 3 passes, 3.0 is refused. 3000000000 passes
    // here and is left to the range check below.
    if (!value.is_number_integer()) Fail(name, "expects a whole number" + Found(value));
    int whole = 0;
    if (!FieldValueJson::Read(value, whole)) Fail(name, "holds a whole number beyond the range of an int");
    return whole;
}

std::string JsonRecordReader::Text(std::string_view name, const json& value) const {
    std::string text;
    if (!FieldValueJson::Read(value, text)) Fail(name, "expects text" + Found(value));
    return text;
}

template <class T>
T JsonRecordReader::Decode(std::string_view name, const json& value) const {
    if constexpr (std::is_same_v<T, bool>) {
        bool flag = false;
        if (!FieldValueJson::Read(value, flag)) Fail(name, "expects true or false" + Found(value));
        return flag;
    } else if constexpr (std::is_same_v<T, int>) {
        return Whole(name, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Number(name, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Text(name, value);
    } else if constexpr (std::is_same_v<T, EaseCurve>) {
        // Reading the text first gives a non-text value its own message and keeps the unknown name
        // for the second one.
        const std::string text = Text(name, value);
        EaseCurve ease{};
        if (!FieldValueJson::Read(value, ease)) Fail(name, "holds \"" + text + "\", which is no ease curve");
        return ease;
    } else if constexpr (std::is_same_v<T, Vec2Int>) {
        // Vec2Int is a composite as well, so this branch must stay ahead of the general one, whose
        // getter binds only to float parts.
        if (!value.is_object() || !value.contains("x") || !value.contains("y"))
            Fail(name, "expects an object with the whole numbers x y");
        return {Whole(name, value.at("x")), Whole(name, value.at("y"))};
    } else if constexpr (ValueParts::kComposite<T>) {
        std::string shape = "an object with the numbers";
        for (std::string_view key : ValueParts::Names<T>()) shape += " " + std::string(key);
        if (!value.is_object()) Fail(name, "expects " + shape + Found(value));
        T out{};
        std::apply(
            [&](auto&... part) {
                // The fold runs left to right and i moves with it, pairing each part with its
                // name: for a colour, i = 1 reads "g" into the second part. A missing part is an
                // error, unlike a missing field.
                std::size_t i = 0;
                auto get = [&](float& number) {
                    auto it = value.find(ValueParts::Names<T>()[i++]);
                    if (it == value.end() || !it->is_number()) Fail(name, "expects " + shape);
                    number = Number(name, *it);
                };
                (get(part), ...);
            },
            ValueParts::Of(out));
        return out;
    } else {
        static_assert(std::is_same_v<T, std::vector<ColorRGBA>> ||
                      std::is_same_v<T, std::vector<std::string>>);
        constexpr bool colours = std::is_same_v<T, std::vector<ColorRGBA>>;
        if (!value.is_array())
            Fail(name, std::string(colours ? "expects a list of colours" : "expects a list of texts") +
                           Found(value));
        T list;
        list.reserve(value.size());
        // Items are decoded under the list's own name, so an error names the field but not the
        // position of the bad item.
        for (const json& item : value) list.push_back(Decode<typename T::value_type>(name, item));
        return list;
    }
}

void JsonRecordReader::Value(std::string_view name, FieldValue value) {
    std::visit(
        [&]<class T>(T* slot) {
            if constexpr (kNumberList<T>)
                RefuseNumberList<T>(name);
            else if (const json* m = Member(name))
                *slot = Decode<T>(name, *m);
        },
        value);
}
