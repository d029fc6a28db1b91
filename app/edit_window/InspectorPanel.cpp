/*
 * Keeps a snapshot of the selected node or the settings record and draws it as two-column rows of
 * name and widget. Refresh takes the snapshot again when the session's revision or the selected
 * place has changed, and it has to run before anything is drawn. Row hands an edited value back to
 * its caller, which turns it into a session edit through context.Apply, so the new value shows
 * once a later frame has refreshed. A finding's reveal request is turned into a timed highlight at
 * the start of Draw and cleared at its end.
 */
#include "app/edit_window/InspectorPanel.h"

#include <imgui.h>

#include "app/edit_window/OverrideText.h"
#include "app/editor/AuthoredNode.h"

namespace {

const ImVec4 kLocked{0.9f, 0.6f, 0.3f, 1};
const ImVec4 kAuthored{1.0f, 0.85f, 0.4f, 1};
constexpr double kHighlightSeconds = 2.5;

// The same key names a row's rectangle, its highlight and its widget. The node's own keys have an
// empty component, so "position" becomes ".position" and can't clash with a component's field.
std::string RectKey(std::string_view component, std::string_view field) {
    return std::string(component) + "." + std::string(field);
}

// Wraps one of the node's own keys as an InspectedField, so Row can draw it just like a
// component's field.
InspectedField NodeField(std::string name, FieldKind kind, nlohmann::json value, bool authored) {
    InspectedField f;
    f.name = std::move(name);
    f.kind = kind;
    f.value = std::move(value);
    f.authored = authored;
    return f;
}

}  // namespace

// Answers from the rows of the last Draw. A field whose row was not drawn, for example under a
// folded component header, gives nullopt.
std::optional<Rect> InspectorPanel::FieldRect(std::string_view component, std::string_view field) const {
    auto it = _rects.find(RectKey(component, field));
    if (it == _rects.end()) return std::nullopt;
    return it->second;
}

void InspectorPanel::Refresh(const EditorContext& context) {
    const EditSession& session = context.session;
    const NodePlace& selected = context.selection.place;
    // Both must be unchanged: an edit can alter the values of the same node, and a new selection
    // needs another node at the same revision.
    if (_revision == session.Revision() && _shown == selected) return;
    _revision = session.Revision();
    _shown = selected;
    // Emptied before the early return below, so a missing layout or an empty selection doesn't
    // leave the previous node on show.
    _node.reset();
    _record = session.Inspect().Record();
    const DocumentLayout* layout = session.Layout();
    if (!layout || !selected.node) return;
    const SceneNode* built = nullptr;
    if (!selected.inside) {
        built = layout->Built(selected.node);
    } else if (!selected.target.empty()) {
        // A part inside a template instance is looked up by its target with no component named.
        // The cast gives null when the hit is something other than a node, and _node then stays
        // empty.
        built = dynamic_cast<const SceneNode*>(layout->OverrideHit(selected.node, selected.target, ""));
    }
    if (built) _node = session.Inspect().Node(*built);
}

void InspectorPanel::Draw(EditorContext& context, const PanelLayout& layout) {
    Refresh(context);
    // Row fills this again each frame, so a row that is no longer drawn doesn't keep an old
    // rectangle.
    _rects.clear();
    // The request lasts one frame, but the highlight it starts runs on for kHighlightSeconds.
    if (context.selection.reveal) {
        _highlight = RectKey(context.selection.component, context.selection.field);
        _highlightUntil = ImGui::GetTime() + kHighlightSeconds;
    }
    if (BeginPanel("Inspector", layout.inspector, layout.textPixels)) {
        // A record comes first: when the session has one, it is shown whatever the selection is.
        if (_record) {
            DrawRecord(context, *_record);
        } else if (_node) {
            DrawNode(context, *_node);
        } else {
            ImGui::TextDisabled("Select a node in the tree or in the view.");
        }
    }
    // ImGui wants End after every Begin, even when Begin returned false.
    ImGui::End();
    // Cleared only after the rows are drawn, because Row reads it to decide whether to scroll.
    context.selection.reveal = false;
}

// Applies nothing itself: the edited value is returned and a click on the button sets *reset, so
// each caller chooses the session call that fits. With a null reset the row has no button, even
// when the field is authored.
std::optional<nlohmann::json> InspectorPanel::Row(EditorContext& context, const std::string& component,
                                                  const InspectedField& field, bool* reset) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    const std::string key = RectKey(component, field.name);
    const bool highlighted = key == _highlight && ImGui::GetTime() < _highlightUntil;
    if (highlighted)
        ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg0, ImGui::GetColorU32({0.6f, 0.2f, 0.2f, 0.6f}));
    if (field.authored) {
        ImGui::TextColored(kAuthored, "%s", field.name.c_str());
    } else {
        ImGui::TextUnformatted(field.name.c_str());
    }
    if (ImGui::IsItemHovered()) {
        std::string tip = std::string(FieldKindName(field.kind));
        if (!field.accepts.empty()) tip += " (" + field.accepts + ")";
        tip += field.authored ? "; set by this file" : "; the template's or the class's value";
        ImGui::SetTooltip("%s", tip.c_str());
    }
    ImGui::TableSetColumnIndex(1);
    // A negative width in ImGui stops that far short of the right edge. -1 fills the column, and
    // the larger value leaves room for the reset button on the same line.
    ImGui::SetNextItemWidth(reset && field.authored ? -ImGui::GetFrameHeight() * 1.2f : -1.0f);
    // The "##" hides the label but keeps the key as the widget's ImGui ID.
    const std::string label = "##" + key;
    std::optional<nlohmann::json> out = _editor.Draw(label.c_str(), field);
    // Has to be read before the reset button is drawn, since the button would then be ImGui's last
    // item.
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    _rects[key] = {min.x, min.y, max.x - min.x, max.y - min.y};
    // Scrolls only in the frame of the request, so the user can scroll away while the row is still
    // highlighted.
    if (highlighted && context.selection.component == component && context.selection.field == field.name &&
        context.selection.reveal)
        ImGui::SetScrollHereY();
    if (reset && field.authored) {
        ImGui::SameLine();
        // Every reset button is labelled "x", so the key is pushed to give each row's button its
        // own ID.
        ImGui::PushID(key.c_str());
        if (ImGui::SmallButton("x")) *reset = true;
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("Take out what this file sets");
        ImGui::PopID();
    }
    return out;
}

void InspectorPanel::DrawNode(EditorContext& context, const InspectedNode& node) {
    EditSession& session = context.session;
    if (node.instance) ImGui::TextWrapped("Instance of %s", node.instance->c_str());
    if (!node.locked.empty()) ImGui::TextColored(kLocked, "%s", node.locked.c_str());
    ImGui::BeginDisabled(!node.locked.empty());
    if (ImGui::BeginTable("node", 2, ImGuiTableFlags_SizingStretchProp)) {
        ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthStretch, 0.36f);
        ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch, 0.64f);
        // Four numbers are a quaternion; any other rotation is shown as a Vec3.
        const bool quaternion = node.rotation.is_array() && node.rotation.size() == 4;
        const Inspector inspector = session.Inspect();
        const auto written = [&](std::string_view key) {
            return inspector.Authored(node.place, key) != nullptr;
        };
        const InspectedField keys[] = {
            NodeField("name", FieldKind::String, node.name, written("name")),
            NodeField("tag", FieldKind::String, node.tag, written("tag")),
            NodeField("active", FieldKind::Bool, node.active, written("active")),
            NodeField("position", FieldKind::Vec3, node.position, written("position")),
            NodeField("rotation", quaternion ? FieldKind::Quat : FieldKind::Vec3, node.rotation,
                      written("rotation")),
            NodeField("scale", FieldKind::Vec3, node.scale, written("scale")),
        };
        // An edit applied here leaves `node` alone, as only Refresh replaces the snapshot; the
        // remaining rows still show the old values in this frame.
        for (const InspectedField& key : keys)
            if (std::optional<nlohmann::json> value = Row(context, "", key, nullptr))
                context.Apply(session.SetNodeKey(node.place, key.name, *value));
        ImGui::EndTable();
    }
    ImGui::EndDisabled();
    if (node.overrides.is_array() && !node.overrides.empty()) {
        ImGui::Spacing();
        ImGui::TextDisabled("Overrides of the template");
        for (const auto& o : node.overrides) {
            ImGui::Bullet();
            ImGui::TextWrapped("%s", OverrideText(o).c_str());
        }
    }
    for (const InspectedComponent& component : node.components) DrawComponent(context, node, component);
}

void InspectorPanel::DrawComponent(EditorContext& context, const InspectedNode& node,
                                   const InspectedComponent& component) {
    // Two components of the same type would share header and widget IDs without the index.
    ImGui::PushID(static_cast<int>(component.index));
    // Tests whether the highlight starts with this type. The dot matters: without it "Text" would
    // also match "TextLabel.text". The header is held open until the highlight runs out, as a
    // folded one would hide the field.
    if (_highlight.rfind(component.type + ".", 0) == 0 && ImGui::GetTime() < _highlightUntil)
        ImGui::SetNextItemOpen(true);
    const std::string header = component.type + (component.enabled ? "" : "  (disabled)");
    if (ImGui::CollapsingHeader(header.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        if (!component.locked.empty()) ImGui::TextColored(kLocked, "%s", component.locked.c_str());
        ImGui::BeginDisabled(!component.locked.empty());
        if (ImGui::BeginTable("fields", 2, ImGuiTableFlags_SizingStretchProp)) {
            ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthStretch, 0.36f);
            ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch, 0.64f);
            // The index picks the component, so two of the same type are edited separately.
            const ComponentAddress at{node.place, component.index};
            for (const InspectedField& field : component.fields) {
                bool reset = false;
                std::optional<nlohmann::json> value = Row(context, component.type, field, &reset);
                if (value) context.Apply(context.session.SetField(at, field.name, *value));
                if (reset) context.Apply(context.session.ResetField(at, field.name));
            }
            ImGui::EndTable();
        }
        ImGui::EndDisabled();
    }
    ImGui::PopID();
}

void InspectorPanel::DrawRecord(EditorContext& context, const InspectedRecord& record) {
    ImGui::Text("%s", record.type.c_str());
    ImGui::TextDisabled("%s", context.session.Document().Path().c_str());
    // EndTable may only be called when BeginTable returned true, so leaving here is correct.
    if (!ImGui::BeginTable("record", 2, ImGuiTableFlags_SizingStretchProp)) return;
    ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthStretch, 0.4f);
    ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch, 0.6f);
    for (const InspectedField& field : record.fields)
        if (std::optional<nlohmann::json> value = Row(context, record.type, field, nullptr))
            context.Apply(context.session.SetRecordField(field.name, *value));
    ImGui::EndTable();
}
