#pragma once
// A person's hands on the virtual display: real mouse and key events made by the X server's test
// extension (XTEST), so the program under test hears them as it hears any mouse and keyboard,
// through its window system and SDL. Points are in the window's pixels from its top-left corner.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <string>

class XInput {
public:
    // The window SDL made current for GL (the program's one window).
    XInput() : _display(XOpenDisplay(nullptr)) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!_display || !window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
            _problem = "no X window to send events to";
            return;
        }
        _window = info.info.x11.window;
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        _scaleX = dw > 0 ? static_cast<float>(w) / static_cast<float>(dw) : 1.0f;
        _scaleY = dh > 0 ? static_cast<float>(h) / static_cast<float>(dh) : 1.0f;
    }
    ~XInput() {
        if (_display) XCloseDisplay(_display);
    }
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    const std::string& Problem() const { return _problem; }

    // `x`, `y`: drawable pixels from the window's top-left corner.
    void MoveTo(float x, float y) {
        int rootX = 0, rootY = 0;
        Window child;
        XTranslateCoordinates(_display, _window, DefaultRootWindow(_display), static_cast<int>(x * _scaleX),
                              static_cast<int>(y * _scaleY), &rootX, &rootY, &child);
        XTestFakeMotionEvent(_display, -1, rootX, rootY, CurrentTime);
        XSync(_display, False);
    }
    void Button(bool down) {
        XTestFakeButtonEvent(_display, 1, down ? True : False, CurrentTime);
        XSync(_display, False);
    }
    void Key(KeySym key, bool down) {
        XTestFakeKeyEvent(_display, XKeysymToKeycode(_display, key), down ? True : False, CurrentTime);
        XSync(_display, False);
    }
    // What the window manager sends when a person clicks the window's close box.
    void Close() {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = _window;
        e.xclient.message_type = XInternAtom(_display, "WM_PROTOCOLS", True);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(_display, _window, False, NoEventMask, &e);
        XSync(_display, False);
    }

private:
    Display* _display;
    Window _window = 0;
    float _scaleX = 1, _scaleY = 1;
    std::string _problem;
};
