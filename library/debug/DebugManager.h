#pragma once
// The debug panel: opening and closing it, showing the gizmos (debug-only marker nodes), the
// time scale, deleting the saved preferences and the level's name. Its operations are bound to
// the panel's buttons and slider; the last one taken is named on the panel.
//
// The slider drives the time scale only while the panel is open.

#include <string>
#include <string_view>
#include <vector>

#include "library/debug/DebugState.h"
#include "library/primitives/CallbackList.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"
#include "platform/Slider.h"
#include "platform/TextLabel.h"

class DebugManager : public Component {
public:
    Ref<SceneNode> debugPanel;
    Ref<TextLabel> lastActionText;  // optional: "Last Action\n<action>"
    Ref<TextLabel> gizmosText;      // "Gizmos\nON" or "Gizmos\nOFF"
    DebugState gizmosVisibility = DebugState::Off;
    CallbackList<DebugState> onGizmosVisibilityChange;
    std::vector<Ref<SceneNode>> gizmoObjects;
    CallbackList<> onDataReset;
    Ref<TextLabel> timeScaleText;
    Ref<Slider> timeScaleSlider;  // optional
    Ref<TextLabel> levelNameText;

    void OpenDebugMenu();
    void CloseDebugMenu();
    void ToggleGizmosVisibility();
    // Every gizmo node that still exists is shown or hidden.
    void ChangeGizmoVisibility(bool visibility);
    // Deletes every saved preference, then tells the listeners of onDataReset.
    void ResetSavedData();
    // The time scale becomes `value` (0 for anything below, or not a number).
    void OnTimeScaleValueChanged(float value);
    // The slider takes input and drives the time scale, or stops doing both.
    void ChangeTimeScaleInteractivity(bool interactable);
    void ResetTimeScale();
    void SetCurrentLevelName(std::string_view levelName);

    void Fields(FieldVisitor& visitor) override;
    void Disabled() override;

private:
    void UpdateLastActionText(std::string_view lastAction);
    void ShowTimeScale(float value);
    static void SetText(const Ref<TextLabel>& label, std::string text);

    // While the time scale slider is interactable. The slider outlives the panel's component
    // in many scenes; it must not call a component that is gone.
    SignalConnections<1> _timeScaleConnection;
};
