// Thin owners of OpenGL ES objects. Only the drawing passes in this folder include this.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>

#include "engine/render/bitmap.h"

namespace ferro::gl {

class NoCopy {
protected:
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

// A linked pair of shaders. The version and precision lines are added in front of each.
class Program : NoCopy {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

// One input of the vertex shader. Bytes are read as 0..1.
struct Attribute {
    GLint count;
    GLenum type;
    size_t offset;
};

// Vertices and 32-bit triangle indices. The attributes take the locations 0, 1, 2 and so on.
class Triangles : NoCopy {
public:
    Triangles(size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Triangles();

    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    GLuint array = 0;
    GLuint buffers[2] = {};
};

// A colour texture with depth and stencil to draw into.
class Framebuffer : NoCopy {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();

    // Also sets the viewport.
    void Bind() const;
    Bitmap Read() const;
    GLuint Texture() const { return texture; }

    const int width;
    const int height;

private:
    GLuint id = 0;
    GLuint texture = 0;
    GLuint depth = 0;
};

// Puts the framebuffer, the viewport and the scissor test back as they were when it goes out of scope.
class TargetScope : NoCopy {
public:
    TargetScope();
    ~TargetScope();

private:
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    GLboolean scissor;
};

// What Triangles::Draw was asked for since the renderer last cleared them.
inline int drawCalls = 0;
inline size_t trianglesDrawn = 0;

}  // namespace ferro::gl
