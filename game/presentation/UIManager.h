#pragma once
// The on-screen UI layer: panels shown and hidden by kind, a full-screen fade, the three level
// labels and the money counter that collected notes fly to. At every level reset the joystick
// panels are shown alone; at a win, the win panels.

#include <vector>

#include "game/framework/SceneSingleton.h"
#include "game/presentation/Panel.h"
#include "platform/EaseCurve.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Signal.h"
#include "platform/TextLabel.h"
#include "platform/Tween.h"
#include "platform/UIRect.h"

enum class FadeType { In = 0, Out = 1 };

class UIManager : public SceneSingleton<UIManager> {
public:
    Ref<Image> fadeImage;
    std::vector<Panel> panels;
    Ref<TextLabel> winLevelText;
    Ref<TextLabel> loseLevelText;
    Ref<TextLabel> levelText;
    // Where collected money notes fly to.
    Ref<UIRect> moneyUI;

    // Panels are authored as two lists of the same length: "panels" (their nodes) and
    // "panelTypes" (their kinds, as numbers). The content check holds them to that.
    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

    // Fades the image to opaque (In) or transparent (Out). It blocks touches while it fades and
    // stays active afterwards; a routine that awaits the result waits for the fade to finish.
    TweenCompletion Fade(FadeType fadeType, float duration, EaseCurve ease);
    // Shows the panels of the kind (every panel for All); with hideOthers the rest are hidden.
    void ShowPanel(PanelType panelType, bool hideOthers);
    // Hides the panels of the kind (every panel for All).
    void HidePanel(PanelType panelType);

    void OnLevelReset();

protected:
    void OnLevelWin() override;

private:
    void UpdateLevelTexts();

    SignalConnections<2> _connections;
};
