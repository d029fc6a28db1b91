/*
 * Builds the line in a fixed order: the target, the component, the entries of "fields", then any
 * other keys. Values are written as JSON, so strings keep their quotes.
 */
#include "app/edit_window/OverrideText.h"

std::string OverrideText(const nlohmann::ordered_json& o) {
    std::string line = o.value("target", std::string("root"));
    if (o.contains("component")) line += " . " + o["component"].get<std::string>();
    if (auto fields = o.find("fields"); fields != o.end() && fields->is_object())
        for (const auto& [name, value] : fields->items()) line += "  " + name + " = " + value.dump();
    for (const auto& [key, value] : o.items())
        if (key != "target" && key != "component" && key != "fields")
            line += "  " + key + " = " + value.dump();
    return line;
}
