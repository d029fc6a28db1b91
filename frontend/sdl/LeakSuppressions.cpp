// The leak checker of sanitizer builds asks for this list at exit. The system libraries behind
// the window keep a few allocations for the life of the process (D-Bus connections, the GL
// driver's caches); they are not ours to free, and our own leaks must still fail the tests.

extern "C" const char* __lsan_default_suppressions();  // NOLINT: the sanitizer's hook

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n";
}
