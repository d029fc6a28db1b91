#include "frontend/gl/GlApi.h"

#include <cstring>

namespace gl {

#define PACKYARD_GL_DEFINE(type, name) type name = nullptr;
PACKYARD_GL_FUNCTIONS(PACKYARD_GL_DEFINE)
#undef PACKYARD_GL_DEFINE

namespace {

PFNGLDEPTHRANGEPROC depthRangeDesktop = nullptr;
PFNGLDEPTHRANGEFPROC depthRangeEs = nullptr;

// Loaders hand out addresses for names the context does not support, so the kind of context
// decides which of the two is asked for, not whether an address comes back.
bool IsEsContext() {
    const auto* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
    return version && std::strncmp(version, "OpenGL ES", 9) == 0;
}

}  // namespace

void DepthRange(float nearValue, float farValue) {
    if (depthRangeEs) {
        depthRangeEs(nearValue, farValue);
    } else {
        depthRangeDesktop(nearValue, farValue);
    }
}

bool Load(Loader loader, std::string& missing) {
#define PACKYARD_GL_LOAD(type, name)                   \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!name) {                                       \
        missing = "gl" #name;                          \
        return false;                                  \
    }
    PACKYARD_GL_FUNCTIONS(PACKYARD_GL_LOAD)
#undef PACKYARD_GL_LOAD
    depthRangeDesktop = nullptr;
    depthRangeEs = nullptr;
    if (IsEsContext()) {
        depthRangeEs = reinterpret_cast<PFNGLDEPTHRANGEFPROC>(loader("glDepthRangef"));
        if (!depthRangeEs) missing = "glDepthRangef";
        return depthRangeEs != nullptr;
    }
    depthRangeDesktop = reinterpret_cast<PFNGLDEPTHRANGEPROC>(loader("glDepthRange"));
    if (!depthRangeDesktop) missing = "glDepthRange";
    return depthRangeDesktop != nullptr;
}

}  // namespace gl
