#pragma once
// `packyard edit`: the level editor in a window. One frame at a time: the window's events, the
// played level's step while play from here runs, the frame drawn (the preview or the played
// world, the editor's layer over it), then what the panels asked for: play, stop, quit, and a
// new preview when the document changed. Only one world exists at a time, so playing takes the
// preview's place and stopping builds it again; the session (the document, its undo list and the
// selection) is never touched by either.

#include <filesystem>
#include <memory>
#include <string>

#include "app/edit_view/EditorCamera.h"
#include "app/edit_view/PlaySession.h"
#include "app/edit_view/PreviewWorld.h"
#include "app/edit_window/EditorContext.h"
#include "app/edit_window/EditorLayer.h"
#include "app/editor/EditSession.h"
#include "app/replay/ScratchFolder.h"
#include "frontend/core/Backend.h"
#include "frontend/core/FramePacer.h"

struct EditorOptions {
    std::filesystem::path content = "content";
    // The file to open: its path in the content folder, its asset path or its path on disk.
    std::string file = "levels/Level1.json";
    // Where the player's save lies, for play from the current save.
    std::filesystem::path playerData;
    Vec2Int windowSize{1600, 1000};
    // Off for tests and scripted runs, which step frames as fast as they come.
    bool vsync = true;
};

class EditorWindow {
public:
    // Null and `error` (every problem of the file, or why no window opens) when it cannot start.
    static std::unique_ptr<EditorWindow> Open(const EditorOptions& options, std::string& error);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    void Frame();
    // The window was closed and the question about unsaved changes answered.
    bool Finished() const { return _finished; }

    const EditSession& Session() const { return *_session; }
    const EditorContext& Context() const { return *_context; }
    const EditorLayer& Layer() const { return *_layer; }
    // The world on screen: the preview's, or the played level's.
    engine::World* CurrentWorld() const;
    PreviewWorld* Preview() const { return _preview.get(); }
    PlaySession* Play() const { return _play.get(); }
    frontend::Backend& Backend() const { return *_backend; }

private:
    EditorWindow() = default;
    void Draw();
    void AfterFrame();
    void StartPlay(PlayFrom from);
    void StopPlay();
    // What a hot reload did, in the bar: the log's lines, a failure's errors as a problem.
    void ShowReload(const HotReloadEvent& event);
    void BuildPreview();

    EditorOptions _options;
    std::unique_ptr<EditSession> _session;
    EditorCamera _camera;
    std::unique_ptr<EditorContext> _context;
    std::unique_ptr<EditorLayer> _layer;
    std::unique_ptr<frontend::Backend> _backend;
    std::unique_ptr<ScratchFolder> _previewData;
    std::unique_ptr<PreviewWorld> _preview;
    std::unique_ptr<PlaySession> _play;
    frontend::FramePacer _pacer;
    double _previous = 0;
    bool _framed = false;
    bool _paused = false;
    bool _finished = false;
};
