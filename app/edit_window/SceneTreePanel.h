#pragma once
// The scene tree: the document's nodes as its author wrote them. A template instance is one
// row, folded: its template's name beside it and its overrides listed under it, never the
// template's own nodes. A click selects; dragging a row onto another moves the node under it
// (keeping where it stands in the world); the context menu duplicates and deletes.

#include "app/edit_window/EditorContext.h"
#include "app/edit_window/PanelLayout.h"

class AuthoredNode;

class SceneTreePanel {
public:
    void Draw(EditorContext& context, const PanelLayout& layout);

private:
    void DrawNode(EditorContext& context, const AuthoredNode& node);
    static void DrawOverrides(const AuthoredNode& node);

    // Edits asked for while the tree is drawn, made once it is: the tree is not changed while
    // it is walked.
    enum class Action { None, Reparent, Duplicate, Delete };
    Action _action = Action::None;
    NodeKey _node, _parent;
    NodeKey _revealed;  // the selection the tree last opened its rows to show
};
