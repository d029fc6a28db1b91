#include "library/data/JsonRecordWriter.h"

#include <charconv>
#include <cmath>
#include <iterator>

using json = nlohmann::ordered_json;

void JsonRecordWriter::Write(std::string_view name, bool& value) {
    _object[std::string(name)] = value;
}

void JsonRecordWriter::Write(std::string_view name, int& value) {
    _object[std::string(name)] = value;
}

void JsonRecordWriter::Write(std::string_view name, float& value) {
    _object[std::string(name)] = Number(name, value);
}

void JsonRecordWriter::Write(std::string_view name, std::string& value) {
    _object[std::string(name)] = Utf8(name, value);
}

void JsonRecordWriter::Write(std::string_view name, Vec2& value) {
    _object[std::string(name)] = {{"x", Number(name, value.x)}, {"y", Number(name, value.y)}};
}

void JsonRecordWriter::Write(std::string_view name, Vec2Int& value) {
    _object[std::string(name)] = {{"x", value.x}, {"y", value.y}};
}

void JsonRecordWriter::Write(std::string_view name, Vec3& value) {
    _object[std::string(name)] = {
        {"x", Number(name, value.x)}, {"y", Number(name, value.y)}, {"z", Number(name, value.z)}};
}

void JsonRecordWriter::Write(std::string_view name, Quat& value) {
    _object[std::string(name)] = {{"x", Number(name, value.x)},
                                  {"y", Number(name, value.y)},
                                  {"z", Number(name, value.z)},
                                  {"w", Number(name, value.w)}};
}

void JsonRecordWriter::Write(std::string_view name, ColorRGBA& value) {
    _object[std::string(name)] = Color(name, value);
}

void JsonRecordWriter::Write(std::string_view name, EaseCurve& value) {
    auto index = static_cast<int>(value);
    if (index < 0 || index > static_cast<int>(EaseCurve::InOutBounce))
        Fail(name, "holds no known ease curve");
    _object[std::string(name)] = std::string(EaseCurveName(value));
}

void JsonRecordWriter::Write(std::string_view name, std::vector<ColorRGBA>& value) {
    json list = json::array();
    for (const ColorRGBA& c : value) list.push_back(Color(name, c));
    _object[std::string(name)] = std::move(list);
}

void JsonRecordWriter::Write(std::string_view name, std::vector<std::string>& value) {
    json list = json::array();
    for (const std::string& s : value) list.push_back(Utf8(name, s));
    _object[std::string(name)] = std::move(list);
}

json JsonRecordWriter::Number(std::string_view name, float value) const {
    if (!std::isfinite(value)) Fail(name, "holds " + std::to_string(value) + ", which JSON cannot carry");
    // The shortest decimal that reads back as the same float, so the file shows 0.1, not
    // 0.10000000149011612.
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double shortest = value;
    std::from_chars(digits, end, shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

json JsonRecordWriter::Utf8(std::string_view name, const std::string& value) const {
    json text = value;
    try {
        (void)text.dump();
    } catch (const json::type_error&) {
        Fail(name, "is not UTF-8 text, which JSON cannot carry");
    }
    return text;
}

json JsonRecordWriter::Color(std::string_view name, const ColorRGBA& value) const {
    return {{"r", Number(name, value.r)},
            {"g", Number(name, value.g)},
            {"b", Number(name, value.b)},
            {"a", Number(name, value.a)}};
}

void JsonRecordWriter::Value(std::string_view name, FieldValue value) {
    std::visit([&](auto* slot) { Write(name, *slot); }, value);
}

// Data files hold the value kinds of the library's own records; number lists are not among them.
void JsonRecordWriter::Write(std::string_view name, std::vector<int>&) {
    Fail(name, "is a list of integers, which a data file cannot hold");
}
void JsonRecordWriter::Write(std::string_view name, std::vector<float>&) {
    Fail(name, "is a list of floats, which a data file cannot hold");
}
