/*
 * Keeps the watch-list rows in a map ordered by id and draws them in that order while the list is
 * open. Created copies the settings, and Add hands the sizes and style held at that moment to the
 * new row, so a row added before Created keeps the defaults. Getters run in the middle of a
 * DrawGui pass and may add, remove or clear rows there; _drawing marks the pass and _retired holds
 * the rows removed during it.
 */
#include "library/debug/GUIDebugger.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Screen.h"

void GUIDebugger::Created() {
    const auto* settings =
        dynamic_cast<const GUIDebugSettings*>(Resources::FindSettings(GUIDebugSettings::ResourcePath));
    if (settings) {
        _guiDebugSettings = *settings;
    } else {
        Log::Error(std::string("GUIDebugger: no settings record \"") + GUIDebugSettings::ResourcePath +
                   "\"; the watch list uses the default sizes and style");
    }
    _guiLayoutOptions = _guiDebugSettings.LayoutOptions();
}

void GUIDebugger::Enabled() {
    Gui::AddDrawer(*this);
}

void GUIDebugger::Disabled() {
    Gui::RemoveDrawer(*this);
}

int GUIDebugger::AddString(std::string label, StringGUI::GetUpdatedValue getValueAction) {
    return Add<StringGUI>(std::move(label), std::move(getValueAction));
}
int GUIDebugger::AddBool(std::string label, BoolGUI::GetUpdatedValue getValueAction) {
    return Add<BoolGUI>(std::move(label), std::move(getValueAction));
}
int GUIDebugger::AddInt(std::string label, IntGUI::GetUpdatedValue getValueAction) {
    return Add<IntGUI>(std::move(label), std::move(getValueAction));
}
int GUIDebugger::AddFloat(std::string label, FloatGUI::GetUpdatedValue getValueAction) {
    return Add<FloatGUI>(std::move(label), std::move(getValueAction));
}
int GUIDebugger::AddVector2(std::string label, Vector2GUI::GetUpdatedValue getValueAction) {
    return Add<Vector2GUI>(std::move(label), std::move(getValueAction));
}
int GUIDebugger::AddVector3(std::string label, Vector3GUI::GetUpdatedValue getValueAction) {
    return Add<Vector3GUI>(std::move(label), std::move(getValueAction));
}

void GUIDebugger::Remove(int index) {
    auto row = _debugValues.find(index);
    if (row == _debugValues.end()) return;
    // A getter may remove its own row while that row draws: it is let go after the pass.
    if (_drawing) _retired.push_back(std::move(row->second));
    // The entry leaves the map at once, even during a pass; only the row's destruction waits in
    // _retired.
    _debugValues.erase(row);
}

void GUIDebugger::Clear() {
    while (!_debugValues.empty()) Remove(_debugValues.begin()->first);
    // Also ends a pass in progress, as DrawGui tests this flag before each row.
    _isOpened = false;
}

void GUIDebugger::DrawGui() {
    // On a screen 1920 pixels wide the square starts at x = 1857.
    Rect square{static_cast<float>(Screen::Width() - Size), 0, Size, Size};
    if (Gui::Button(square, GuiTexture::Black)) _isOpened = !_isOpened;
    if (!_isOpened) return;
    _drawing = true;
    // Getters may add or remove rows: the next row is looked up after each one.
    for (auto it = _debugValues.begin(); it != _debugValues.end() && _isOpened;) {
        int id = it->first;
        it->second->OnGUI();
        // Searching by id works even if the row just drawn is gone: with rows 1, 3 and 7, row 3 is
        // followed by 7. Rows added by a getter have higher ids, so they are reached in the same
        // pass.
        it = _debugValues.upper_bound(id);
    }
    _drawing = false;
    _retired.clear();
}
