#pragma once
// The immediate-mode debug GUI of one world. Every frame, after LateFrame, each registered
// drawer draws; what it draws is kept as a list of commands until the next pass, for the
// front end to show and for tests to read. Buttons answer the tap the input phase saw.

#include <span>
#include <string>
#include <vector>

#include "platform/Gui.h"
#include "platform/Ref.h"

class Component;

namespace engine {

class GuiPass {
public:
    enum class CommandKind { Button, Label };
    struct Command {
        CommandKind kind = CommandKind::Label;
        Rect rect;  // screen pixels, top-left origin, y down
        std::string text;
        GuiStyle style;
        GuiTexture texture = GuiTexture::Black;
    };

    GuiPass();

    void AddDrawer(GuiDrawer& drawer);
    void RemoveDrawer(GuiDrawer& drawer);

    // A tap of this frame, pressed and released at these points (top-left origin).
    void NoteTap(Vec2 press, Vec2 release);
    void ClearTap() { _hasTap = false; }
    void Run();
    bool IsDrawing() const { return _drawing; }
    std::span<const Command> Commands() const { return {_commands.data(), _count}; }

    bool Button(Rect rect, GuiTexture texture);
    void BeginHorizontal();
    void EndHorizontal();
    void Label(std::string_view text, const GuiStyle& style, float width, float height);

private:
    struct Drawer {
        GuiDrawer* drawer;
        Ref<Component> component;  // set when the drawer is a component
        bool isComponent;
    };
    Command& NextCommand();
    void EndRow();

    std::vector<Drawer> _drawers;
    std::vector<Drawer> _running;    // the drawers as they were when the pass began
    std::vector<Command> _commands;  // kept between passes so their strings keep their buffers
    std::size_t _count = 0;
    bool _drawing = false;
    bool _hasTap = false;
    Vec2 _tapPress, _tapRelease;
    bool _inRow = false;
    Vec2 _cursor;
    float _rowHeight = 0;
};

}  // namespace engine
