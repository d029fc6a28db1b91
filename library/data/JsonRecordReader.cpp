#include "library/data/JsonRecordReader.h"

#include "library/files/DataFileError.h"
#include "platform/FieldValueJson.h"

using nlohmann::json;

namespace {
constexpr std::array<const char*, 2> kXY = {"x", "y"};
constexpr std::array<const char*, 3> kXYZ = {"x", "y", "z"};
constexpr std::array<const char*, 4> kXYZW = {"x", "y", "z", "w"};
constexpr std::array<const char*, 4> kRGBA = {"r", "g", "b", "a"};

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
    if (!_object.is_object())
        throw DataFileError(Path(), "holds " + std::string(_object.type_name()) + ", not a JSON object");
}

const json* JsonRecordReader::Member(std::string_view name) const {
    auto it = _object.find(name);
    return it == _object.end() ? nullptr : &*it;
}

float JsonRecordReader::Number(std::string_view name, const json& value) const {
    if (!value.is_number()) Fail(name, "expects a number" + Found(value));
    float number = 0;
    if (!FieldValueJson::Read(value, number)) Fail(name, "holds a number beyond the range of a float");
    return number;
}

int JsonRecordReader::Whole(std::string_view name, const json& value) const {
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

template <std::size_t N>
std::array<float, N> JsonRecordReader::Components(std::string_view name, const json& value,
                                                  const std::array<const char*, N>& keys) const {
    std::string shape = "an object with the numbers";
    for (const char* key : keys) shape += std::string(" ") + key;
    if (!value.is_object()) Fail(name, "expects " + shape + Found(value));
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        auto it = value.find(keys[i]);
        if (it == value.end() || !it->is_number()) Fail(name, "expects " + shape);
        out[i] = Number(name, *it);
    }
    return out;
}

void JsonRecordReader::Read(std::string_view name, bool& value) {
    if (const json* m = Member(name))
        if (!FieldValueJson::Read(*m, value)) Fail(name, "expects true or false" + Found(*m));
}

void JsonRecordReader::Read(std::string_view name, int& value) {
    if (const json* m = Member(name)) value = Whole(name, *m);
}

void JsonRecordReader::Read(std::string_view name, float& value) {
    if (const json* m = Member(name)) value = Number(name, *m);
}

void JsonRecordReader::Read(std::string_view name, std::string& value) {
    if (const json* m = Member(name)) value = Text(name, *m);
}

void JsonRecordReader::Read(std::string_view name, Vec2& value) {
    if (const json* m = Member(name)) {
        auto c = Components(name, *m, kXY);
        value = {c[0], c[1]};
    }
}

void JsonRecordReader::Read(std::string_view name, Vec2Int& value) {
    if (const json* m = Member(name)) {
        if (!m->is_object() || !m->contains("x") || !m->contains("y"))
            Fail(name, "expects an object with the whole numbers x y");
        value = {Whole(name, m->at("x")), Whole(name, m->at("y"))};
    }
}

void JsonRecordReader::Read(std::string_view name, Vec3& value) {
    if (const json* m = Member(name)) {
        auto c = Components(name, *m, kXYZ);
        value = {c[0], c[1], c[2]};
    }
}

void JsonRecordReader::Read(std::string_view name, Quat& value) {
    if (const json* m = Member(name)) {
        auto c = Components(name, *m, kXYZW);
        value = {c[0], c[1], c[2], c[3]};
    }
}

void JsonRecordReader::Read(std::string_view name, ColorRGBA& value) {
    if (const json* m = Member(name)) {
        auto c = Components(name, *m, kRGBA);
        value = {c[0], c[1], c[2], c[3]};
    }
}

void JsonRecordReader::Read(std::string_view name, EaseCurve& value) {
    if (const json* m = Member(name)) {
        const std::string text = Text(name, *m);
        if (!FieldValueJson::Read(*m, value)) Fail(name, "holds \"" + text + "\", which is no ease curve");
    }
}

void JsonRecordReader::Read(std::string_view name, std::vector<ColorRGBA>& value) {
    const json* m = Member(name);
    if (!m) return;
    if (!m->is_array()) Fail(name, "expects a list of colours" + Found(*m));
    std::vector<ColorRGBA> colors;
    colors.reserve(m->size());
    for (const json& item : *m) {
        auto c = Components(name, item, kRGBA);
        colors.push_back({c[0], c[1], c[2], c[3]});
    }
    value = std::move(colors);
}

void JsonRecordReader::Read(std::string_view name, std::vector<std::string>& value) {
    const json* m = Member(name);
    if (!m) return;
    if (!m->is_array()) Fail(name, "expects a list of texts" + Found(*m));
    std::vector<std::string> texts;
    texts.reserve(m->size());
    for (const json& item : *m) texts.push_back(Text(name, item));
    value = std::move(texts);
}

void JsonRecordReader::Value(std::string_view name, FieldValue value) {
    std::visit([&](auto* slot) { Read(name, *slot); }, value);
}

// Data files hold the value kinds of the library's own records; number lists are not among them.
void JsonRecordReader::Read(std::string_view name, std::vector<int>&) {
    Fail(name, "is a list of integers, which a data file cannot hold");
}
void JsonRecordReader::Read(std::string_view name, std::vector<float>&) {
    Fail(name, "is a list of floats, which a data file cannot hold");
}
