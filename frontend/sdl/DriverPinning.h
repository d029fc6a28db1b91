#pragma once
// SDL and the GL loader close the system's drivers (Mesa's, the sound library) when the window
// closes, and the allocations those drivers keep for the life of the process lose their names:
// the leak checker of sanitizer builds sees "<unknown module>" and cannot tell them from ours.
// Pinned, a driver stays mapped until the process ends, its leaks keep their library names, and
// the program's suppressions (LeakSuppressions.cpp) name those libraries, and only those.

namespace frontend {

// Every shared library loaded so far stays loaded until the process ends. Call it once the
// window, its GL context and the sound device are open.
void PinLoadedLibraries();

}  // namespace frontend
