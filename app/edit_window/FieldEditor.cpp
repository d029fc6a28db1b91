/*
 * Shows one inspected field as an ImGui widget and returns the new JSON value once a change is
 * complete. Draw sends lists to List and single values to Element, which picks the widget by kind;
 * List calls Element again for each row. Number, text and colour widgets share one set of buffers,
 * which works because only one widget is active at a time: an inactive widget refills the buffer
 * before drawing, and the active one keeps what is being typed. Settle tracks that active widget
 * and tells when to commit.
 */
#include "app/edit_window/FieldEditor.h"

#include <imgui_stdlib.h>

#include <charconv>
#include <cstdlib>

using nlohmann::json;

namespace {

// The kind of a list's elements.
FieldKind ElementKind(FieldKind list) {
    switch (list) {
        case FieldKind::IntList:
            return FieldKind::Int;
        case FieldKind::FloatList:
            return FieldKind::Float;
        case FieldKind::ColorList:
            return FieldKind::Color;
        case FieldKind::StringList:
            return FieldKind::String;
        case FieldKind::AssetList:
            return FieldKind::Asset;
        case FieldKind::ReferenceList:
            return FieldKind::Reference;
        default:
            // A kind that is no list comes back unchanged, which is exactly what IsList tests. A
            // new list kind therefore needs its own case here.
            return list;
    }
}

bool IsList(FieldKind kind) {
    return ElementKind(kind) != kind;
}

// What a new row of a list starts as.
json NewElement(FieldKind kind, const InspectedField& field) {
    switch (kind) {
        case FieldKind::Int:
            return 0;
        case FieldKind::Float:
            return 0.0;
        case FieldKind::Color:
            // Opaque white.
            return json::array({1, 1, 1, 1});
        case FieldKind::String:
            return "";
        default:
            // The other element kinds are picked from choices, so a row starts at the first one,
            // or at null when there are none.
            return field.choices.empty() ? json(nullptr) : field.choices.front().value;
    }
}

// How many numbers a kind holds. A part count of 1 also means the JSON is a bare number and not an
// array.
int Parts(FieldKind kind) {
    switch (kind) {
        case FieldKind::Vec2:
        case FieldKind::Vec2Int:
            return 2;
        case FieldKind::Vec3:
            return 3;
        case FieldKind::Quat:
            return 4;
        default:
            return 1;
    }
}

float AsFloat(const json& v) {
    return v.is_number() ? v.get<float>() : 0.0f;
}

}  // namespace

// Writes the float's shortest decimal text and reads that back as a double. 0.1f becomes "0.1" and
// then 0.1, where a plain cast would give 0.10000000149011612; 2.0f becomes the integer 2.
json FloatJson(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    const double shortest = std::strtod(text, nullptr);
    // Whole numbers are written without a fraction, as a person writes them.
    if (shortest == static_cast<double>(static_cast<long long>(shortest)) && std::abs(shortest) < 1e15)
        return static_cast<long long>(shortest);
    // A value with a fraction, such as 0.25, stays floating point.
    return shortest;
}

std::optional<json> FieldEditor::Draw(const char* label, const InspectedField& field) {
    if (IsList(field.kind)) return List(label, field);
    // The widgets work on a copy, so the inspected field stays as it was and the caller applies
    // the result.
    json value = field.value;
    if (Element(label, field.kind, value, field)) return value;
    return std::nullopt;
}

// Must be called right after the widget, because ImGui's item queries refer to the last item
// drawn.
bool FieldEditor::Settle(ImGuiID id) {
    if (ImGui::IsItemDeactivatedAfterEdit()) {
        _active = 0;
        return true;
    }
    if (ImGui::IsItemActive()) {
        // From now on the widget's own buffer is left alone, so a half-typed value survives to the
        // next frame.
        _active = id;
    } else if (_active == id) {
        // Let go without a change. Only the widget that holds the mark clears it, so the idle
        // widgets drawn around it leave it standing.
        _active = 0;
    }
    return false;
}

// The kind is passed apart from the field, since for a list's row the field's own kind is still
// the list's.
bool FieldEditor::Element(const char* label, FieldKind kind, json& value, const InspectedField& field) {
    switch (kind) {
        case FieldKind::Bool: {
            // Anything that is not a boolean shows as unticked.
            bool on = value.is_boolean() && value.get<bool>();
            if (!ImGui::Checkbox(label, &on)) return false;
            value = on;
            return true;
        }
        case FieldKind::String:
            return Text(label, value);
        case FieldKind::Color:
            return Colour(label, value);
        case FieldKind::Enum:
        case FieldKind::Ease:
        case FieldKind::Asset:
        case FieldKind::Reference:
            return Choice(label, value, field);
        default:
            return Numbers(label, kind, value, field);
    }
}

bool FieldEditor::Numbers(const char* label, FieldKind kind, json& value, const InspectedField& field) {
    const ImGuiID id = ImGui::GetID(label);
    const int parts = Parts(kind);
    const bool whole = kind == FieldKind::Int || kind == FieldKind::Vec2Int;
    // Refilled only while inactive: the document keeps the old value until the commit, and would
    // overwrite a drag in progress.
    if (_active != id) {
        for (int i = 0; i < parts; ++i) {
            // A kind with several parts needs an array of at least that many, since at() throws
            // otherwise.
            const json& part = parts == 1 ? value : value.at(static_cast<std::size_t>(i));
            if (whole) {
                _ints[static_cast<std::size_t>(i)] = part.is_number() ? part.get<int>() : 0;
            } else {
                _floats[static_cast<std::size_t>(i)] = AsFloat(part);
            }
        }
    }
    if (whole) {
        if (parts == 1) {
            ImGui::InputInt(label, _ints.data(), 0, 0);
        } else {
            ImGui::InputInt2(label, _ints.data());
        }
    } else {
        // Without a range both limits are 0, which ImGui takes as no limit.
        const float min = field.range ? static_cast<float>(field.range->min) : 0.0f;
        const float max = field.range ? static_cast<float>(field.range->max) : 0.0f;
        ImGui::DragScalarN(label, ImGuiDataType_Float, _floats.data(), parts, 0.05f, &min, &max, "%g");
    }
    if (!Settle(id)) return false;
    // A Vec3 commits as an array such as [1, 0.5, 0], a single number as the bare number.
    json out = parts == 1 ? json() : json::array();
    for (int i = 0; i < parts; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        json part = whole ? json(_ints[k]) : FloatJson(_floats[k]);
        if (parts == 1) {
            out = part;
        } else {
            out.push_back(part);
        }
    }
    value = out;
    return true;
}

bool FieldEditor::Text(const char* label, json& value) {
    const ImGuiID id = ImGui::GetID(label);
    // Null or any other value that is not text is edited as an empty string.
    if (_active != id) _text = value.is_string() ? value.get<std::string>() : std::string();
    ImGui::InputText(label, &_text);
    if (!Settle(id)) return false;
    value = _text;
    return true;
}

bool FieldEditor::Colour(const char* label, json& value) {
    const ImGuiID id = ImGui::GetID(label);
    // Missing parts count as 1, so [1, 0, 0] is shown as opaque red and committed with four parts.
    if (_active != id)
        for (std::size_t i = 0; i < 4; ++i)
            _floats[i] = value.is_array() && i < value.size() ? AsFloat(value[i]) : 1.0f;
    ImGui::ColorEdit4(label, _floats.data(), ImGuiColorEditFlags_Float);
    if (!Settle(id)) return false;
    value = json::array();
    for (float part : _floats) value.push_back(FloatJson(part));
    return true;
}

bool FieldEditor::Choice(const char* label, json& value, const InspectedField& field) {
    // The text used when no choice matches: a value that is not on offer is still shown as it
    // stands, and is not replaced unless the person picks another.
    std::string shown = value.is_null()     ? "(none)"
                        : value.is_string() ? value.get<std::string>()
                                            : value.dump();
    for (const FieldChoice& choice : field.choices)
        if (choice.value == value) shown = choice.label;
    bool picked = false;
    if (ImGui::BeginCombo(label, shown.c_str())) {
        for (const FieldChoice& choice : field.choices) {
            const bool current = choice.value == value;
            // Picking the current value again is not an edit, so it leaves no empty step behind.
            if (ImGui::Selectable(choice.label.c_str(), current) && !current) {
                value = choice.value;
                picked = true;
            }
            // Opens the list with the current value in sight and focused.
            if (current) ImGui::SetItemDefaultFocus();
        }
        ImGui::EndCombo();
    }
    return picked;
}

// Works on a copy of the whole list and returns all of it, so adding, removing or changing a row
// is one edit of the field.
std::optional<json> FieldEditor::List(const char* label, const InspectedField& field) {
    const FieldKind kind = ElementKind(field.kind);
    json list = field.value.is_array() ? field.value : json::array();
    std::optional<json> changed;
    // The label and the row index together scope the ids; without them each "x" and "##element" in
    // every list would be the same widget to ImGui.
    ImGui::PushID(label);
    ImGui::TextDisabled("%zu item%s", list.size(), list.size() == 1 ? "" : "s");
    ImGui::SameLine();
    if (ImGui::SmallButton("+")) {
        list.push_back(NewElement(kind, field));
        changed = list;
    }
    // Stops at the first change. Rows after it are not drawn in this frame, so no index is used on
    // a list that has just shifted.
    for (std::size_t i = 0; i < list.size() && !changed; ++i) {
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::SmallButton("x")) {
            list.erase(i);
            changed = list;
        } else {
            ImGui::SameLine();
            // A row is edited as a copy and written back only on commit.
            json element = list[i];
            if (Element("##element", kind, element, field)) {
                list[i] = element;
                changed = list;
            }
        }
        // Reached on every path through the row, removal included, so the id stack stays balanced.
        ImGui::PopID();
    }
    ImGui::PopID();
    return changed;
}
