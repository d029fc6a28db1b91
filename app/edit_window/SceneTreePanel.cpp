/*
 * Draws the document's nodes as a tree and turns clicks, drags and menu picks into selection
 * changes or one pending edit. Draw walks the nodes through DrawNode, which recurses into open
 * rows and may record an action with its node keys; only after the panel is closed does Draw carry
 * that action out through the session. Nodes are remembered by key, not by pointer, so the pending
 * edit does not depend on an address. The last revealed selection is shared between frames, so
 * rows unfold and scroll once per change.
 */
#include "app/edit_window/SceneTreePanel.h"

#include <imgui.h>

#include <cstring>
#include <string>
#include <utility>

#include "app/edit_window/OverrideText.h"
#include "app/editor/AuthoredNode.h"

namespace {

// Drag source and drop target must use the same tag, or the drop is not accepted.
constexpr const char* kNodePayload = "packyard-node";
const ImVec4 kInactive{0.55f, 0.55f, 0.58f, 1};
const ImVec4 kTemplate{0.55f, 0.75f, 0.95f, 1};

// Keeps what follows the last slash: "templates/props/Crate.json" gives "Crate.json", and a path
// with no slash comes back whole.
std::string FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether `node` is `key` or holds it somewhere below.
bool Holds(const AuthoredNode& node, NodeKey key) {
    if (node.Key() == key) return true;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (Holds(node.Child(i), key)) return true;
    return false;
}

}  // namespace

void SceneTreePanel::Draw(EditorContext& context, const PanelLayout& layout) {
    if (BeginPanel("Scene", layout.tree, layout.textPixels)) {
        const AuthoredNode& top = context.session.Document().Top();
        for (std::size_t i = 0; i < top.ChildCount(); ++i) DrawNode(context, top.Child(i));
        // Set only after the walk, since the rows compare against the old value to see that the
        // selection is new. While the panel isn't drawn it stays as it was, so the reveal waits.
        _revealed = context.Selected();
    }
    ImGui::End();

    // Takes the action and resets it in one step, so an edit runs once and not again next frame.
    const Action action = std::exchange(_action, Action::None);
    switch (action) {
        case Action::Reparent: {
            // The parent is looked up again for its child count, which puts the moved node last;
            // if the key finds nothing, the move is dropped.
            const AuthoredNode* parent = context.session.Document().Find(_parent);
            if (parent) context.Apply(context.session.Reparent(_node, _parent, parent->ChildCount()));
            break;
        }
        case Action::Duplicate:
            context.Apply(context.session.Duplicate(_node));
            break;
        case Action::Delete:
            // The selection is cleared only when the delete went through and the deleted node was
            // the selected one; a refused delete leaves it alone.
            if (context.Apply(context.session.Delete(_node)) && context.Selected() == _node)
                context.Select(NodeKey{});
            break;
        case Action::None:
            break;
    }
}

void SceneTreePanel::DrawNode(EditorContext& context, const AuthoredNode& node) {
    const std::optional<std::string> instance = node.Instance();
    const nlohmann::ordered_json* overrides = node.Find("overrides");
    // DrawOverrides relies on this test: it iterates the key without checking that it exists.
    const bool hasOverrides = overrides && overrides->is_array() && !overrides->empty();
    const bool leaf = node.ChildCount() == 0 && !hasOverrides;
    const nlohmann::ordered_json* active = node.Find("active");
    // Only a literal false greys the row; a missing key or a value of another type counts as
    // active.
    const bool inactive = active && active->is_boolean() && !active->get<bool>();

    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (leaf) flags |= ImGuiTreeNodeFlags_Leaf;
    if (context.Selected() == node.Key()) flags |= ImGuiTreeNodeFlags_Selected;
    // The level's root starts open; rows open of themselves to show a selection made elsewhere.
    if (node.Parent() && !node.Parent()->Parent()) ImGui::SetNextItemOpen(true, ImGuiCond_Once);
    // Opens the ancestors of a new selection, not the selected row itself. Once it has been
    // revealed the test fails, so a person can fold those rows again, and the search below each
    // node is skipped.
    if (context.Selected() && context.Selected() != _revealed && node.Key() != context.Selected() &&
        Holds(node, context.Selected()))
        ImGui::SetNextItemOpen(true);

    // Every row has the same "##node" label, so the key is what tells their ImGui ids apart.
    ImGui::PushID(static_cast<int>(node.Key().value));
    if (inactive) ImGui::PushStyleColor(ImGuiCol_Text, kInactive);
    const bool open = ImGui::TreeNodeEx("##node", flags, "%s", node.Label().c_str());
    if (inactive) ImGui::PopStyleColor();
    if (context.Selected() == node.Key() && context.Selected() != _revealed) ImGui::SetScrollHereY();
    // A click on the arrow folds or unfolds the row without selecting it.
    if (ImGui::IsItemClicked(ImGuiMouseButton_Left) && !ImGui::IsItemToggledOpen())
        context.Select(node.Key());

    // The level's root stays where it is; everything else can be dragged onto another node.
    if (node.Parent() && node.Parent()->Parent() && ImGui::BeginDragDropSource()) {
        // ImGui copies the payload's bytes, so a local key is enough.
        const NodeKey key = node.Key();
        ImGui::SetDragDropPayload(kNodePayload, &key, sizeof key);
        ImGui::Text("Move %s", node.Label().c_str());
        ImGui::EndDragDropSource();
    }
    if (ImGui::BeginDragDropTarget()) {
        if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload(kNodePayload)) {
            NodeKey dragged;
            std::memcpy(&dragged, payload->Data, sizeof dragged);
            _action = Action::Reparent;
            _node = dragged;
            _parent = node.Key();
        }
        ImGui::EndDragDropTarget();
    }
    if (ImGui::BeginPopupContextItem("node menu")) {
        // Runs in each frame the menu is open, so the selection shows which node the menu acts on.
        context.Select(node.Key());
        const bool root = !node.Parent() || !node.Parent()->Parent();
        // The shortcut is only text beside the item; ImGui does not handle the key here.
        if (ImGui::MenuItem("Duplicate", "Ctrl+D", false, !root)) {
            _action = Action::Duplicate;
            _node = node.Key();
        }
        if (ImGui::MenuItem("Delete", "Delete", false, !root)) {
            _action = Action::Delete;
            _node = node.Key();
        }
        ImGui::EndPopup();
    }
    // Drawn after the click, drag and menu calls, because those act on the last item, which has to
    // be the tree row and not this text.
    if (instance) {
        ImGui::SameLine();
        ImGui::TextColored(kTemplate, "%s", FileName(*instance).c_str());
    }
    if (open) {
        if (hasOverrides) DrawOverrides(node);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(context, node.Child(i));
        // Only an open row pushed a tree level, so only then is one popped; the id below is popped
        // either way.
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void SceneTreePanel::DrawOverrides(const AuthoredNode& node) {
    for (const nlohmann::ordered_json& o : *node.Find("overrides")) {
        ImGui::Indent(ImGui::GetStyle().IndentSpacing * 0.5f);
        const std::string line = OverrideText(o);
        ImGui::TextDisabled("%s", line.c_str());
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", line.c_str());
        ImGui::Unindent(ImGui::GetStyle().IndentSpacing * 0.5f);
    }
}
