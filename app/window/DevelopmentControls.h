#pragma once
// The runtime editor's buttons (money for the wallet, a fresh save file) are for the people
// making the game: on a player's HUD they make the economy meaningless. The window takes them
// off the HUD unless it runs with --dev; the debug panel (F1) lists them in every run and
// uses them as a tap on the HUD would.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/Ref.h"

class RuntimeEditorButton;

class DevelopmentControls {
public:
    explicit DevelopmentControls(bool onHud) : _onHud(onHud) {}

    // Takes the controls of the scene that was just built, and hides them unless they stay on
    // the HUD. Call after every scene build.
    void Adopt();

    // What each control does, as the panel names it.
    std::span<const std::string> Names() const { return _names; }
    // Does what the control's tap does; returns what was done, or why nothing was.
    std::string Use(std::size_t index);

private:
    bool _onHud;
    std::vector<Ref<RuntimeEditorButton>> _buttons;
    std::vector<std::string> _names;
};
