/*
 * Draws the editor's bar in one of two forms, chosen by whether anything is playing, and holds the
 * save, undo and redo actions behind its buttons. Play, stop and balance are not run here: the bar
 * only sets flags in the context's requests. Gizmo, snapping and play source are read from the
 * context and written back each frame. A problem, when there is one, is shown in place of the
 * status in both forms.
 */
#include "app/edit_window/Toolbar.h"

#include <imgui.h>

#include <algorithm>

#include "app/edit_view/PlaySession.h"

namespace {
const ImVec4 kProblem{1.0f, 0.45f, 0.4f, 1};
const ImVec4 kNote{0.7f, 0.85f, 0.7f, 1};

// Draws a button that can be greyed out, with a tooltip, and leaves the cursor on the same row for
// the next item.
bool Button(const char* label, bool enabled, const std::string& tip) {
    ImGui::BeginDisabled(!enabled);
    const bool pressed = ImGui::Button(label);
    ImGui::EndDisabled();
    // A disabled item normally reports no hover; the flag lets the tip explain a greyed button
    // too.
    if (!tip.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", tip.c_str());
    ImGui::SameLine();
    return pressed;
}

void Gap() {
    ImGui::SameLine(0, ImGui::GetFontSize() * 1.2f);
}
}  // namespace

void Toolbar::Save(EditorContext& context, std::string& status) {
    const SaveResult saved = context.session.Save();
    if (!saved.ok) {
        context.problem = saved.error;
        return;
    }
    // A problem hides the status, so it has to go for the save message to be seen. A failed save
    // returns earlier and leaves the status as it was.
    context.problem.clear();
    status = saved.written ? "Saved " + context.session.Document().Path()
                           : context.session.Document().Path() + " already holds these bytes";
}

void Toolbar::Undo(EditorContext& context) {
    // With nothing to undo this does nothing, so callers need not ask first.
    if (context.session.CanUndo()) context.session.Undo();
}

void Toolbar::Redo(EditorContext& context) {
    if (context.session.CanRedo()) context.session.Redo();
}

void Toolbar::Draw(EditorContext& context, const PanelLayout& layout, const std::string& playing,
                   std::string& status) {
    if (playing.empty()) {
        if (BeginPanel("##toolbar", layout.toolbar, layout.textPixels, ImGuiWindowFlags_NoDecoration))
            DrawEditing(context, status);
        ImGui::End();
        return;
    }
    // While the level plays the bar keeps to the corner, clear of the game's own HUD as far as
    // it can, and grows for what a hot reload reports.
    const float width = std::min(layout.toolbar.width, layout.textPixels * 48.0f);
    // Equal minimum and maximum widths fix the width, while the height may grow with the text up
    // to the view's height.
    ImGui::SetNextWindowSizeConstraints({width, 0}, {width, layout.view.height});
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (BeginPanel("##playbar", {0, 0, width, 0}, layout.textPixels,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize)) {
        if (ImGui::Button("Stop (F5)")) context.requests.stop = true;
        ImGui::SameLine();
        ImGui::TextColored(kNote, "Playing %s", playing.c_str());
        if (!context.problem.empty()) {
            ImGui::PushStyleColor(ImGuiCol_Text, kProblem);
            ImGui::TextWrapped("%s", context.problem.c_str());
            ImGui::PopStyleColor();
        } else if (!status.empty()) {
            ImGui::TextWrapped("%s", status.c_str());
        }
    }
    ImGui::End();
}

void Toolbar::DrawEditing(EditorContext& context, std::string& status) {
    EditSession& session = context.session;
    if (Button("Save", session.IsModified(), "Ctrl+S")) Save(context, status);
    // The label is asked for only when there is something to undo; otherwise the tip is empty and
    // none is shown.
    if (Button("Undo", session.CanUndo(), session.CanUndo() ? session.UndoLabel() + "  (Ctrl+Z)" : ""))
        Undo(context);
    if (Button("Redo", session.CanRedo(), session.CanRedo() ? session.RedoLabel() + "  (Ctrl+Y)" : ""))
        Redo(context);
    Gap();
    // The radio buttons work on an int, so the mode is turned into 0 or 1 here and back again
    // below.
    int mode = context.gizmo == GizmoMode::Move ? 0 : 1;
    ImGui::RadioButton("Move (W)", &mode, 0);
    ImGui::SameLine();
    ImGui::RadioButton("Turn (E)", &mode, 1);
    context.gizmo = mode == 0 ? GizmoMode::Move : GizmoMode::Rotate;
    Gap();
    ImGui::Checkbox("Snap", &context.snap.enabled);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 4.0f);
    // Zero steps leave out ImGui's plus and minus buttons, so the field fits its narrow width.
    ImGui::InputFloat("m", &context.snap.metres, 0, 0, "%g");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 3.5f);
    ImGui::InputFloat("deg", &context.snap.degrees, 0, 0, "%g");
    // A step of nothing would snap everything onto one point.
    context.snap.metres = std::max(context.snap.metres, 0.01f);
    // Negative input is caught as well: typing -5 gives 0.1 degrees.
    context.snap.degrees = std::max(context.snap.degrees, 0.1f);
    Gap();
    // Empty when the main scene does not list this document, which greys out both Play and
    // Balance.
    const std::optional<int> level =
        LevelIndexInMainScene(session.Built().store, session.Document().AssetPath());
    if (Button("Play (F5)", level.has_value(),
               level ? "Plays this level as it stands, in this window"
                     : "Only a level the main scene lists can be played from here"))
        context.requests.play = context.playFrom;
    // The indices must follow the order of the zero-separated items in the combo: 0 is the empty
    // save, 1 the current one.
    int from = context.playFrom == PlayFrom::EmptySave ? 0 : 1;
    // As wide as the longer item plus room for the arrow, so the text is not cut.
    ImGui::SetNextItemWidth(ImGui::CalcTextSize("from the current save").x + ImGui::GetFrameHeight() * 1.5f);
    ImGui::Combo("##from", &from, "from an empty save\0from the current save\0");
    context.playFrom = from == 0 ? PlayFrom::EmptySave : PlayFrom::CurrentSave;
    ImGui::SameLine();
    if (Button("Balance", level.has_value(), "The autopilot plays this level over a few seeds"))
        context.requests.balance = true;
    // Ends the row that the last button left open, so the message starts on its own line.
    ImGui::NewLine();
    if (!context.problem.empty()) {
        ImGui::TextColored(kProblem, "%s", context.problem.c_str());
    } else {
        ImGui::TextColored(kNote, "%s", status.c_str());
    }
}
