#pragma once
// What the editor's panels share in one frame: the session they edit, the view they look at,
// what is selected, the gizmo and snapping in use, and what they ask of the window (which acts
// on it once the frame is drawn: a world is never replaced while it is being drawn).

#include <optional>
#include <string>

#include "app/edit_view/EditorCamera.h"
#include "app/edit_view/GridSnap.h"
#include "app/edit_view/PlaySession.h"
#include "app/editor/EditSession.h"

class PreviewWorld;

enum class GizmoMode { Move, Rotate };

struct EditorSelection {
    // A node of the document, or (a finding's) a node inside one of its template instances.
    NodePlace place;
    // A field the inspector is to show and scroll to (a finding's), by its component's class.
    std::string component;
    std::string field;
    bool reveal = false;
};

// What the window does after the frame.
struct EditorRequests {
    std::optional<PlayFrom> play;
    bool stop = false;
    bool quit = false;   // quit now: the question about unsaved changes is answered
    bool frame = false;  // frame the selection (or the whole level) in the view
    bool balance = false;
};

struct EditorContext {
    EditorContext(EditSession& s, EditorCamera& c) : session(s), camera(c) {}

    EditSession& session;
    EditorCamera& camera;
    PreviewWorld* preview = nullptr;  // null while playing
    EditorSelection selection;
    GridSnap snap;
    GizmoMode gizmo = GizmoMode::Move;
    PlayFrom playFrom = PlayFrom::EmptySave;
    EditorRequests requests;
    // The last edit's refusal (or another problem), shown until the next edit.
    std::string problem;
    // What the view took to show the last edit: the preview world built anew.
    double previewSeconds = 0;

    // Runs an edit; a refusal is kept for the status line. True when it was made.
    bool Apply(const EditResult& result);
    void Select(NodeKey node);
    void Select(const NodePlace& place);
    NodeKey Selected() const { return selection.place.node; }
};
