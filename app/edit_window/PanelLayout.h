#pragma once
// Where the editor's panels sit in the window, as parts of the drawable size: a tool bar across
// the top, the scene tree over the template palette on the left, the inspector on the right,
// the content check's findings under the view. Fixed places, so a person's hands (and a script's
// clicks) find everything where it was; the view is what is left in the middle.

#include "platform/Math.h"
#include "platform/Rect.h"

struct PanelLayout {
    // Pixels; top-left origin, as Dear ImGui places windows.
    Rect toolbar, tree, palette, inspector, findings, view;
    float textPixels = 16;  // the editor's text height

    static PanelLayout For(Vec2Int drawable);
};

// Makes the current ImGui window's text `textPixels` high, whatever the overlay's global scale is
// for the game's own panels.
void SetWindowTextPixels(float textPixels);

// Begins a fixed window of the editor at `place`, with the editor's text size. Always pair with
// ImGui::End().
bool BeginPanel(const char* title, const Rect& place, float textPixels, int extraFlags = 0);
