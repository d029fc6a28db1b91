#pragma once
// A watch-list row: a label and the current value of a getter, drawn as two cells of one
// fixed size side by side. The getter is called once each time the row draws.
//
//   GenericGUI<Vec3> row("Player", [&] { return player.Position(); }, {72, 144}, style);

#include <string>
#include <utility>

#include "library/debug/GUILayoutOptions.h"
#include "library/debug/GUIStyleSettings.h"
#include "library/debug/IGUI.h"
#include "library/debug/ValueText.h"
#include "library/primitives/Delegate.h"
#include "platform/Gui.h"

template <class T>
class GenericGUI : public IGUI {
public:
    using GetUpdatedValue = Delegate<T()>;

    GenericGUI(std::string label, GetUpdatedValue getValueEvent, GUILayoutOptions guiLayoutOptions,
               GUIStyleSettings skinSettings)
        : _label(std::move(label)),
          _getValueEvent(std::move(getValueEvent)),
          _guiLayoutOptions(guiLayoutOptions),
          _skinSettings(skinSettings) {}

    const std::string& Label() const { return _label; }
    const GUILayoutOptions& LayoutOptions() const { return _guiLayoutOptions; }
    const GUIStyleSettings& SkinSettings() const { return _skinSettings; }

    // Appends the getter's current value as text (see ValueText.h).
    virtual void GetValue(std::string& text) const { ValueText::Append(text, _getValueEvent()); }

    void OnGUI() override {
        Gui::BeginHorizontal();
        GuiStyle style = _skinSettings.LabelStyle();
        Gui::Label(_label, style, _guiLayoutOptions.width, _guiLayoutOptions.height);
        _text.clear();
        GetValue(_text);
        Gui::Label(_text, style, _guiLayoutOptions.width, _guiLayoutOptions.height);
        Gui::EndHorizontal();
    }

private:
    std::string _label;
    GetUpdatedValue _getValueEvent;
    GUILayoutOptions _guiLayoutOptions;
    GUIStyleSettings _skinSettings;
    std::string _text;  // kept so drawing every frame reuses one buffer
};
