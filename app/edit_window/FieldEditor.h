#pragma once
// The inspector's widget for one field, of any kind: a tick box, numbers (dragged or typed,
// within the range the loader takes), text, a pick list of choices (enum names, eases, assets of
// the accepted class, ids of the file), a colour, or a list of any of those with rows to add and
// take out. What a person changed is handed back as content spells it once they let go of the
// widget (a drag is one edit, not one per frame); a pick or a tick is handed back at once.

#include <array>
#include <optional>
#include <string>

#include <imgui.h>
#include <nlohmann/json.hpp>

#include "app/editor/Inspection.h"

class FieldEditor {
public:
    // `label` is what the widget is known by in ImGui ("##unlockMoney"); the caller draws the
    // field's name.
    std::optional<nlohmann::json> Draw(const char* label, const InspectedField& field);

private:
    // One value of `kind` (a list's element kinds included); true when it is to be committed.
    bool Element(const char* label, FieldKind kind, nlohmann::json& value, const InspectedField& field);
    bool Numbers(const char* label, FieldKind kind, nlohmann::json& value, const InspectedField& field);
    bool Text(const char* label, nlohmann::json& value);
    bool Colour(const char* label, nlohmann::json& value);
    static bool Choice(const char* label, nlohmann::json& value, const InspectedField& field);
    std::optional<nlohmann::json> List(const char* label, const InspectedField& field);
    // After the widget `id` was drawn from the buffer: whether the person let go of it after a
    // change. The buffer holds what the active widget shows between frames.
    bool Settle(ImGuiID id);

    ImGuiID _active = 0;
    std::array<float, 4> _floats{};
    std::array<int, 2> _ints{};
    std::string _text;
};

// A float in the shortest spelling that reads back as the same float ("0.1", not
// "0.10000000149011612"): how content writes numbers.
nlohmann::json FloatJson(float value);
