/*
 * Records an edit's outcome for the panels: a refusal leaves the selection alone.
 */
#include "app/edit_window/EditorContext.h"

bool EditorContext::Apply(const EditResult& result) {
    problem = result.ok ? std::string() : result.error;
    if (result.ok && result.node) Select(result.node);
    return result.ok;
}

void EditorContext::Select(NodeKey node) {
    Select(NodePlace{node, false, ""});
}

void EditorContext::Select(const NodePlace& place) {
    // Emptied first, so an earlier finding's field and reveal do not linger.
    selection = {};
    selection.place = place;
}
