#pragma once
// The on-screen watch list of development builds. Code registers a label with a getter; while
// the list is open every row shows its label and the getter's current value. A black square of
// Size pixels in the top right corner of the screen opens and closes it.
//
//   int row = GUIDebugger::Instance().AddFloat("Speed", [&] { return mover.Speed(); });
//   ...
//   GUIDebugger::Instance().Remove(row);
//
// Row ids count up from 0 and are never given twice, not even after Clear. Sizes and style
// come from the settings record "settings/GUIDebugSettings"; without one the defaults apply.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "library/debug/BoolGUI.h"
#include "library/debug/FloatGUI.h"
#include "library/debug/GUIDebugSettings.h"
#include "library/debug/GUILayoutOptions.h"
#include "library/debug/GenericGUI.h"
#include "library/debug/IntGUI.h"
#include "library/debug/StringGUI.h"
#include "library/debug/Vector2GUI.h"
#include "library/debug/Vector3GUI.h"
#include "platform/Gui.h"
#include "platform/NodeSingleton.h"

class GUIDebugger : public NodeSingleton<GUIDebugger>, public GuiDrawer {
public:
    static constexpr int Size = 63;  // pixels, the side of the open/close square

    GUIDebugger() = default;
    // A copy made from a template starts closed and without rows.
    GUIDebugger(const GUIDebugger& other) : NodeSingleton(other), GuiDrawer(other) {}

    // Each adds a row and returns its id.
    int AddString(std::string label, StringGUI::GetUpdatedValue getValueAction);
    int AddBool(std::string label, BoolGUI::GetUpdatedValue getValueAction);
    int AddInt(std::string label, IntGUI::GetUpdatedValue getValueAction);
    int AddFloat(std::string label, FloatGUI::GetUpdatedValue getValueAction);
    int AddVector2(std::string label, Vector2GUI::GetUpdatedValue getValueAction);
    int AddVector3(std::string label, Vector3GUI::GetUpdatedValue getValueAction);
    // A row for any type that ValueText can show.
    template <class T>
    int AddCustom(std::string label, typename GenericGUI<T>::GetUpdatedValue getValueAction) {
        return Add<GenericGUI<T>>(std::move(label), std::move(getValueAction));
    }
    // An id that was never given, or was removed already, changes nothing.
    void Remove(int index);
    // Removes every row and closes the list.
    void Clear();

    bool IsOpened() const { return _isOpened; }
    const std::map<int, std::unique_ptr<IGUI>>& DebugValues() const { return _debugValues; }
    const GUIDebugSettings& Settings() const { return _guiDebugSettings; }
    GUILayoutOptions LayoutOptions() const { return _guiLayoutOptions; }

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void DrawGui() override;

private:
    template <class Row, class Getter>
    int Add(std::string label, Getter getValueAction) {
        int index = _lastIndex++;
        _debugValues[index] = std::make_unique<Row>(std::move(label), std::move(getValueAction),
                                                    _guiLayoutOptions, _guiDebugSettings.guiStyle);
        return index;
    }

    GUIDebugSettings _guiDebugSettings;
    GUILayoutOptions _guiLayoutOptions;
    bool _isOpened = false;
    int _lastIndex = 0;
    std::map<int, std::unique_ptr<IGUI>> _debugValues;
    bool _drawing = false;
    std::vector<std::unique_ptr<IGUI>> _retired;  // rows removed while the list draws
};
