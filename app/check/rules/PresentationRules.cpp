#include <string>

#include "app/check/rules/ContentRules.h"
#include "game/presentation/Panel.h"
#include "game/presentation/UIManager.h"

void CheckUIManagerPanels(CheckContext& check) {
    check.ForEachPlaced<UIManager>([&](const UIManager& ui, const Placement& at) {
        for (std::size_t i = 0; i < ui.panels.size(); ++i) {
            const Panel& panel = ui.panels[i];
            const std::string entry = std::to_string(i);
            const int kind = static_cast<int>(panel.panelType);
            if (kind < static_cast<int>(PanelType::None) || kind > static_cast<int>(PanelType::Joystick))
                check.Report(
                    at,
                    "panelTypes entry " + entry +
                        " is missing or no panel kind (0 None, 1 All, 2 Gameplay, 3 Win, 4 Tutorial, 5 Joystick); panels and panelTypes are read pairwise, so they must be as long");
            if (!panel.panelObject)
                check.Report(
                    at, "panels entry " + entry + " is null; the manager would show and hide nothing there");
        }
    });
}
