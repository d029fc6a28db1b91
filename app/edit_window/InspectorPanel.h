#pragma once
// The inspector: the selected node's name, tag, activity and pose, the template it instances
// with its overrides, and every component with every field its class declares, each with the
// widget of its kind (FieldEditor). What this file sets is marked and can be reset to what the
// template or the class gives; what the file cannot change (a part of a template no id reaches)
// is shown locked with the reason. Every change is an edit of the session: refused, it leaves
// the value as it was and the reason in the status line. For a settings record, its fields.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/edit_window/EditorContext.h"
#include "app/edit_window/FieldEditor.h"
#include "app/edit_window/PanelLayout.h"
#include "app/editor/Inspection.h"

class InspectorPanel {
public:
    void Draw(EditorContext& context, const PanelLayout& layout);

    // Where the last frame drew the widget of `field` of the first component of class
    // `component` ("" for the node's own keys: "name", "position"), in pixels from the top left.
    std::optional<Rect> FieldRect(std::string_view component, std::string_view field) const;

private:
    void DrawNode(EditorContext& context, const InspectedNode& node);
    void DrawComponent(EditorContext& context, const InspectedNode& node,
                       const InspectedComponent& component);
    void DrawRecord(EditorContext& context, const InspectedRecord& record);
    // One row: the field's name (marked when this file sets it), its widget and, when `reset`
    // is given, a button taking out what the file sets. Returns the value to commit.
    std::optional<nlohmann::json> Row(EditorContext& context, const std::string& component,
                                      const InspectedField& field, bool* reset);
    void Refresh(const EditorContext& context);

    FieldEditor _editor;
    std::map<std::string, Rect, std::less<>> _rects;
    // What is shown, made again when the document or the selection changes.
    std::uint64_t _revision = 0;
    NodePlace _shown;
    std::optional<InspectedNode> _node;
    std::optional<InspectedRecord> _record;
    double _highlightUntil = 0;
    std::string _highlight;  // "Component.field" of a finding's field
};
