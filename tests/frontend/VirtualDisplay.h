#pragma once
// An X display of the test's own: Xvfb on a free display number, ended with the test. Tests
// that need a window skip (with a message) only when Xvfb is not installed.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!OnPath("Xvfb")) {
            _problem = "Xvfb is not installed (apt-get install xvfb)";
            return;
        }
        int number = 140;
        while (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
               std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
            ++number;
        const std::string display = ":" + std::to_string(number);
        const char* argv[] = {"Xvfb",         display.c_str(), "-screen", "0",
                              "1280x1280x24", "-nolisten",     "tcp",     nullptr};
        if (posix_spawnp(&_pid, "Xvfb", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
            _problem = "Xvfb did not start";
            return;
        }
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!std::filesystem::exists(socket)) {
            _problem = "Xvfb started but its display " + display + " never came up";
            return;
        }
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
