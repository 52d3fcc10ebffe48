/*
 * Owns the GL objects behind a drawing pass: linked shader pairs, vertex arrays with their two
 * buffers, and offscreen targets that can be read back as a bitmap. Constructors create the GL
 * names and destructors delete them, so a context must be current for both. A Triangles fixes its
 * vertex layout once, takes data through Upload and then draws ranges of indices, adding to the
 * shared counters as it goes. Bindings are left as the last call set them, except where a
 * TargetScope restores the target.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <stdexcept>

namespace ferro::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
    // GLSL ES wants the version line before anything else, so a body must not bring its own.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // The program keeps an attached shader alive, so this merely marks it to go when the program
    // does.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    char message[1024] = "";
    glGetProgramInfoLog(id, sizeof message, nullptr, message);
    if (!linked) throw std::runtime_error(std::string("a shader does not link: ") + message);
}

Program::~Program() {
    glDeleteProgram(id);
}

Triangles::Triangles(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &array);
    glGenBuffers(2, buffers);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array remembers this index buffer, which is why it must be bound first and why
    // Draw binds nothing else. It does not remember the GL_ARRAY_BUFFER binding;
    // glVertexAttribPointer copies that into each attribute.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Whatever is not a float is normalized, so an unsigned byte of 255 reaches the shader as
        // 1.
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              GLsizei(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

Triangles::~Triangles() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &array);
}

void Triangles::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(array);
    // Has to be bound by hand, while the index buffer comes along with the vertex array. Both
    // buffers are replaced whole.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Triangles::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(array);
    // GL wants the start in bytes: a first index of 6 becomes an offset of 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++drawCalls;
    trianglesDrawn += indexCount / 3;
}

Framebuffer::Framebuffer(int width, int height) : width(width), height(height) {
    // Bind below changes the framebuffer and the viewport; this puts the caller's back when the
    // constructor ends.
    const TargetScope scope;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &id);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &texture);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, width, height);
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap(width, height);
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first, so rows trade places around the middle. With a height of 5,
    // rows 0 and 4 and rows 1 and 3 swap, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y) + width * 4, bitmap.At(0, height - 1 - y));
    }
    return bitmap;
}

TargetScope::TargetScope() : scissor(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // A scissor rectangle meant for the previous target would otherwise clip what is cleared or
    // drawn in the new one.
    glDisable(GL_SCISSOR_TEST);
}

TargetScope::~TargetScope() {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace ferro::gl
