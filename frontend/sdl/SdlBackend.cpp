// The window backend: SDL2 for the window, events and sound, OpenGL 3.3 core for the scene,
// Dear ImGui (its SDL2 and OpenGL3 backends) for the HUD and the debug overlays.

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/UISystem.h"
#include "frontend/core/HudBand.h"
#include "frontend/core/ScreenBounds.h"
#include "frontend/gl/GlApi.h"
#include "frontend/hud/DebugGuiPainter.h"
#include "frontend/hud/DebugPanel.h"
#include "frontend/hud/HudFonts.h"
#include "frontend/hud/HudPainter.h"
#include "frontend/hud/HudText.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/sdl/DriverPinning.h"
#include "frontend/sdl/SdlAudio.h"
#include "frontend/sdl/SdlBackend.h"
#include "frontend/sdl/SdlInput.h"
#include "frontend/text/BakeGlyphAtlas.h"
#include "platform/Log.h"

namespace frontend {
namespace {

using Clock = std::chrono::steady_clock;

// The steady clock keeps the result right when the system time is changed.
float Milliseconds(Clock::time_point since) {
    return std::chrono::duration<float, std::milli>(Clock::now() - since).count();
}

// A portrait window of the asked size, made smaller to fit the screen it opens on.
Vec2Int FitToDisplay(Vec2Int size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return size;
    // The smallest of three factors wins, and the 1 means a window is never enlarged. 720x1280 on
    // a usable area of 1920x1080 gives 0.92 * 1080 / 1280 = 0.776 for the height and 2.45 for the
    // width, so the window becomes 558x993 and keeps its shape.
    const float fit = std::min({1.0f, 0.92f * static_cast<float>(usable.h) / static_cast<float>(size.y),
                                0.92f * static_cast<float>(usable.w) / static_cast<float>(size.x)});
    return {std::max(1, static_cast<int>(static_cast<float>(size.x) * fit)),
            std::max(1, static_cast<int>(static_cast<float>(size.y) * fit))};
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL falls back to drivers that draw nowhere when there is no display; a window nobody can
// see is not what was asked for, unless SDL_VIDEODRIVER names such a driver on purpose.
bool ShowsOnADisplay() {
    if (Set("SDL_VIDEODRIVER")) return true;
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// What reaches the game only: the pointer and the keys. Window events and quitting reach it
// even while an overlay holds the input.
bool IsPointerOrKey(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;
        default:
            return false;
    }
}

// Without WAYLAND_DISPLAY and XDG_RUNTIME_DIR no Wayland compositor can be reached, and trying
// prints the Wayland library's own complaint before our message; SDL tries the other drivers
// in its order. A driver named in SDL_VIDEODRIVER is the person's choice and left alone.
void SkipUnreachableWayland() {
    if (Set("SDL_VIDEODRIVER") || Set("WAYLAND_DISPLAY") || Set("XDG_RUNTIME_DIR")) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

void* LoadGl(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

// ImGui works in drawable pixels here, like the HUD: mouse positions come in window points.
SDL_Event InDrawablePixels(const SDL_Event& event, float sx, float sy) {
    // Works on a copy, since the caller still passes the original in window points to SdlInput.
    // With a 400x800 window on an 800x1600 drawable both factors are 2, and a click at (150, 300)
    // becomes (300, 600). Events other than motion and buttons pass unchanged.
    SDL_Event e = event;
    if (e.type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(static_cast<float>(e.motion.x) * sx);
        e.motion.y = static_cast<Sint32>(static_cast<float>(e.motion.y) * sy);
    } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        e.button.x = static_cast<Sint32>(static_cast<float>(e.button.x) * sx);
        e.button.y = static_cast<Sint32>(static_cast<float>(e.button.y) * sy);
    }
    return e;
}

// The scene's labels are drawn from the bold face at this many pixels a line, and smaller
// through the atlas's mipmaps.
constexpr float kLabelPixels = 64.0f;

struct BakedAtlas {
    std::optional<GlyphAtlas> atlas;
    std::string error;
};

class SdlBackend final : public Backend {
public:
    // Also runs after an Open that failed halfway, so each step checks whether its part was
    // started. The ImGui backend, the renderer and the textures go before the context, because
    // their GL objects can only be deleted while it is alive.
    ~SdlBackend() override {
        if (_imguiGl) ImGui_ImplOpenGL3_Shutdown();
        if (_imguiSdl) ImGui_ImplSDL2_Shutdown();
        if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
        _audio.reset();
        _renderer.reset();
        _textures.reset();
        if (_context) SDL_GL_DeleteContext(_context);
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(const WindowRequest& request, std::string& error) {
        SkipUnreachableWayland();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open a window (") + SDL_GetError() + ")";
            return false;
        }
        if (!ShowsOnADisplay()) {
            error = std::string("no display to open a window on (SDL found only its \"") +
                    SDL_GetCurrentVideoDriver() + "\" driver; DISPLAY and WAYLAND_DISPLAY are unset)";
            return false;
        }
        // The labels' letters are drawn while the window and its GL context are made.
        std::future<BakedAtlas> baking = std::async(std::launch::async, [] {
            BakedAtlas baked;
            baked.atlas = BakeGlyphAtlas(std::filesystem::path(PACKYARD_FONT_DIR) / "DejaVuSans-Bold.ttf",
                                         kLabelPixels, baked.error);
            return baked;
        });
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        const Vec2Int size = FitToDisplay(request.size);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // One sample a pixel: the scene smooths its edges in a multisampled framebuffer of its
        // own (MultisampleTarget), and the overlay smooths its shapes itself.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        _window = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, flags);
        if (_window) _context = SDL_GL_CreateContext(_window);
        if (!_context) {
            error = std::string("cannot open an OpenGL 3.3 window (") + SDL_GetError() + ")";
            return false;
        }
        SDL_GL_SetSwapInterval(request.vsync ? 1 : 0);
        std::string missing;
        if (!gl::Load(&LoadGl, missing)) {
            error = "the OpenGL driver lacks " + missing;
            return false;
        }
        _textures = std::make_unique<GlTextures>(request.contentDir);
        if (BakedAtlas baked = baking.get(); baked.atlas) {
            _atlas = std::move(*baked.atlas);
        } else {
            Log::Error(baked.error + "; the scene's labels show their plates without text");
        }
        _renderer = std::make_unique<SceneRenderer>();
        if (!_renderer->Create(ShaderDialect::Desktop, _atlas, error)) return false;

        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::StyleColorsDark();
        _fonts.Load(PACKYARD_FONT_DIR);
        _imguiSdl = ImGui_ImplSDL2_InitForOpenGL(_window, _context);
        _imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core");
        if (!_imguiSdl || !_imguiGl) {
            error = "cannot start Dear ImGui on the window";
            return false;
        }
        _hud = std::make_unique<HudPainter>(_fonts, *_textures);
        _audio = std::make_unique<SdlAudio>();
        PinLoadedLibraries();
        _overlay = request.overlay;
        return true;
    }

    void PollEvents(engine::UISystem& ui, WindowSignals& signals) override {
        signals = {};
        const ScreenMapping screen = Mapping();
        const float sx =
            static_cast<float>(screen.DrawableSize().x) / static_cast<float>(screen.WindowSize().x);
        const float sy =
            static_cast<float>(screen.DrawableSize().y) / static_cast<float>(screen.WindowSize().y);
        const bool overlayHasPointer = ImGui::GetIO().WantCaptureMouse;
        // ImGui reads keys as held or not once a frame: a key let go in the same frame it went
        // down (a quick tap) would never be seen down, so its release reaches ImGui a frame late.
        for (const SDL_Event& late : std::exchange(_lateKeyUps, {})) ImGui_ImplSDL2_ProcessEvent(&late);
        std::vector<SDL_Scancode> pressed;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            const SDL_Event scaled = InDrawablePixels(event, sx, sy);
            if (event.type == SDL_KEYDOWN) pressed.push_back(event.key.keysym.scancode);
            if (event.type == SDL_KEYUP &&
                std::find(pressed.begin(), pressed.end(), event.key.keysym.scancode) != pressed.end()) {
                _lateKeyUps.push_back(event);
            } else {
                ImGui_ImplSDL2_ProcessEvent(&scaled);
            }
            FollowPointer(scaled);
            if (_overlay && event.type == SDL_KEYDOWN && event.key.repeat == 0)
                _overlay->KeyPressed({SDL_GetKeyName(event.key.keysym.sym),
                                      (event.key.keysym.mod & KMOD_CTRL) != 0,
                                      (event.key.keysym.mod & KMOD_SHIFT) != 0});
            if (_overlay && _overlay->HoldsInput() && IsPointerOrKey(event)) continue;
            InputOutcome outcome;
            _input.Feed(event, ui, screen, overlayHasPointer, outcome);
            signals.quit |= outcome.quit;
            signals.pauseChanged |= outcome.pauseChanged;
            if (outcome.toggleDebugPanel) _panel.Toggle();
            if (outcome.toggleMute) _toggleMute = true;
        }
        signals.paused = _input.Pause().Paused();
    }

    void WaitForEvents(double seconds) override {
        // A null event leaves whatever arrives in the queue for PollEvents. Fractions of a
        // millisecond are cut off: 0.0166 s waits 16 ms.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
    }

    // Never smaller than 1x1, so the scale factors and the buffer in ReadFrame never come from a
    // zero size.
    Vec2Int DrawableSize() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(_window, &w, &h);
        return {std::max(w, 1), std::max(h, 1)};
    }

    void DrawFrame(const FrameSources& sources) override {
        const Clock::time_point start = Clock::now();
        if (_toggleMute && sources.debug) sources.debug->SetMuted(!sources.debug->Muted());
        _toggleMute = false;
        const ScreenMapping screen = Mapping();
        const Vec2Int drawable = screen.DrawableSize();
        _scene.Capture(sources.render, sources.ui, sources.camera, drawable, *_textures);
        _scene.Gizmos().Clear();
        if (sources.debug && sources.gizmos && sources.debug->GizmosShown())
            sources.gizmos->DrawGizmos(_scene.Gizmos());
        const Vec2 size{static_cast<float>(drawable.x), static_cast<float>(drawable.y)};
        _labels.Clear();
        _character.reset();
        if (sources.camera) {
            float hudBottom = _band.Measure(sources.ui, size);
            // The scene's labels keep below a notice at the top as they do below the HUD.
            if (!sources.notice.empty())
                hudBottom = std::min(hudBottom, size.y - HudPainter::NoticeBox(drawable).max.y);
            _labels.Build(sources.ui, *sources.camera, drawable, hudBottom, sources.character, _atlas);
            if (sources.character) _character = ScreenBoundsOf(*sources.character, *sources.camera);
        }

        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        // ImGui's SDL backend reads the pointer from the desktop's global state, in window points
        // and not while a button is held everywhere; the window's own events say where it is.
        if (_pointer) ImGui::GetIO().MousePos = {_pointer->x, _pointer->y};
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {static_cast<float>(drawable.x), static_cast<float>(drawable.y)};
        io.DisplayFramebufferScale = {1, 1};
        // The debug overlays keep a size a thumb can use at any window size.
        io.FontGlobalScale =
            std::clamp(static_cast<float>(std::min(drawable.x * 16 / 9, drawable.y)) / 1300.0f, 0.6f, 2.5f);
        ImGui::NewFrame();
        _hud->Paint(sources.ui, screen, *ImGui::GetBackgroundDrawList());
        if (!sources.notice.empty())
            _hud->PaintNotice(sources.notice, drawable, *ImGui::GetBackgroundDrawList());
        PaintGuiCommands(sources.ui.GetGui().Commands(), _fonts.Debug(), *ImGui::GetForegroundDrawList());
        const bool overlayHoldsInput = _overlay && _overlay->HoldsInput();
        if (_input.Pause().Paused() && !overlayHoldsInput) PaintPaused(drawable);
        if (sources.debug) _panel.Draw(*sources.debug, _stats);
        if (_panel.Open()) DrawFpsCounter(_stats);
        if (_overlay) DrawOverlay(drawable);
        ImGui::Render();

        int calls = _renderer->Draw(_scene, _labels, drawable, *_textures);
        const ImDrawData* ui = ImGui::GetDrawData();
        for (int i = 0; i < ui->CmdListsCount; ++i)
            for (const ImDrawCmd& command : ui->CmdLists[i]->CmdBuffer) calls += command.UserCallback ? 0 : 1;
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

        _stats.drawCalls = calls;
        _stats.samples = _renderer->Samples();
        _stats.instances = static_cast<int>(_scene.Batches().Instances().size());
        _stats.particles = static_cast<int>(_scene.Particles().size());
        _stats.submitMilliseconds = Milliseconds(start);
    }

    // Call it after DrawFrame and before Present, as the back buffer's content is undefined once
    // swapped.
    bool ReadFrame(RgbaImage& out, std::string& error) override {
        const Vec2Int size = DrawableSize();
        out.width = size.x;
        out.height = size.y;
        out.pixels.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl::ReadBuffer(GL_BACK);
        // Rows are packed without padding, to match the buffer size. With an alignment of 8, a row
        // of odd width would take 4 bytes more.
        gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl::ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
        if (GLenum e = gl::GetError(); e != GL_NO_ERROR) {
            error = "reading the frame failed (GL error " + std::to_string(e) + ")";
            return false;
        }
        // GL's rows go bottom up; images go top down.
        const std::size_t row = static_cast<std::size_t>(size.x) * 4;
        // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and row 2
        // stays where it is.
        for (int y = 0; y < size.y / 2; ++y)
            std::swap_ranges(
                out.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
                out.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
                out.pixels.begin() +
                    static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)));
        // Blending leaves varying alpha in the framebuffer, which would make the saved image
        // see-through.
        for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
        return true;
    }

    void Present() override { SDL_GL_SwapWindow(_window); }
    void PlaySounds(const engine::AudioCues::Pending& sounds) override { _audio->Play(sounds); }
    void SetMuted(bool muted) override { _audio->SetMuted(muted); }
    FrameStats& Stats() override { return _stats; }
    const SceneLabels& Labels() const override { return _labels; }

private:
    // Asked anew for each poll and frame, so a resize or a move to a screen of another density is
    // picked up.
    ScreenMapping Mapping() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        return ScreenMapping({w, h}, DrawableSize());
    }

    void FollowPointer(const SDL_Event& event) {
        if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) {
            _pointer = Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                   event.button.which != SDL_TOUCH_MOUSEID) {
            _pointer = Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE &&
                   !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
            _pointer = Vec2{-FLT_MAX, -FLT_MAX};
        }
    }

    void DrawOverlay(Vec2Int drawable) {
        _overlay->Draw(drawable);
        if (_overlay->Title() != _title) {
            _title = _overlay->Title();
            SDL_SetWindowTitle(_window, _title.c_str());
        }
    }

    // "Paused" and how to go on, a little above the middle, or above the character where the
    // character stands there.
    void PaintPaused(Vec2Int drawable) {
        ImDrawList& list = *ImGui::GetForegroundDrawList();
        const auto w = static_cast<float>(drawable.x), h = static_cast<float>(drawable.y);
        list.AddRectFilled({0, 0}, {w, h}, Packed({0.05f, 0.06f, 0.1f, 0.5f}));
        const float size = std::min(w, h) * 0.12f;
        float top = h * 0.40f;  // of the block, from the window's top edge
        const float block = h * 0.14f;
        if (_character) {
            const float characterTop = h - (_character->y + _character->height);
            const float characterBottom = h - _character->y;
            if (top < characterBottom && top + block > characterTop)
                top = std::max(h * 0.12f, characterTop - block);
        }
        DrawTextBox(list, _fonts.Game(), size, {{0, top}, {w, top + h * 0.06f}}, TextAlignment::Center,
                    {1, 1, 1, 1}, "Paused");
        DrawTextBox(list, _fonts.Game(), size * 0.4f, {{0, top + h * 0.10f}, {w, top + h * 0.14f}},
                    TextAlignment::Center, {1, 1, 1, 0.85f}, "Tap to go on");
    }

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _imguiSdl = false, _imguiGl = false;
    std::unique_ptr<GlTextures> _textures;
    std::unique_ptr<SceneRenderer> _renderer;
    std::unique_ptr<HudPainter> _hud;
    std::unique_ptr<SdlAudio> _audio;
    HudFonts _fonts;
    SceneSnapshot _scene;
    GlyphAtlas _atlas;
    HudBand _band;
    SceneLabels _labels;
    std::optional<Rect> _character;  // on screen this frame
    SdlInput _input;
    DebugPanel _panel;
    FrameStats _stats;
    bool _toggleMute = false;
    Overlay* _overlay = nullptr;
    std::string _title;
    // Where the mouse is, in drawable pixels, once an event has said so.
    std::optional<Vec2> _pointer;
    std::vector<SDL_Event> _lateKeyUps;
};

}  // namespace

// Returns null with `error` set when Open fails; the half-built backend is destroyed here and
// releases what it had acquired.
std::unique_ptr<Backend> CreateSdlBackend(const WindowRequest& request, std::string& error) {
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->Open(request, error)) return nullptr;
    return backend;
}

}  // namespace frontend
