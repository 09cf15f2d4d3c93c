/*
 * Creates an OpenGL object by kind and deletes it by kind in the destructor, unless its name is 0
 * or its context has ended. Moving swaps names, so that a name keeps a single owner.
 */
#include "platform/desktop/gl/gl_object.h"

#include <GLES3/gl3.h>

#include "platform/desktop/gl/gl_painter.h"

GlObject::GlObject(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

// What this held passes to `other`, whose destructor deletes it.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

GlObject::~GlObject() {
    // After EndContext the same number may name an object of the new context, which must not be
    // deleted here.
    if (name == 0 || context != currentContext) return;
    isAnyDeleted = true;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            GlPainter::Forget(name);
            break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}
