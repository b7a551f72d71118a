/*
 * Wraps the OpenGL ES calls behind the renderer: owned objects, shader programs, render targets,
 * saved state and fences. Most functions act on whatever is bound and several leave their own
 * object bound, so the order of calls matters. A render target is drawn into through one
 * framebuffer and read through another that holds its texture, with a blit between them when it is
 * multisampled. Failures to build a shader or a framebuffer are thrown as runtime errors.
 */
#include "host/render/Gl.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace host::gl {
namespace {

constexpr GLenum kGuardedSwitches[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};
// In the order of glBlendFuncSeparate's parameters, which is how the state guard passes them back.
constexpr GLenum kGuardedBlend[] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};

/// Throws the object's log unless it reports `status`.
void ExpectStatus(GLuint object, GLenum status, decltype(glGetShaderiv) get, decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = 0;
    get(object, status, &succeeded);
    if (succeeded) return;
    char log[1024] = "";
    getLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("cannot build a shader: ") + log);
}

GLuint AttachShader(GLuint program, GLenum stage, std::string_view source) {
    // The version directive has to be the very first line. The copy also ends in a null, which
    // glShaderSource needs when it is given no length.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until it is detached.
    // Checked only now that the shader is attached and marked for deletion: if this throws, the
    // program's owner deletes the program, and the shader goes with it.
    ExpectStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, Size size, int samples) {
    // The framebuffer that is to get the storage must already be bound.
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

unsigned CreateObject(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void DeleteObject(Kind kind, unsigned id) {
    // GL ignores the name 0, so an owner that has been moved from can be destroyed like any other.
    switch (kind) {
        case Kind::Buffer: return glDeleteBuffers(1, &id);
        case Kind::VertexArray: return glDeleteVertexArrays(1, &id);
        case Kind::Texture: return glDeleteTextures(1, &id);
        case Kind::Framebuffer: return glDeleteFramebuffers(1, &id);
        case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &id);
        case Kind::Program: return glDeleteProgram(id);
    }
}

Texture MakeTexture(Size size, const void* pixels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, and with the single level given here the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetAttribute(int location, int components, unsigned type, bool normalised, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound to GL_ARRAY_BUFFER, the pointer is read as a byte offset into it. That
    // buffer is remembered for the attribute, so it must be bound before this call.
    glVertexAttribPointer(location, components, type, normalised, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint shaders[] = {AttachShader(_program, GL_VERTEX_SHADER, vertexSource),
                              AttachShader(_program, GL_FRAGMENT_SHADER, fragmentSource)};
    glLinkProgram(_program);
    // Detaching lets the shaders go, as they are already marked for deletion. The linked program
    // does not need them.
    for (const GLuint shader : shaders) glDetachShader(_program, shader);
    ExpectStatus(_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::Use() const {
    glUseProgram(_program);
}
int Program::Location(const char* name) const {
    // Gives -1 for a name that the linked program does not use, and setting a uniform at -1 does
    // nothing.
    return glGetUniformLocation(_program, name);
}
void Program::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}
void Program::Set(const char* name, engine::Vec3 value) const {
    glUniform3fv(Location(name), 1, &value.x);
}
void Program::Set(const char* name, engine::Vec4 value) const {
    glUniform4fv(Location(name), 1, &value.x);
}
void Program::Set(const char* name, const engine::Mat4& value) const {
    // The matrix is stored column by column, as GL expects, so it is not transposed.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

RenderTarget::RenderTarget(Size size, int samples)
    : _size(size), _multisampled(samples > 0), _texture(MakeTexture(size)) {
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    // Without samples the renderbuffers get no storage, and drawing goes straight into the
    // texture.
    if (_multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
        AttachStorage(_colour, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
        AttachStorage(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("cannot make a framebuffer of this size");
    }
}

void RenderTarget::Bind(Size corner) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? _drawn : _resolved);
    glViewport(0, 0, corner.x, corner.y);
}

void RenderTarget::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Resolve() const {
    // Without multisampling the texture already holds the picture, so binding is enough.
    _multisampled ? Blit(_drawn) : BindResolved();
}

void RenderTarget::Blit(unsigned sourceFramebuffer) const {
    // This binds the framebuffer for reading as well as drawing, so the source has to be set after
    // it. The last line points reading back at the texture, where ReadPixels will look.
    BindResolved();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sourceFramebuffer);
    // Both rectangles are the same, as a multisampled blit requires. They have this target's size,
    // so a larger source gives its lower left corner.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
}

std::vector<uint8_t> ReadPixels(Size size) {
    const ptrdiff_t row = size.x * 4;
    std::vector<uint8_t> bytes(row * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // GL returns the bottom row first, so rows trade places from the outside in. Of 5 rows, 0
    // swaps with 4 and 1 with 3, while the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(bytes.begin() + y * row, bytes.begin() + (y + 1) * row, bytes.end() - (y + 1) * row);
    }
    return bytes;
}

StateGuard::StateGuard() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_buffer);
    // Of the texture unit that is active now.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_texture);
    glGetIntegerv(GL_DEPTH_WRITEMASK, &_depthMask);
    glGetIntegerv(GL_VIEWPORT, _viewport);
    for (int i = 0; i < 4; ++i) {
        glGetIntegerv(kGuardedBlend[i], &_blend[i]);
        // Kept by index, so the restoring loop must walk the same array in the same order.
        _switches[i] = glIsEnabled(kGuardedSwitches[i]);
    }
}

StateGuard::~StateGuard() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glDepthMask(_depthMask);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glBlendFuncSeparate(_blend[0], _blend[1], _blend[2], _blend[3]);
    for (int i = 0; i < 4; ++i) (_switches[i] ? glEnable : glDisable)(kGuardedSwitches[i]);
}

Handover::~Handover() {
    for (GLsync part : _unfinished) glDeleteSync(part);
}

void Handover::Now() {
    ForgetFinished();
    _unfinished.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // Sends the commands and the fence on their way; otherwise they could wait in the driver's
    // queue, and the fence would not signal.
    glFlush();
}

bool Handover::UnlessBehind() {
    ForgetFinished();
    // One unfinished part is being worked on and a second is waiting. With none or one, another
    // may be handed over.
    if (_unfinished.size() > 1) return false;
    Now();
    return true;
}

void Handover::ForgetFinished() {
    while (!_unfinished.empty()) {
        // A timeout of 0 makes this a mere query that never blocks.
        const GLenum state = glClientWaitSync(_unfinished.front(), 0, 0);
        // Fences signal in the order in which they were issued, so nothing behind an unfinished
        // one needs asking.
        if (state != GL_ALREADY_SIGNALED && state != GL_CONDITION_SATISFIED) return;
        glDeleteSync(_unfinished.front());
        _unfinished.pop_front();
    }
}

}  // namespace host::gl
