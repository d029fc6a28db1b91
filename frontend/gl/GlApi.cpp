#include "frontend/gl/GlApi.h"

namespace gl {

#define PACKYARD_GL_DEFINE(type, name) type name = nullptr;
PACKYARD_GL_FUNCTIONS(PACKYARD_GL_DEFINE)
#undef PACKYARD_GL_DEFINE

bool Load(Loader loader, std::string& missing) {
#define PACKYARD_GL_LOAD(type, name)                   \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!name) {                                       \
        missing = "gl" #name;                          \
        return false;                                  \
    }
    PACKYARD_GL_FUNCTIONS(PACKYARD_GL_LOAD)
#undef PACKYARD_GL_LOAD
    return true;
}

}  // namespace gl
