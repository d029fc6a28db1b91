#include "engine/store/JsonText.h"

#include <algorithm>

namespace engine {
namespace {

// Characters the library's dump writes as they are (it escapes quotes, backslashes and control
// characters, and checks bytes above 0x7f as UTF-8).
bool Plain(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\';
    });
}

}  // namespace

JsonText::JsonText()
    // The serializer json::dump makes for each call, with the options of the store's canonical dump.
    : _serializer(std::make_unique<nlohmann::detail::serializer<nlohmann::json>>(
          nlohmann::detail::output_adapter<char, std::string>(_text), ' ', kInvalidText)) {}

JsonText::~JsonText() = default;

void JsonText::Value(const nlohmann::json& value) {
    _serializer->dump(value, false, false, 0);
}

void JsonText::String(std::string_view text) {
    if (!Plain(text)) return Value(nlohmann::json(std::string(text)));
    _text.push_back('"');
    _text.append(text);
    _text.push_back('"');
}

}  // namespace engine
