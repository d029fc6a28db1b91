#include "library/debug/DebugManager.h"

#include "library/text/NumberText.h"
#include "platform/Fields.h"
#include "platform/PrefsStore.h"
#include "platform/Time.h"

namespace {
std::string OneDecimal(float value) {
    std::string text;
    NumberText::AppendFixed(text, value, 1);
    return text;
}
}  // namespace

void DebugManager::SetText(const Ref<TextLabel>& label, std::string text) {
    if (TextLabel* l = label.Get()) l->SetText(std::move(text));
}

void DebugManager::UpdateLastActionText(std::string_view lastAction) {
    SetText(lastActionText, "Last Action\n" + std::string(lastAction));
}

void DebugManager::OpenDebugMenu() {
    if (SceneNode* panel = debugPanel.Get()) panel->SetActive(true);
    // Brings the gizmo objects in line with the stored state, which they may not match yet.
    // Closing the panel leaves them as they are.
    ChangeGizmoVisibility(gizmosVisibility == DebugState::On);
    ChangeTimeScaleInteractivity(true);
    UpdateLastActionText("Debug Panel Opened");
}

void DebugManager::CloseDebugMenu() {
    if (SceneNode* panel = debugPanel.Get()) panel->SetActive(false);
    ChangeTimeScaleInteractivity(false);
    UpdateLastActionText("Debug Panel Closed");
}

void DebugManager::ToggleGizmosVisibility() {
    gizmosVisibility = gizmosVisibility == DebugState::On ? DebugState::Off : DebugState::On;
    bool on = gizmosVisibility == DebugState::On;
    SetText(gizmosText, on ? "Gizmos\nON" : "Gizmos\nOFF");
    // The new state is stored before this call, so a listener that reads gizmosVisibility sees the
    // same value it is passed; the gizmo objects themselves switch only afterwards.
    onGizmosVisibilityChange.Call(gizmosVisibility);
    ChangeGizmoVisibility(on);
    UpdateLastActionText("Toggle Gizmos Visibility to <b>" + std::string(DebugStateName(gizmosVisibility)) +
                         "</b>");
}

void DebugManager::ChangeGizmoVisibility(bool visibility) {
    for (const Ref<SceneNode>& gizmo : gizmoObjects)
        if (SceneNode* node = gizmo.Get()) node->SetActive(visibility);
}

void DebugManager::ResetSavedData() {
    PrefsStore::DeleteAll();
    // Listeners run after the preferences are deleted, so anything they store now is kept.
    onDataReset.Call();
    UpdateLastActionText("Reset saved data");
}

void DebugManager::ShowTimeScale(float value) {
    SetText(timeScaleText, "Current Time Scale : " + OneDecimal(value));
}

void DebugManager::OnTimeScaleValueChanged(float value) {
    // Negative values become 0, and so does NaN, since its comparison is false: -0.5 pauses time.
    value = value > 0 ? value : 0;
    Time::SetTimeScale(value);
    ShowTimeScale(value);
    UpdateLastActionText("Time Scale set to : " + OneDecimal(value));
}

void DebugManager::ChangeTimeScaleInteractivity(bool interactable) {
    Slider* slider = timeScaleSlider.Get();
    if (!slider) return;
    slider->SetInteractable(interactable);
    // Opening an open panel again must not make one slider move call us twice.
    _timeScaleConnection.Reset();
    if (interactable)
        _timeScaleConnection = {slider->onValueChanged.Connect(this, &DebugManager::OnTimeScaleValueChanged)};
}

void DebugManager::ResetTimeScale() {
    Time::SetTimeScale(1);
    if (Slider* slider = timeScaleSlider.Get()) slider->SetValue(1);
    // The label and the last action are written after the slider moves, so the reset's texts stand
    // even if SetValue calls OnTimeScaleValueChanged, which writes its own.
    ShowTimeScale(1);
    UpdateLastActionText("Time Scale reset to : 1.0");
}

void DebugManager::SetCurrentLevelName(std::string_view levelName) {
    SetText(levelNameText, std::string(levelName));
}

void DebugManager::Disabled() {
    _timeScaleConnection.Reset();
}

void DebugManager::Fields(FieldVisitor& visitor) {
    visitor.Field("debugPanel", debugPanel);
    visitor.Field("lastActionText", lastActionText);
    visitor.Field("gizmosText", gizmosText);
    visitor.Field("gizmosVisibility", gizmosVisibility);
    visitor.Field("gizmoObjects", gizmoObjects);
    visitor.Field("timeScaleText", timeScaleText);
    visitor.Field("timeScaleSlider", timeScaleSlider);
    visitor.Field("levelNameText", levelNameText);
}
