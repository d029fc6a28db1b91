#include "frontend/sdl/DriverPinning.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace frontend {
namespace {

int Pin(dl_phdr_info* info, std::size_t, void*) {
    // The program itself and the vDSO have no file to open.
    if (!info->dlpi_name || !*info->dlpi_name) return 0;
    // RTLD_NOLOAD: only marks a library already there; the extra reference is never dropped.
    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void PinLoadedLibraries() {
    dl_iterate_phdr(&Pin, nullptr);
}

}  // namespace frontend
