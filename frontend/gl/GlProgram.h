#pragma once
// A linked shader program. Sources are written once in the common part of GLSL 3.30 and
// GLSL ES 3.00; the dialect only decides the first lines.

#include <string>
#include <string_view>

#include "frontend/gl/GlApi.h"

namespace frontend {

enum class ShaderDialect { Desktop, Es };

struct ShaderSource {
    std::string_view name;
    std::string_view vertex;
    std::string_view fragment;
};

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with `error` naming the program, the stage and the compiler's words.
    bool Build(const ShaderSource& source, ShaderDialect dialect, std::string& error);
    void Use() const { gl::UseProgram(_id); }
    GLint Uniform(const char* name) const { return gl::GetUniformLocation(_id, name); }
    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

}  // namespace frontend
