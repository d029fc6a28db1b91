#pragma once
// The immediate-mode debug GUI: development overlays draw themselves every frame, after
// LateFrame, in screen pixels from the top-left corner (y down). A drawer registers itself
// (at Enabled, say) and is asked to draw each frame while it is registered; a drawer that is
// a component is skipped while it is not active and enabled.
//
//   void Enabled() override { Gui::AddDrawer(*this); }
//   void Disabled() override { Gui::RemoveDrawer(*this); }
//   void DrawGui() override { if (Gui::Button({x, 0, 63, 63}, GuiTexture::Black)) _open = !_open; }

#include <string_view>

#include "platform/Rect.h"

class GuiDrawer {
public:
    virtual ~GuiDrawer() = default;
    virtual void DrawGui() = 0;
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const RectOffset&) const = default;
};

struct GuiStyle {
    int fontSize = 0;  // 0: the default font size
    RectOffset border;
    RectOffset padding{2, 2, 2, 2};
    RectOffset margin{4, 4, 2, 2};
    RectOffset overflow;

    // The style labels get when none is given.
    static constexpr GuiStyle DefaultLabel() { return {}; }
    constexpr bool operator==(const GuiStyle&) const = default;
};

enum class GuiTexture { Black = 0, White = 1 };

namespace Gui {
void AddDrawer(GuiDrawer& drawer);
void RemoveDrawer(GuiDrawer& drawer);

// Only while drawing. True in the frame a tap that went down in the rectangle is lifted in it.
bool Button(Rect rect, GuiTexture texture);
// Labels between these are laid out left to right in one row; rows go top to bottom.
void BeginHorizontal();
void EndHorizontal();
void Label(std::string_view text, const GuiStyle& style, float width, float height);
}  // namespace Gui
