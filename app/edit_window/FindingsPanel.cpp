#include "app/edit_window/FindingsPanel.h"

#include <imgui.h>

namespace {
const ImVec4 kFinding{1.0f, 0.55f, 0.45f, 1};
const ImVec4 kElsewhere{0.8f, 0.7f, 0.55f, 1};
const ImVec4 kSound{0.55f, 0.85f, 0.55f, 1};
}  // namespace

void FindingsPanel::Draw(EditorContext& context) {
    const std::vector<LiveFinding>& findings = context.session.Findings();
    {
        if (findings.empty()) {
            ImGui::TextColored(kSound, "The content is sound.");
        } else {
            ImGui::Text("%zu finding%s", findings.size(), findings.size() == 1 ? "" : "s");
        }
        // What the last edit cost: the content loaded and checked, and the view built again.
        if (context.session.CanUndo() || context.session.CanRedo()) {
            ImGui::SameLine();
            ImGui::TextDisabled("  last edit: load and check in %.0f ms, the view in %.0f ms",
                                context.session.LastCheckSeconds() * 1000.0, context.previewSeconds * 1000.0);
        }
        ImGui::Separator();
        // The open file's findings first: those are the ones a click can take you to.
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < findings.size(); ++i) {
                const LiveFinding& f = findings[i];
                if (f.inDocument != (pass == 0)) continue;
                ImGui::PushID(static_cast<int>(i));
                ImGui::PushStyleColor(ImGuiCol_Text, f.inDocument ? kFinding : kElsewhere);
                const std::string text = f.Text();
                const bool clicked = ImGui::Selectable(text.c_str(), false, ImGuiSelectableFlags_None);
                ImGui::PopStyleColor();
                if (clicked && f.node) {
                    context.Select(*f.node);
                    context.selection.component = f.component;
                    context.selection.field = f.field;
                    context.selection.reveal = true;
                }
                if (ImGui::IsItemHovered()) {
                    // A row is cut at the panel's edge; the whole finding shows under the pointer.
                    ImGui::BeginTooltip();
                    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 40.0f);
                    ImGui::TextUnformatted(text.c_str());
                    if (!f.node)
                        ImGui::TextDisabled("about %s, which the open file does not hold", f.file.c_str());
                    ImGui::PopTextWrapPos();
                    ImGui::EndTooltip();
                }
                ImGui::PopID();
            }
    }
}
