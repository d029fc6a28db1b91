/*
 * Runs the editor as a command: turns the command line into options, then steps frames until the
 * window reports that it is finished.
 */
#include "app/edit_window/EditorWindowRun.h"

#include <cstdio>

#include "app/edit_window/EditorWindow.h"
#include "engine/store/DataFolder.h"

int RunEditorWindow(const CommandLine& line) {
    if (std::string problem = CheckRunPaths(line); !problem.empty()) {
        std::fprintf(stderr, "packyard: %s\n", problem.c_str());
        // Bad paths give 2, apart from the 1 for an editor that could not start.
        return 2;
    }
    EditorOptions options;
    options.content = line.contentDir;
    options.file = line.editFile;
    // A data folder named on the command line wins over the default.
    options.playerData = line.dataDir ? *line.dataDir : engine::DataFolder::Default().Path();
    std::string error;
    std::unique_ptr<EditorWindow> window = EditorWindow::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "packyard edit: %s\n", error.c_str());
        return 1;
    }
    while (!window->Finished()) window->Frame();
    return 0;
}
