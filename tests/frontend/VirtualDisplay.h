#pragma once
// An X display of the test's own: Xvfb on a display it picks, ended with the test. Tests
// that need a window skip (with a message) only when Xvfb is not installed.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!OnPath("Xvfb")) {
            _problem = "Xvfb is not installed (apt-get install xvfb)";
            return;
        }
        // Xvfb picks a free display number itself and writes it to the pipe once it is up: test
        // programs started side by side by ctest cannot pick the same one.
        int ready[2];
        if (pipe(ready) != 0) {
            _problem = "no pipe for Xvfb to report its display on";
            return;
        }
        const std::string fd = std::to_string(ready[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x1280x24", "-nolisten",  "tcp",      nullptr};
        const int spawned =
            posix_spawnp(&_pid, "Xvfb", nullptr, nullptr, const_cast<char* const*>(argv), environ);
        close(ready[1]);  // only Xvfb writes now: its exit ends the read below
        std::string number;
        for (char c; spawned == 0 && read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ready[0]);
        if (spawned != 0) {
            _problem = "Xvfb did not start";
            return;
        }
        if (number.empty()) {
            _problem = "Xvfb started but never reported a display";
            return;
        }
        const std::string display = ":" + number;
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // the test listens to nothing
    }
    ~VirtualDisplay() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when the display is up.
    const std::string& Problem() const { return _problem; }
    bool XvfbMissing() const { return _problem.rfind("Xvfb is not installed", 0) == 0; }

private:
    static bool OnPath(const char* program) {
        const char* path = std::getenv("PATH");
        std::string rest = path ? path : "";
        for (std::size_t start = 0; start <= rest.size();) {
            std::size_t end = rest.find(':', start);
            if (end == std::string::npos) end = rest.size();
            if (access((rest.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
            start = end + 1;
        }
        return false;
    }

    pid_t _pid = 0;
    std::string _problem;
};
