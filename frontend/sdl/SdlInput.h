#pragma once
// SDL's events in the engine's terms. The mouse and the first finger are the one pointer
// (press, drag, release, in screen pixels from the bottom-left corner); the keys the game
// knows go to it as keys, and WASD and the arrows also steer the virtual stick. Window
// events become pause reasons; F1 and M are the front end's own (debug panel, mute).

#include <SDL.h>

#include "frontend/core/KeyboardStick.h"
#include "frontend/core/PauseState.h"
#include "frontend/core/ScreenMapping.h"

namespace engine {
class UISystem;
}

namespace frontend {

struct InputOutcome {
    bool quit = false;
    bool pauseChanged = false;
    bool toggleDebugPanel = false;
    bool toggleMute = false;
};

class SdlInput {
public:
    // `overlayHasPointer`: an ImGui window is under the pointer, so the game does not get it.
    void Feed(const SDL_Event& event, engine::UISystem& ui, const ScreenMapping& screen,
              bool overlayHasPointer, InputOutcome& outcome);
    const PauseState& Pause() const { return _pause; }

private:
    void FeedKey(SDL_Keycode key, bool down, bool repeat, engine::UISystem& ui, InputOutcome& outcome);
    void FeedWindow(const SDL_WindowEvent& event, InputOutcome& outcome);
    void PointerDown(Vec2 at, engine::UISystem& ui, InputOutcome& outcome);
    void LetGo(engine::UISystem& ui);

    KeyboardStick _stick;
    PauseState _pause;
    bool _pointerDown = false;
    SDL_FingerID _finger = 0;
    bool _fingerDown = false;
};

}  // namespace frontend
