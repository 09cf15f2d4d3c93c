/*
 * Turns the record layouts into attribute pointers, with SetVertices and SetInstances both going
 * through SetFloats, which takes the location from the enumerator's value.
 */
#include "platform/desktop/gl/vertex_layout.h"

#include <GLES3/gl3.h>

#include "platform/graphics/draw_item.h"

void VertexLayout::SetFloats(Attribute attribute, int count, std::size_t stride, std::size_t offset) {
    const auto location = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    // Tint and the rows after it advance once per instance, the attributes before it once per
    // vertex, so the enumerators' order matters.
    glVertexAttribDivisor(location, attribute >= Attribute::Tint ? 1 : 0);
}

void VertexLayout::SetVertices(std::size_t stride) {
    SetFloats(Attribute::Position, 3, stride, offsetof(Vertex, position));
    SetFloats(Attribute::Uv, 2, stride, offsetof(Vertex, uv));
    SetFloats(Attribute::Color, 4, stride, offsetof(Vertex, color));
}

void VertexLayout::SetInstances(std::size_t first) {
    std::size_t offset = first * sizeof(Instance);
    for (const Attribute attribute : {Attribute::Tint, Attribute::RowX, Attribute::RowY, Attribute::RowZ}) {
        SetFloats(attribute, 4, sizeof(Instance), offset);
        // Relies on an Instance being its tint and then its rows, each four floats.
        offset += sizeof(Vector4);
    }
}
