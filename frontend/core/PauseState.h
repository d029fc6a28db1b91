#pragma once
// Why the game is paused, if it is: the window lost focus, the window is hidden (minimised),
// or the player paused it (Escape). The game is paused while any reason holds, and hears of it
// once when the first reason comes and once when the last one goes. A window that was hidden
// comes back paused for the player, so the game waits for a tap instead of running on under a
// player who has not looked yet; a tap is the player being there, whatever the window manager
// says of the focus.

namespace frontend {

class PauseState {
public:
    enum class Reason { Focus = 1, Hidden = 2, Player = 4 };

    // Each returns true when the paused state changed.
    bool Set(Reason reason, bool on);
    bool TogglePlayer() { return Set(Reason::Player, !(_reasons & static_cast<int>(Reason::Player))); }
    bool SetHidden(bool hidden);
    // Every reason goes: the player tapped the window.
    bool Resume();
    bool Paused() const { return _reasons != 0; }
    bool Has(Reason reason) const { return (_reasons & static_cast<int>(reason)) != 0; }

private:
    int _reasons = 0;
};

}  // namespace frontend
