/*
 * Draws the editor's panels each frame and turns queued key presses into edits or requests.
 * KeyPressed and AskToQuit record what happened; Draw acts on it, first working out the layout,
 * then running the keys, then drawing the panels and the question on quitting. Edits go through
 * the shared context to the session, while play, stop and quit are left as flags in the context's
 * requests, which EditorWindow takes up after the frame is presented. A non-empty _playing hides
 * everything but the tool bar and the question.
 */
#include "app/edit_window/EditorLayer.h"

#include <imgui.h>

#include "app/edit_view/PreviewWorld.h"
#include "app/edit_view/ScenePicker.h"
#include "platform/Camera.h"
#include "platform/SceneNode.h"

namespace {
constexpr const char* kQuitQuestion = "Unsaved changes";
}

void EditorLayer::KeyPressed(const frontend::KeyPress& key) {
    // Held until the next Draw, because RunKeys needs ImGui's state of that frame to tell whether
    // a text field has the keyboard.
    _keys.push_back({std::string(key.name), key.ctrl, key.shift});
}

void EditorLayer::AskToQuit() {
    if (!_context.session.IsModified()) {
        _context.requests.quit = true;
        return;
    }
    // This is called from event handling, outside the drawing of a frame, so the popup is only
    // noted here and DrawQuitQuestion opens it.
    _askingToQuit = true;
}

void EditorLayer::UpdateTitle() {
    const EditSession& session = _context.session;
    _title = (session.IsModified() ? "*" : "") + session.Document().Path() + " - Packyard level editor";
}

void EditorLayer::Draw(Vec2Int drawable) {
    _layout = PanelLayout::For(drawable);
    // Keys run before the panels, so the panels already show what the keys changed.
    RunKeys();
    _toolbar.Draw(_context, _layout, _playing, _status);
    // The exchange clears the request, so one request starts one run; _showBalance then brings its
    // tab to the front.
    if (std::exchange(_context.requests.balance, false)) {
        _balance.Start(_context);
        _showBalance = true;
    }
    _balance.Poll();
    if (_playing.empty()) {
        _tree.Draw(_context, _layout);
        _palette.Draw(_context, _layout);
        _inspector.Draw(_context, _layout);
        DrawBelow();
        _view.Draw(_context, _layout, drawable);
        // Comes after RunKeys, so F is answered in this frame. The window applies the camera
        // before it draws, so the new view shows from the next frame.
        if (_context.requests.frame) Frame();
    }
    DrawQuitQuestion();
    // Last, so the title's star reflects edits and saves made anywhere above.
    UpdateTitle();
}

void EditorLayer::RunKeys() {
    // Takes the whole queue and leaves it empty, so a press acts once even if nothing below wants
    // it.
    const std::vector<Key> keys = std::exchange(_keys, {});
    // Keys typed into a text field are that field's.
    const bool typing = ImGui::GetIO().WantTextInput;
    for (const Key& key : keys) {
        // Tested before the guard below, since F5 must work while a level plays and while a text
        // field has the keyboard.
        if (key.name == "F5") {
            if (_playing.empty()) {
                _context.requests.play = _context.playFrom;
            } else {
                _context.requests.stop = true;
            }
            continue;
        }
        if (!_playing.empty() || typing) continue;
        // Read again for each key: a Delete earlier in the same batch clears the selection, and a
        // following Ctrl+D must then do nothing.
        const NodeKey selected = _context.Selected();
        if (key.ctrl && key.name == "S") {
            Toolbar::Save(_context, _status);
        } else if (key.ctrl && (key.name == "Y" || (key.name == "Z" && key.shift))) {
            // Must be tested before plain Ctrl+Z, whose condition ignores Shift and would take
            // Ctrl+Shift+Z for an undo.
            Toolbar::Redo(_context);
        } else if (key.ctrl && key.name == "Z") {
            Toolbar::Undo(_context);
        } else if (key.ctrl && key.name == "D" && selected) {
            _context.Apply(_context.session.Duplicate(selected));
        } else if (key.name == "Delete" && selected) {
            if (_context.Apply(_context.session.Delete(selected))) _context.Select(NodeKey{});
        } else if (!key.ctrl && key.name == "W") {
            _context.gizmo = GizmoMode::Move;
        } else if (!key.ctrl && key.name == "E") {
            _context.gizmo = GizmoMode::Rotate;
        } else if (!key.ctrl && key.name == "F") {
            _context.requests.frame = true;
        }
    }
}

void EditorLayer::Frame() {
    // Cleared before the early returns, so a request that cannot be met is dropped and not retried
    // every frame.
    _context.requests.frame = false;
    PreviewWorld* preview = _context.preview;
    if (!preview) return;
    SceneNode* node = _context.Selected() ? preview->NodeAt(_context.selection.place) : preview->Root();
    if (!node) return;
    // A selected node is framed by its shapes. With no selection the root is framed by its floor
    // first, then by its shapes.
    std::optional<Bounds> box = _context.Selected() ? ShapeBounds(*node) : FloorBounds(*node);
    if (!box) box = ShapeBounds(*node);
    // Nothing to measure: a cube two units wide around the node. A node at (3, 0, 5) gives (2, -1,
    // 4) to (4, 1, 6).
    if (!box) box = Bounds{node->Position() - Vec3::One(), node->Position() + Vec3::One()};
    const Camera& camera = preview->ViewCamera();
    const Rect& view = _layout.view;
    _context.camera.Frame(*box, camera.fieldOfView, view.width / std::max(view.height, 1.0f));
    // The view is the part of the window between the panels: its middle is where the box goes.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The offset is a fraction of the window, with y growing downwards. In a 1600 by 1000 window a
    // view centred at (700, 450) gives (-0.0625, -0.05), and Pan gets (0.0625, -0.05).
    const Vec2 off{(view.Center().x - display.x * 0.5f) / display.x,
                   (view.Center().y - display.y * 0.5f) / display.y};
    _context.camera.Pan({-off.x, off.y}, camera.fieldOfView, display.x / std::max(display.y, 1.0f));
}

void EditorLayer::DrawBelow() {
    if (BeginPanel("##below", _layout.findings, _layout.textPixels, ImGuiWindowFlags_NoTitleBar) &&
        ImGui::BeginTabBar("below")) {
        const std::size_t findings = _context.session.Findings().size();
        // ImGui takes the tab's identity from the part after ###, so "Content check (3)" stays the
        // same tab when the count changes.
        const std::string check =
            "Content check" + (findings ? " (" + std::to_string(findings) + ")" : std::string()) + "###check";
        if (ImGui::BeginTabItem(check.c_str())) {
            _findings.Draw(_context);
            ImGui::EndTabItem();
        }
        const std::string balance =
            std::string(_balance.Running() ? "Balance (running)" : "Balance") + "###balance";
        // Selected for one frame only; kept longer, the flag would stop a person from switching to
        // the other tab.
        if (ImGui::BeginTabItem(balance.c_str(), nullptr,
                                std::exchange(_showBalance, false) ? ImGuiTabItemFlags_SetSelected : 0)) {
            _balance.Draw();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    // Called whatever BeginPanel returned, as ImGui asks for windows; EndTabBar, by contrast, is
    // due only when BeginTabBar succeeded.
    ImGui::End();
}

void EditorLayer::DrawQuitQuestion() {
    if (_askingToQuit) {
        ImGui::OpenPopup(kQuitQuestion);
        _askingToQuit = false;
    }
    // Emptied before the early return below, so AnswerRect finds no stale buttons once the popup
    // is gone.
    _answers.clear();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The pivot centres the popup on the point: in a 1600 by 1000 window its middle lies at (800,
    // 400).
    ImGui::SetNextWindowPos({display.x * 0.5f, display.y * 0.4f}, ImGuiCond_Always, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(kQuitQuestion, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    SetWindowTextPixels(_layout.textPixels);
    ImGui::Text("%s has changes that are not saved.", _context.session.Document().Path().c_str());
    for (const QuitAnswer answer :
         {QuitAnswer::SaveAndQuit, QuitAnswer::QuitWithoutSaving, QuitAnswer::GoOnEditing}) {
        if (answer != QuitAnswer::SaveAndQuit) ImGui::SameLine();
        const bool pressed = ImGui::Button(answer == QuitAnswer::SaveAndQuit         ? "Save and quit"
                                           : answer == QuitAnswer::QuitWithoutSaving ? "Quit without saving"
                                                                                     : "Go on editing");
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        // Corners become origin and size: (10, 20) to (110, 45) is stored as 10, 20, 100, 25.
        _answers[answer] = Rect{min.x, min.y, max.x - min.x, max.y - min.y};
        if (!pressed) continue;
        if (answer == QuitAnswer::SaveAndQuit) Toolbar::Save(_context, _status);
        if (answer != QuitAnswer::GoOnEditing && _context.problem.empty()) _context.requests.quit = true;
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

std::optional<Rect> EditorLayer::AnswerRect(QuitAnswer answer) const {
    auto it = _answers.find(answer);
    if (it == _answers.end()) return std::nullopt;
    return it->second;
}
