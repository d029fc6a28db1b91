/*
 * Keeps a list of panels, each with a kind, and switches them by comparing kinds. The level reset
 * and win events, heard while enabled, both rewrite the level labels from the stored level counter
 * first and then show one kind of panel alone. The fade works apart from the panels, on its own
 * image, and hands back a completion that a routine can await.
 */
#include "game/presentation/UIManager.h"

#include <string>
#include <string_view>

#include "game/framework/EventBus.h"
#include "game/framework/LevelState.h"
#include "platform/Fields.h"
#include "platform/GraphicTweens.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"

namespace {
// A type no panel is asked for: what a panel without an authored kind gets.
constexpr int kUnauthoredType = -1;

// Replaces the first "{0}" only: "Level {0}" with 7 becomes "Level 7". A format without it comes
// back unchanged.
std::string WithNumber(std::string_view format, long long number) {
    std::string text(format);
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

void SetLabel(const Ref<TextLabel>& label, std::string_view format, long long number) {
    if (TextLabel* l = label.Get()) l->SetText(WithNumber(format, number));
}
}  // namespace

void UIManager::Fields(FieldVisitor& visitor) {
    visitor.Field("fadeImage", fadeImage);
    visitor.ReferenceList("panels",
                          {&panels, [](void* l) { return static_cast<std::vector<Panel>*>(l)->size(); },
                           [](void* l, std::size_t n) { static_cast<std::vector<Panel>*>(l)->resize(n); },
                           [](void* l, std::size_t i) {
                               // The slot lies inside the vector's own storage, so a resize makes
                               // an address taken earlier invalid.
                               return &(*static_cast<std::vector<Panel>*>(l))[i].panelObject.IdSlot();
                           }},
                          FieldType::Of<SceneNode>());
    // The kinds are copied out before the visit and back after it, so the visitor sees the current
    // values and whatever it changes reaches the panels.
    std::vector<int> types;
    types.reserve(panels.size());
    for (const Panel& panel : panels) types.push_back(static_cast<int>(panel.panelType));
    visitor.Field("panelTypes", types);
    // The longer list decides the panel count. Three nodes with kinds {2, 3} leave the third panel
    // at -1, which only All matches; two nodes with three kinds add a panel without a node.
    if (types.size() > panels.size()) panels.resize(types.size());
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i].panelType = static_cast<PanelType>(i < types.size() ? types[i] : kUnauthoredType);
    visitor.Field("winLevelText", winLevelText);
    visitor.Field("loseLevelText", loseLevelText);
    visitor.Field("levelText", levelText);
    visitor.Field("moneyUI", moneyUI);
}

void UIManager::Enabled() {
    _connections = {EventBus::OnLevelWin.Connect(this, &UIManager::OnLevelWin),
                    EventBus::OnLevelReset.Connect(this, &UIManager::OnLevelReset)};
}

void UIManager::Disabled() {
    _connections.Reset();
}

TweenCompletion UIManager::Fade(FadeType fadeType, float duration, EaseCurve ease) {
    Image* image = fadeImage.Get();
    if (!image) {
        Log::Error("UIManager on " + Node().Name() + ": Fade has no fadeImage to fade");
        // The caller gets a completion even without an image, here that of an empty tween.
        return Tween{}.Completion();
    }
    image->Node().SetActive(true);
    // Set at the start of both fade directions and cleared on completion, so even a fade to
    // transparent blocks touches until it ends.
    image->SetRaycastTarget(true);
    const float alpha = fadeType == FadeType::In ? 1.0f : 0.0f;
    // The tween belongs to the image's node and dies with it, so the image outlives the callback.
    Tween fade = Tweens::Fade(*image, alpha, duration).SetEase(ease).OnComplete([image] {
        image->SetRaycastTarget(false);
    });
    return fade.Completion();
}

void UIManager::ShowPanel(PanelType panelType, bool hideOthers) {
    for (const Panel& panel : panels) {
        // For All this branch takes every panel, so hideOthers has no effect then.
        if (panel.panelType == panelType || panelType == PanelType::All)
            panel.Show();
        else if (hideOthers)
            panel.Hide();
    }
}

void UIManager::HidePanel(PanelType panelType) {
    for (const Panel& panel : panels)
        if (panel.panelType == panelType || panelType == PanelType::All) panel.Hide();
}

void UIManager::UpdateLevelTexts() {
    // Wide enough for the level after the largest counter.
    const long long shown = static_cast<long long>(PrefsStore::GetInt(LevelState::PrefsLevelKey, 0)) + 1;
    SetLabel(winLevelText, "Level {0} Completed", shown);
    SetLabel(loseLevelText, "Level {0} Failed", shown);
    SetLabel(levelText, "Level {0}", shown);
}

void UIManager::OnLevelReset() {
    UpdateLevelTexts();
    ShowPanel(PanelType::Joystick, true);
}

void UIManager::OnLevelWin() {
    UpdateLevelTexts();
    ShowPanel(PanelType::Win, true);
}
