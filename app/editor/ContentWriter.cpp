#include "app/editor/ContentWriter.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/json/FloatJson.h"

namespace {
using nlohmann::ordered_json;

// What a value is in the tree, which decides whether it may share a line.
enum class Place { File, NodeList, Node, Other };

std::string Number(const ordered_json& value) {
    if (!value.is_number_float()) return value.dump();
    const double d = value.get<double>();
    // Every fraction in content is a float; one beyond a float's range is not content, and is
    // kept as it was rather than turned into something else.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return value.dump();
    return engine::SpellFloat(static_cast<float>(d), engine::FloatSpelling::Shortest).dump();
}

std::string Scalar(const ordered_json& value) {
    if (value.is_number()) return Number(value);
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::string Inline(const ordered_json& value) {
    if (value.is_object()) {
        std::string out = "{";
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin()) out += ", ";
            out += Scalar(it.key()) + ": " + Inline(it.value());
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Inline(value[i]);
        return out + "]";
    }
    return Scalar(value);
}

bool AlwaysBroken(const ordered_json& value, Place place) {
    switch (place) {
        case Place::File:
            return value.is_object() && value.contains("nodes");
        case Place::NodeList:
            return true;
        case Place::Node:
            return value.is_object() && (value.contains("components") || value.contains("children"));
        case Place::Other:
            return false;
    }
    return false;
}

// "nodes" of the file and "children" of a node hold nodes; nothing else does.
Place PlaceOfMember(std::string_view key, Place parent) {
    if (key == "nodes" && parent == Place::File) return Place::NodeList;
    if (key == "children" && parent == Place::Node) return Place::NodeList;
    return Place::Other;
}

class Layout {
public:
    std::string Take() { return std::move(_out); }

    // One value after `prefix` (its key, or nothing), followed by `suffix` (a comma, or nothing).
    void Write(const ordered_json& value, std::size_t indent, const std::string& prefix,
               std::string_view suffix, Place place) {
        const bool container = (value.is_object() || value.is_array()) && !value.empty();
        if (!container || !AlwaysBroken(value, place)) {
            const std::string line = Inline(value);
            if (!container || indent + prefix.size() + line.size() + suffix.size() <= kContentLineWidth) {
                Line(indent, prefix + line, suffix);
                return;
            }
        }
        if (value.is_object()) {
            Line(indent, prefix + "{", "");
            std::size_t left = value.size();
            for (auto it = value.begin(); it != value.end(); ++it)
                Write(it.value(), indent + 2, Scalar(it.key()) + ": ", --left ? "," : "",
                      PlaceOfMember(it.key(), place));
            Line(indent, "}", suffix);
            return;
        }
        Line(indent, prefix + "[", "");
        for (std::size_t i = 0; i < value.size(); ++i)
            Write(value[i], indent + 2, "", i + 1 < value.size() ? "," : "",
                  place == Place::NodeList ? Place::Node : Place::Other);
        Line(indent, "]", suffix);
    }

private:
    void Line(std::size_t indent, const std::string& text, std::string_view suffix) {
        _out.append(indent, ' ');
        _out += text;
        _out += suffix;
        _out += '\n';
    }

    std::string _out;
};
}  // namespace

std::string WriteContentText(const ordered_json& file) {
    Layout layout;
    layout.Write(file, 0, "", "", Place::File);
    return layout.Take();
}
