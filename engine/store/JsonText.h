#pragma once
// JSON appended to one kept buffer, spelled byte for byte as the library's dump spells the same
// values (the store's files were always written by it): numbers and scalars go through its
// serializer, strings of plain characters are copied between quotes. Nothing allocates once the
// buffer has the room, except a string with characters that need escaping, which takes the
// library's own way.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonText {
public:
    JsonText();
    ~JsonText();
    // The serializer is bound to the buffer it fills.
    JsonText(const JsonText&) = delete;
    JsonText& operator=(const JsonText&) = delete;

    void Clear() { _text.clear(); }
    const std::string& Text() const { return _text; }
    std::string& Buffer() { return _text; }
    std::size_t Size() const { return _text.size(); }

    // Bytes that already are JSON (punctuation, a value written before).
    void Raw(std::string_view json) { _text.append(json); }
    void Raw(char c) { _text.push_back(c); }
    // Any value, as its canonical dump: sorted keys, no spaces, invalid UTF-8 as U+FFFD.
    void Value(const nlohmann::json& value);
    void String(std::string_view text);
    void Integer(long long value) { Value(nlohmann::json(value)); }
    void Number(double value) { Value(nlohmann::json(value)); }
    void Bool(bool value) { Raw(value ? std::string_view("true") : std::string_view("false")); }
    void Null() { Raw("null"); }

    // What the store writes for invalid UTF-8: replaced, so a stray byte in a name can never make
    // the whole store unwritable.
    static constexpr nlohmann::json::error_handler_t kInvalidText = nlohmann::json::error_handler_t::replace;

private:
    std::string _text;
    std::unique_ptr<nlohmann::detail::serializer<nlohmann::json>> _serializer;
};

}  // namespace engine
