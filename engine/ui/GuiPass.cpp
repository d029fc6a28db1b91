/*
 * Runs the immediate-mode GUI: Run calls the registered drawers that are still live, and their Gui
 * calls append commands and move a layout cursor. The static Gui functions forward to the pass of
 * the current UI system. Button and the layout calls assert that a pass is under way, so they
 * belong inside DrawGui. Commands and the tap outlast the pass; Run resets the command count and
 * the layout at its start.
 */
#include "engine/ui/GuiPass.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "platform/Component.h"

namespace engine {

GuiPass::GuiPass() {
    _drawers.reserve(8);
    _running.reserve(8);
    _commands.reserve(64);
}

void GuiPass::AddDrawer(GuiDrawer& drawer) {
    // The cast finds out whether the drawer is also a component, whose Ref then shows if it has
    // been destroyed.
    auto* component = dynamic_cast<Component*>(&drawer);
    _drawers.push_back({&drawer, Ref<Component>(component), component != nullptr});
}

void GuiPass::RemoveDrawer(GuiDrawer& drawer) {
    auto it =
        std::find_if(_drawers.begin(), _drawers.end(), [&](const Drawer& d) { return d.drawer == &drawer; });
    if (it != _drawers.end()) _drawers.erase(it);
}

void GuiPass::NoteTap(Vec2 press, Vec2 release) {
    _hasTap = true;
    _tapPress = press;
    _tapRelease = release;
}

void GuiPass::Run() {
    // A component destroyed without unregistering is dropped here rather than called.
    std::erase_if(_drawers, [](const Drawer& d) { return d.isComponent && !d.component; });
    // Walking a copy lets drawers register and unregister while drawing; one added now first draws
    // in the next pass.
    _running = _drawers;
    _count = 0;
    _cursor = {};
    _inRow = false;
    _rowHeight = 0;
    _drawing = true;
    for (const Drawer& d : _running) {
        // Components are judged by their Ref; a plain drawer has none, so its pointer is used only
        // if still in _drawers.
        if (d.isComponent) {
            Component* c = d.component.Get();
            if (!c || !c->IsActiveAndEnabled()) continue;
        } else if (std::find_if(_drawers.begin(), _drawers.end(),
                                [&](const Drawer& e) { return e.drawer == d.drawer; }) == _drawers.end()) {
            continue;  // removed by an earlier drawer of this pass
        }
        d.drawer->DrawGui();
    }
    if (_inRow) EndRow();
    _drawing = false;
}

GuiPass::Command& GuiPass::NextCommand() {
    // Entries past _count are left from earlier passes and still hold old values. The returned
    // reference lasts only until the next call, which may grow the vector.
    if (_count == _commands.size()) _commands.emplace_back();
    return _commands[_count++];
}

bool GuiPass::Button(Rect rect, GuiTexture texture) {
    PY_ASSERT(_drawing, "Gui::Button is only for DrawGui");
    Command& c = NextCommand();
    c.kind = CommandKind::Button;
    c.rect = rect;
    c.text.clear();
    c.style = {};
    c.texture = texture;
    // Press and release must both fall inside. The tap is not used up, so overlapping buttons can
    // each return true.
    return _hasTap && rect.Contains(_tapPress) && rect.Contains(_tapRelease);
}

void GuiPass::BeginHorizontal() {
    PY_ASSERT(_drawing, "Gui::BeginHorizontal is only for DrawGui");
    if (_inRow) EndRow();
    _inRow = true;
    _rowHeight = 0;
}

void GuiPass::EndHorizontal() {
    PY_ASSERT(_drawing, "Gui::EndHorizontal is only for DrawGui");
    if (_inRow) EndRow();
}

void GuiPass::EndRow() {
    // After a row with outer heights 20 and 30 the next line starts 30 lower, back at x 0.
    _cursor = {0, _cursor.y + _rowHeight};
    _rowHeight = 0;
    _inRow = false;
}

void GuiPass::Label(std::string_view text, const GuiStyle& style, float width, float height) {
    PY_ASSERT(_drawing, "Gui::Label is only for DrawGui");
    const RectOffset& m = style.margin;
    Command& c = NextCommand();
    c.kind = CommandKind::Label;
    c.rect = {_cursor.x + static_cast<float>(m.left), _cursor.y + static_cast<float>(m.top), width, height};
    c.text.assign(text);
    c.style = style;
    float outerHeight = height + static_cast<float>(m.top + m.bottom);
    if (_inRow) {
        _cursor.x += width + static_cast<float>(m.left + m.right);
        _rowHeight = std::max(_rowHeight, outerHeight);
    } else {
        _cursor.y += outerHeight;
    }
}

}  // namespace engine

void Gui::AddDrawer(GuiDrawer& drawer) {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->GetGui().AddDrawer(drawer);
}

void Gui::RemoveDrawer(GuiDrawer& drawer) {
    if (auto* ui = engine::TryCurrentService<engine::UISystem>()) ui->GetGui().RemoveDrawer(drawer);
}

bool Gui::Button(Rect rect, GuiTexture texture) {
    return engine::CurrentService<engine::UISystem>().GetGui().Button(rect, texture);
}
void Gui::BeginHorizontal() {
    engine::CurrentService<engine::UISystem>().GetGui().BeginHorizontal();
}
void Gui::EndHorizontal() {
    engine::CurrentService<engine::UISystem>().GetGui().EndHorizontal();
}
void Gui::Label(std::string_view text, const GuiStyle& style, float width, float height) {
    engine::CurrentService<engine::UISystem>().GetGui().Label(text, style, width, height);
}
