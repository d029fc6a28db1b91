#pragma once
// The level editor drawn over the window's 3D view: the tool bar, the scene tree, the template
// palette, the inspector, the content check's findings and the view's gizmos, all with Dear
// ImGui through the window's overlay hook. While a level is edited the editor holds the input
// (the game hears none of it); while it plays, the game has the input and the editor shows only
// its bar with the stop button.
//
// Keys: Ctrl+S save, Ctrl+Z undo, Ctrl+Y or Ctrl+Shift+Z redo, Ctrl+D duplicate, Delete delete,
// W move, E turn, F frame the selection, F5 play and stop.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/edit_window/BalanceView.h"
#include "app/edit_window/EditorContext.h"
#include "app/edit_window/FindingsPanel.h"
#include "app/edit_window/InspectorPanel.h"
#include "app/edit_window/LevelView.h"
#include "app/edit_window/PanelLayout.h"
#include "app/edit_window/SceneTreePanel.h"
#include "app/edit_window/TemplatePalette.h"
#include "app/edit_window/Toolbar.h"
#include "frontend/core/Overlay.h"

class EditorLayer final : public frontend::Overlay {
public:
    enum class QuitAnswer { SaveAndQuit, QuitWithoutSaving, GoOnEditing };

    explicit EditorLayer(EditorContext& context) : _context(context) { UpdateTitle(); }

    bool HoldsInput() const override { return _playing.empty(); }
    void KeyPressed(const frontend::KeyPress& key) override;
    void Draw(Vec2Int drawable) override;
    const std::string& Title() const override { return _title; }

    // What plays ("levels/Level1 from an empty save"); empty: back to editing.
    void SetPlaying(std::string playing) { _playing = std::move(playing); }
    // A line for the status (what a play reported, what balance found).
    void SetStatus(std::string status) { _status = std::move(status); }
    // The view's world was replaced (an edit, play, stop): nothing taken from the old one is kept.
    void PreviewReplaced() { _view.Forget(); }
    // The window was closed: quits at once without unsaved changes, else asks first.
    void AskToQuit();
    // Where the last frame drew an answer to the question on quitting; nothing while it is not asked.
    std::optional<Rect> AnswerRect(QuitAnswer answer) const;
    // The layout of the last frame drawn.
    const PanelLayout& Layout() const { return _layout; }
    const InspectorPanel& Inspector() const { return _inspector; }
    const LevelView& View() const { return _view; }
    const BalanceView& Balance() const { return _balance; }

private:
    struct Key {
        std::string name;
        bool ctrl, shift;
    };
    void RunKeys();
    void Frame();
    void DrawQuitQuestion();
    // The content check's findings and balance, as tabs under the view.
    void DrawBelow();
    void UpdateTitle();

    EditorContext& _context;
    PanelLayout _layout;
    Toolbar _toolbar;
    SceneTreePanel _tree;
    TemplatePalette _palette;
    InspectorPanel _inspector;
    FindingsPanel _findings;
    BalanceView _balance;
    bool _showBalance = false;
    LevelView _view;
    std::vector<Key> _keys;
    std::string _playing;
    std::string _status;
    std::string _title;
    bool _askingToQuit = false;
    std::map<QuitAnswer, Rect> _answers;
};
