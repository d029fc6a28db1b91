/*
 * Compiles a vertex and a fragment body behind a dialect preamble, links them and keeps the
 * program's id, which the object owns and deletes. Build changes the object only once linking has
 * succeeded, so a failed rebuild leaves the earlier program usable. Building, using and destroying
 * a program all need loaded entry points and a current context.
 */
#include "frontend/gl/GlProgram.h"

#include <utility>

namespace frontend {
namespace {

// GLSL wants #version before anything else, so this must be the first string of the source. ES has
// no default float precision in fragment shaders and none for shadow samplers, hence the extra
// lines.
std::string_view Preamble(ShaderDialect dialect) {
    return dialect == ShaderDialect::Desktop
               ? "#version 330 core\n"
               : "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                 "precision highp sampler2DShadow;\n";
}

// Returns 0 on failure, with the driver's message in `log` and the shader already deleted; on
// success the caller owns the shader.
GLuint Compile(GLenum stage, std::string_view preamble, std::string_view body, std::string& log) {
    GLuint shader = gl::CreateShader(stage);
    const GLchar* parts[] = {preamble.data(), body.data()};
    // Explicit lengths are needed because a string_view need not end in a null character.
    const GLint lengths[] = {static_cast<GLint>(preamble.size()), static_cast<GLint>(body.size())};
    gl::ShaderSource(shader, 2, parts, lengths);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char text[2048] = {};
    gl::GetShaderInfoLog(shader, sizeof text, nullptr, text);
    log = text;
    gl::DeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_id) gl::DeleteProgram(_id);
}

// The source is left with id 0, so its destructor deletes nothing.
GlProgram::GlProgram(GlProgram&& other) noexcept : _id(std::exchange(other._id, 0)) {}

// After the swap `other` holds the old program and deletes it when it is destroyed;
// self-assignment changes nothing.
GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    std::swap(_id, other._id);
    return *this;
}

bool GlProgram::Build(const ShaderSource& source, ShaderDialect dialect, std::string& error) {
    std::string log;
    const std::string_view preamble = Preamble(dialect);
    GLuint vertex = Compile(GL_VERTEX_SHADER, preamble, source.vertex, log);
    if (!vertex) {
        error = "shader \"" + std::string(source.name) + "\", vertex stage: " + log;
        return false;
    }
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, preamble, source.fragment, log);
    if (!fragment) {
        gl::DeleteShader(vertex);
        error = "shader \"" + std::string(source.name) + "\", fragment stage: " + log;
        return false;
    }
    GLuint program = gl::CreateProgram();
    gl::AttachShader(program, vertex);
    gl::AttachShader(program, fragment);
    gl::LinkProgram(program);
    // An attached shader is only marked for deletion and goes away with the program, so both can
    // be released before the link result is known.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint ok = 0;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        gl::GetProgramInfoLog(program, sizeof text, nullptr, text);
        gl::DeleteProgram(program);
        error = "shader \"" + std::string(source.name) + "\", linking: " + text;
        return false;
    }
    // The old program is deleted only here, so uniform locations read from it must be fetched
    // again after a rebuild.
    if (_id) gl::DeleteProgram(_id);
    _id = program;
    return true;
}

}  // namespace frontend
