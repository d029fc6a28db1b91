/*
 * Owns everything the editor window needs and runs it one frame at a time. Open builds the parts
 * in order of need, and Frame then handles events, steps a played level, draws, presents and lets
 * AfterFrame carry out what was requested meanwhile. Requests travel through the context: the
 * layer sets them while drawing, and this class clears and performs them. The preview and the
 * played level replace each other in StartPlay and StopPlay, and both tell the layer to forget the
 * old view's world first.
 */
#include "app/edit_window/EditorWindow.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/types/ContentTypes.h"
#include "engine/audio/AudioCues.h"
#include "engine/camera/ScreenSize.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "frontend/sdl/SdlBackend.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "platform/Time.h"

namespace {

// A stall (a dragged window, a long edit) is not a jump: the played level moves at most this much
// a frame, as in the game's own window.
constexpr float kLongestFrameSeconds = 1.0f / 15.0f;

// Seconds on a steady clock, which never runs backwards, so a change of the system time cannot
// yield a negative frame time. Only differences between two calls mean anything.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<EditorWindow> EditorWindow::Open(const EditorOptions& options, std::string& error) {
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<EditorWindow> window(new EditorWindow());
    window->_options = options;
    RegisterContentTypes();
    window->_session = EditSession::Open(options.content, options.file, error);
    if (!window->_session) return nullptr;
    // The order matters from here on: the context is built from the session and camera, the layer
    // keeps a reference to the context, and the backend takes its title and overlay from the
    // layer.
    window->_context = std::make_unique<EditorContext>(*window->_session, window->_camera);
    window->_layer = std::make_unique<EditorLayer>(*window->_context);
    window->_previewData = std::make_unique<ScratchFolder>("packyard-edit", error);
    // An empty path means there is no scratch folder, and BuildPreview needs one for the preview's
    // data.
    if (window->_previewData->Path().empty()) return nullptr;
    window->_backend = frontend::CreateSdlBackend({.title = window->_layer->Title(),
                                                   .size = options.windowSize,
                                                   .contentDir = options.content,
                                                   .vsync = options.vsync,
                                                   .overlay = window->_layer.get()},
                                                  error);
    if (!window->_backend) {
        error += "; the editor needs one (`packyard edit --resave` works without)";
        return nullptr;
    }
    window->BuildPreview();
    // Set after the preview is built, so its build time does not count towards the first frame.
    window->_previous = Now();
    return window;
}

EditorWindow::~EditorWindow() {
    // The worlds before the window: the window's last snapshot points into them, and nothing
    // draws again.
    _play.reset();
    _preview.reset();
}

engine::World* EditorWindow::CurrentWorld() const {
    // The played level comes first; the preview answers only while nothing plays.
    if (_play) return &_play->World();
    return _preview ? &_preview->World() : nullptr;
}

void EditorWindow::Frame() {
    // Play, stop and rebuild requests wait for AfterFrame, so none of them destroys this world
    // while the frame still uses it.
    engine::World* world = CurrentWorld();
    frontend::WindowSignals signals;
    _backend->PollEvents(world->Service<engine::UISystem>(), signals);
    if (signals.quit) {
        // Closing while a level plays ends the play first; the question, if any, is the editor's.
        if (_play) _context->requests.stop = true;
        _layer->AskToQuit();
    }
    if (signals.pauseChanged) {
        // Remembered even while editing: a level started during a pause is not stepped until the
        // pause ends.
        _paused = signals.paused;
        if (_play) world->Pause(_paused);
    }
    const double now = Now();
    const float elapsed = static_cast<float>(now - _previous);
    // Moved on in every frame, paused or not, so the time spent paused is not handed to the first
    // step afterwards.
    _previous = now;
    const Vec2Int size = _backend->DrawableSize();
    // Set before the step and the drawing, so both work with this frame's size after a resize.
    engine::SetScreenSize(size.x, size.y);
    if (_play) {
        if (std::optional<HotReloadEvent> reload = _play->Reload()) ShowReload(*reload);
        // A stall of half a second advances the level by about 0.067 seconds, not 0.5.
        if (!_paused) world->Step(std::min(elapsed, kLongestFrameSeconds));
    }
    Draw();
    _backend->Present();
    AfterFrame();
    // Without vsync there is no waiting, and a finished window has no next frame to wait for.
    if (_finished || !_options.vsync) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(_pacer.TimeToWait(Now())));
    _pacer.BeginFrame(Now(), Time::TargetFrameRate());
}

void EditorWindow::Draw() {
    engine::World& world = *CurrentWorld();
    const Camera* camera = nullptr;
    const SceneNode* character = nullptr;
    if (_play) {
        _backend->PlaySounds(world.Service<engine::AudioCues>().Take());
        camera = Camera::Main();
        character = Scene::FindNodeWithTag("Player");
    } else {
        // Frames the level once, at the first preview that has a root. Later rebuilds leave the
        // camera where the person put it, so an edit does not move the view.
        if (!_framed && _preview->Root()) {
            _context->requests.frame = true;
            _framed = true;
        }
        _camera.Apply(_preview->ViewCamera());
        camera = &_preview->ViewCamera();
    }
    // Null while a level plays, which is why the layer's Frame checks it.
    _context->preview = _preview.get();
    _backend->DrawFrame({.render = world.Service<engine::RenderSystem>(),
                         .ui = world.Service<engine::UISystem>(),
                         .camera = camera,
                         .character = character});
}

void EditorWindow::AfterFrame() {
    EditorRequests& requests = _context->requests;
    // Stop is handled before quit and play. Closing an unmodified level during play sets both stop
    // and quit, so the play ends first and the window finishes in the same call.
    if (requests.stop) {
        requests.stop = false;
        StopPlay();
    }
    if (const std::optional<PlayFrom> from = std::exchange(requests.play, std::nullopt)) StartPlay(*from);
    if (requests.quit) {
        _finished = true;
        return;
    }
    // Comparing revisions means several edits within one frame cost a single rebuild. During play
    // nothing is compared, since StopPlay builds a new preview anyway.
    if (!_play && (!_preview || _preview->Revision() != _session->Revision())) BuildPreview();
}

void EditorWindow::BuildPreview() {
    const double start = Now();
    // The context and the view let go of the old world before it is destroyed, so neither is left
    // pointing into it.
    _context->preview = nullptr;
    _layer->PreviewReplaced();
    _preview.reset();  // one world at a time
    _preview = PreviewWorld::Build(*_session, _previewData->Path());
    _context->preview = _preview.get();
    _context->previewSeconds = Now() - start;
}

void EditorWindow::StartPlay(PlayFrom from) {
    // A second request while a level plays is ignored; it has to be stopped first.
    if (_play) return;
    _context->preview = nullptr;
    _layer->PreviewReplaced();
    _preview.reset();
    std::string error;
    _play = PlaySession::Start(*_session, from, _options.playerData, _backend->DrawableSize(), error);
    if (!_play) {
        // The preview is already gone at this point, so a failed start must build it again to
        // leave a world to draw.
        _context->problem = error;
        BuildPreview();
        return;
    }
    const std::string level = _session->Document().AssetPath();
    // A non-empty text also makes the layer's HoldsInput false, which hands the input to the game.
    _layer->SetPlaying(
        level + (from == PlayFrom::EmptySave ? " from an empty save" : " from a copy of the current save"));
    _layer->SetStatus(_play->Report().Ok() ? std::string()
                                           : std::to_string(_play->Report().errors.size()) +
                                                 " content error(s); playing what loaded: " +
                                                 _play->Report().errors.front().Text());
}

void EditorWindow::ShowReload(const HotReloadEvent& event) {
    std::string text;
    // The line break goes before each line but the first, so the text neither begins nor ends with
    // one.
    for (const std::string& line : event.lines) text += (text.empty() ? "" : "\n") + line;
    // A failure fills the problem and empties the status, and any other outcome does the reverse,
    // so an old message does not stand beside the new one.
    if (event.outcome == HotReloadEvent::Outcome::Failed) {
        _context->problem = text;
        _layer->SetStatus({});
    } else {
        _context->problem.clear();
        _layer->SetStatus(text);
    }
}

void EditorWindow::StopPlay() {
    if (!_play) return;
    // The played world must be gone before BuildPreview makes the next one.
    _play.reset();
    _layer->SetPlaying({});
    _layer->SetStatus("Back to editing");
    // A reload failure belongs to the play that ended and must not linger over the editing.
    _context->problem.clear();
    BuildPreview();
}
