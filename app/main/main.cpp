// packyard: the game (window or headless) and the content tool.

#include <cstdio>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/headless/BalanceRun.h"
#include "app/headless/HeadlessRun.h"
#ifdef PACKYARD_HAS_WINDOW
#include "app/edit_window/EditorWindowRun.h"
#include "app/window/WindowRun.h"
#endif
#include "app/check/ContentCheck.h"
#include "app/editor/ContentResave.h"

// Turns the arguments into one CommandLine and hands it to the runner of its mode, whose return
// value becomes the exit status. A command line that does not parse ends with 2 before a mode
// starts; a mode that needs a window in a build without one ends with 1.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.line) {
        std::fprintf(stderr, "packyard: %s (packyard --help lists the flags)\n", parsed.error.c_str());
        return 2;
    }
    // A reference into parsed, which lives until main returns, so the runners can use it
    // throughout.
    const CommandLine& line = *parsed.line;
    switch (line.mode) {
        case CommandLine::Mode::Help:
            std::fputs(UsageText(), stdout);
            return 0;
        case CommandLine::Mode::Check:
            return RunContentCheck(line.contentDir);
        case CommandLine::Mode::Balance:
            return RunBalance(line);
        case CommandLine::Mode::Edit:
            // Stands before the window check, so a resave runs in both kinds of build.
            if (line.resave) return RunResave(line.contentDir);
#ifdef PACKYARD_HAS_WINDOW
            return RunEditorWindow(line);
#else
            std::fputs(
                "packyard: this build has no window (configured with PACKYARD_FRONTEND=OFF); packyard edit --resave "
                "works without one\n",
                stderr);
            return 1;
#endif
        case CommandLine::Mode::Window:
#ifdef PACKYARD_HAS_WINDOW
            return RunWindow(line);
#else
            std::fputs(
                "packyard: this build has no window (configured with PACKYARD_FRONTEND=OFF); run with --headless\n",
                stderr);
            return 1;
#endif
        case CommandLine::Mode::Headless:
            return RunHeadless(line);
    }
    // Reached only when mode holds a value that no case names.
    return 0;
}
