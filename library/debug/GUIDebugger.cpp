#include "library/debug/GUIDebugger.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Screen.h"

void GUIDebugger::Created() {
    const auto* settings = dynamic_cast<const GUIDebugSettings*>(Resources::FindSettings(GUIDebugSettings::ResourcePath));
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

void GUIDebugger::AddString(std::string label, StringGUI::GetUpdatedValue getValueAction, int& index) {
    Add<StringGUI>(std::move(label), std::move(getValueAction), index);
}
void GUIDebugger::AddBool(std::string label, BoolGUI::GetUpdatedValue getValueAction, int& index) {
    Add<BoolGUI>(std::move(label), std::move(getValueAction), index);
}
void GUIDebugger::AddInt(std::string label, IntGUI::GetUpdatedValue getValueAction, int& index) {
    Add<IntGUI>(std::move(label), std::move(getValueAction), index);
}
void GUIDebugger::AddFloat(std::string label, FloatGUI::GetUpdatedValue getValueAction, int& index) {
    Add<FloatGUI>(std::move(label), std::move(getValueAction), index);
}
void GUIDebugger::AddVector2(std::string label, Vector2GUI::GetUpdatedValue getValueAction, int& index) {
    Add<Vector2GUI>(std::move(label), std::move(getValueAction), index);
}
void GUIDebugger::AddVector3(std::string label, Vector3GUI::GetUpdatedValue getValueAction, int& index) {
    Add<Vector3GUI>(std::move(label), std::move(getValueAction), index);
}

void GUIDebugger::Remove(int index) {
    auto row = _debugValues.find(index);
    if (row == _debugValues.end()) return;
    // A getter may remove its own row while that row draws: it is let go after the pass.
    if (_drawing) _retired.push_back(std::move(row->second));
    _debugValues.erase(row);
}

void GUIDebugger::Clear() {
    while (!_debugValues.empty()) Remove(_debugValues.begin()->first);
    _isOpened = false;
}

void GUIDebugger::DrawGui() {
    Rect square{static_cast<float>(Screen::Width() - Size), 0, Size, Size};
    if (Gui::Button(square, GuiTexture::Black)) _isOpened = !_isOpened;
    if (!_isOpened) return;
    _drawing = true;
    // Getters may add or remove rows: the next row is looked up after each one.
    for (auto it = _debugValues.begin(); it != _debugValues.end() && _isOpened;) {
        int id = it->first;
        it->second->OnGUI();
        it = _debugValues.upper_bound(id);
    }
    _drawing = false;
    _retired.clear();
}
