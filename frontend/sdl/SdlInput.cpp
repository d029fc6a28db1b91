/*
 * Translates SDL events into calls on the game's UI and into flags for the caller. Feed sorts each
 * event: window events change the pause state, keys become commands, game keys and stick axes, and
 * mouse or touch becomes a single pointer. _pointerDown means the UI has been given a press that
 * is still open, while _fingerDown means a finger is being followed, even if its tap only resumed
 * the game.
 */
#include "frontend/sdl/SdlInput.h"

#include <optional>

#include "engine/ui/UISystem.h"

namespace frontend {
namespace {

// Keys without a match, such as M, never reach the UI. F1 and Escape do have one, so they act as
// commands in FeedKey and are passed on as game keys too.
std::optional<Key> GameKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_F1:
            return Key::F1;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SdlInput::Feed(const SDL_Event& event, engine::UISystem& ui, const ScreenMapping& screen,
                    bool overlayHasPointer, InputOutcome& outcome) {
    switch (event.type) {
        case SDL_QUIT:
            outcome.quit = true;
            return;
        case SDL_WINDOWEVENT:
            FeedWindow(event.window, outcome);
            // Keys and buttons let go while the window was away are never heard: the game
            // pauses with no finger down and no key steering.
            if (_pause.Paused()) LetGo(ui);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            FeedKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0, ui, outcome);
            return;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as fingers too; the mouse copy SDL makes of them is not a second pointer.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            // A press refused here leaves _pointerDown false, so the drag and the release that
            // follow it are ignored as well.
            if (overlayHasPointer || _fingerDown) return;
            PointerDown(screen.WindowPointToScreen(
                            {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}),
                        ui, outcome);
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_pointerDown || _fingerDown) return;
            ui.Move(screen.WindowPointToScreen(
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            // Only a press that reached the UI is released: after a click that resumed the game,
            // _pointerDown is still false.
            if (!_pointerDown || _fingerDown) return;
            _pointerDown = false;
            ui.Release();
            return;
        case SDL_FINGERDOWN:
            if (_pointerDown) return;  // one pointer: the first finger, or the mouse
            _finger = event.tfinger.fingerId;
            _fingerDown = true;
            // SDL gives finger positions as fractions of the window, not in points like the mouse,
            // hence the different conversion.
            PointerDown(screen.TouchToScreen({event.tfinger.x, event.tfinger.y}), ui, outcome);
            return;
        case SDL_FINGERMOTION:
            // Other fingers may move while the first is down; the id picks out the one being
            // followed.
            if (!_fingerDown || event.tfinger.fingerId != _finger) return;
            ui.Move(screen.TouchToScreen({event.tfinger.x, event.tfinger.y}));
            return;
        case SDL_FINGERUP:
            if (!_fingerDown || event.tfinger.fingerId != _finger) return;
            _fingerDown = false;
            _pointerDown = false;
            ui.Release();
            return;
        default:
            return;
    }
}

// Ends whatever is held, as if it had been let go. Feed calls this after every window event that
// leaves the game paused, so the checks keep it from sending a release or zero axes when nothing
// is held. A button release arriving later finds _pointerDown false and is dropped.
void SdlInput::LetGo(engine::UISystem& ui) {
    if (_pointerDown || _fingerDown) ui.Release();
    _pointerDown = _fingerDown = false;
    if (_stick.AnyHeld()) {
        _stick = {};
        ui.SetStickAxes({});
    }
}

void SdlInput::PointerDown(Vec2 at, engine::UISystem& ui, InputOutcome& outcome) {
    // A tap on the paused game resumes it; the tap is not also a move.
    if (_pause.Paused()) {
        outcome.pauseChanged |= _pause.Resume();
        return;
    }
    _pointerDown = true;
    ui.Press(at);
}

void SdlInput::FeedKey(SDL_Keycode key, bool down, bool repeat, engine::UISystem& ui, InputOutcome& outcome) {
    // Commands act on the first press only; with key repeat, holding Escape would keep flipping
    // the pause.
    if (down && !repeat) {
        if (key == SDLK_F1) outcome.toggleDebugPanel = true;
        if (key == SDLK_m) outcome.toggleMute = true;
        if (key == SDLK_ESCAPE) outcome.pauseChanged |= _pause.TogglePlayer();
    }
    const std::optional<Key> gameKey = GameKey(key);
    // Repeats stop here too, so a held key gives the UI one KeyDown until its KeyUp.
    if (!gameKey || repeat) return;
    if (down) {
        ui.KeyDown(*gameKey);
    } else {
        ui.KeyUp(*gameKey);
    }
    // The axes are sent again only when the stick reports true for this key.
    if (_stick.Set(*gameKey, down)) ui.SetStickAxes(_stick.Axes());
}

// Focus and visibility are passed to the pause state separately, since a window can lose focus and
// still be on screen. Minimized and hidden count as the same thing, and either restored or shown
// undoes it.
void SdlInput::FeedWindow(const SDL_WindowEvent& event, InputOutcome& outcome) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            outcome.pauseChanged |= _pause.Set(PauseState::Reason::Focus, true);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            outcome.pauseChanged |= _pause.Set(PauseState::Reason::Focus, false);
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            outcome.pauseChanged |= _pause.SetHidden(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            outcome.pauseChanged |= _pause.SetHidden(false);
            return;
        case SDL_WINDOWEVENT_CLOSE:
            outcome.quit = true;
            return;
        default:
            return;
    }
}

}  // namespace frontend
