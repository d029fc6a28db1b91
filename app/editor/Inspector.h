#pragma once
// Builds what the inspector shows (Inspection.h) from the content as built with the document:
// each value is read from the built object through its Fields(), so it is what the game gets,
// spelled as content spells it; whether the file sets it, and how, comes from the document.
//
//   Inspector inspector(doc, built, layout);
//   std::optional<InspectedNode> node = inspector.Node(*layout.Built(selected));

#include <optional>

#include "app/editor/ContentLibrary.h"
#include "app/editor/DocumentLayout.h"
#include "app/editor/Inspection.h"

class Inspector {
public:
    // `layout` is null for a settings record.
    Inspector(const ContentDocument& doc, const BuiltContent& built, const DocumentLayout* layout);

    // A node of the document's blueprint; nothing for one outside it.
    std::optional<InspectedNode> Node(const SceneNode& built) const;
    // The document's record; nothing when the document is no record or did not load.
    std::optional<InspectedRecord> Record() const;

    // The value this file writes for `field` of a component, or null when it writes none: its
    // own fields, or the last override of its instance that sets it.
    const nlohmann::ordered_json* Authored(const Component& component, const ComponentPlace& place,
                                           std::string_view field) const;
    // The same for a key of a node ("position"); for a node inside an instance, its overrides.
    const nlohmann::ordered_json* Authored(const NodePlace& place, std::string_view key) const;

private:
    std::vector<InspectedField> Fields(
        Object& object, const std::function<const nlohmann::ordered_json*(std::string_view)>& authored) const;
    std::vector<FieldChoice> Choices(const struct FieldDeclaration& field) const;
    std::string IdOf(const Object* object) const;

    const ContentDocument& _doc;
    const BuiltContent& _built;
    const DocumentLayout* _layout;
};
