#pragma once
// What the inspector shows of a node, a component or a settings record: every declared field
// with its kind, its current value (as content spells it), whether this file sets it, the range
// the loader takes and the values to choose from. Made by Inspector.h from the content as built
// with the document, so every value is the one the game would get.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/editor/DocumentLayout.h"
#include "app/editor/FieldKind.h"

// A value a field may take, and what a person reads for it.
struct FieldChoice {
    std::string label;     // "OutBack", "Box", "templates/Box", "slot3", "(none)"
    nlohmann::json value;  // what an edit passes: "OutBack", 0, "templates/Box", "slot3", null
};

// The numbers the loader takes for an int or a float, or for each part of a vector, colour or
// list of them. Fields declare no narrower limits; the content check judges those that matter.
struct NumberRange {
    double min;
    double max;
};

struct InspectedField {
    std::string name;
    FieldKind kind;
    nlohmann::json value;   // as content spells it: 1.5, [0, 1, 0], "OutBack", "templates/Box", "slot3", null
    bool authored = false;  // this file sets it (the component's own fields or an override); else a default
    std::optional<NumberRange> range;
    // Enums (their names), eases, assets of the accepted class, and ids of this file that name
    // an object of the accepted class; "(none)" first where null is allowed.
    std::vector<FieldChoice> choices;
    std::string accepts;  // the class a reference or an asset field takes
};

struct InspectedComponent {
    std::string type;
    std::size_t index = 0;  // among its built node's components
    bool enabled = true;
    ComponentPlace place;
    // Why its fields cannot be changed from this file (empty when they can).
    std::string locked;
    std::vector<InspectedField> fields;
};

struct InspectedNode {
    NodePlace place;
    std::string name;
    std::string tag;
    bool active = true;
    nlohmann::json position;  // [x, y, z]
    nlohmann::json rotation;  // as this file writes it: Euler degrees [x, y, z] or [x, y, z, w]
    nlohmann::json scale;
    // The instanced template, for an instance of this file.
    std::optional<std::string> instance;
    // The overrides an instance writes, as written.
    nlohmann::json overrides = nlohmann::json::array();
    std::string locked;  // why the node cannot be changed from this file (empty when it can)
    std::vector<InspectedComponent> components;
};

struct InspectedRecord {
    std::string type;
    std::vector<InspectedField> fields;
};
