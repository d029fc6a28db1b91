/*
 * Lists the templates that match a filter and adds an instance of the chosen one to the document.
 * Draw keeps the choice and filter between frames, and both the button and a double click lead to
 * Add. Add picks a parent, works out a position and hands the edit to the session through the
 * context.
 */
#include "app/edit_window/TemplatePalette.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/edit_view/PreviewWorld.h"
#include "app/editor/AuthoredNode.h"
#include "engine/content/ContentPaths.h"
#include "platform/SceneNode.h"

namespace {

constexpr std::string_view kTemplates = "templates/";

// Where a new node goes: beside the selection, else at the end of the file's first root.
NodeKey ParentForNew(const EditorContext& context) {
    // A selected child of the root yields the root. A selected root has the top object as its
    // parent, which is refused, so the new node goes under the first root instead of becoming a
    // second one. A file without nodes gives an empty key.
    const ContentDocument& doc = context.session.Document();
    if (const AuthoredNode* selected = doc.Find(context.Selected()))
        if (const AuthoredNode* parent = selected->Parent(); parent && parent->Parent()) return parent->Key();
    const AuthoredNode& top = doc.Top();
    return top.ChildCount() > 0 ? top.Child(0).Key() : NodeKey{};
}

}  // namespace

void TemplatePalette::Draw(EditorContext& context, const PanelLayout& layout) {
    if (BeginPanel("Templates", layout.palette, layout.textPixels)) {
        // A settings record has no nodes, so nothing can be added to it.
        const bool canAdd = !context.session.Document().IsRecord();
        // A negative width leaves that much room at the right, here for the Add button.
        ImGui::SetNextItemWidth(-ImGui::GetFontSize() * 4.5f);
        ImGui::InputTextWithHint("##filter", "filter", &_filter);
        ImGui::SameLine();
        ImGui::BeginDisabled(!canAdd || _chosen.empty());
        if (ImGui::Button("Add")) Add(context, _chosen);
        ImGui::EndDisabled();
        if (ImGui::BeginChild("list")) {
            for (const std::string& path : context.session.TemplatePaths()) {
                const std::string shown =
                    path.starts_with(kTemplates) ? path.substr(kTemplates.size()) : path;
                // Case matters, and the match is against the shortened path, so typing the folder
                // prefix does not match it.
                if (!_filter.empty() && shown.find(_filter) == std::string::npos) continue;
                if (ImGui::Selectable(shown.c_str(), path == _chosen,
                                      ImGuiSelectableFlags_AllowDoubleClick)) {
                    _chosen = path;
                    if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left) && canAdd) Add(context, path);
                }
            }
        }
        ImGui::EndChild();
    }
    ImGui::End();
}

void TemplatePalette::Add(EditorContext& context, const std::string& path) {
    const NodeKey parent = ParentForNew(context);
    if (!parent) {
        context.problem = "the file has no node to put an instance under";
        return;
    }
    const Vec3 target = context.camera.Target();
    const float step = context.snap.MoveStep();
    // Snapping is done in world space on the ground plane, before the change to the parent's
    // space; under a turned or shifted parent the stored numbers need not be multiples of the
    // step. Without a preview node the world position is used as it is.
    Vec3 at{SnapTo(target.x, step), 0, SnapTo(target.z, step)};
    // The instance's position is in its parent's space.
    if (context.preview)
        if (const SceneNode* under = context.preview->NodeOf(parent)) at = under->InverseTransformPoint(at);
    context.Apply(context.session.AddInstance(parent, path, at));
}
