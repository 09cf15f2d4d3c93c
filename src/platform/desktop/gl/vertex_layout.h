#pragma once

#include <cstddef>

#include "platform/math/color.h"
#include "platform/math/vector.h"

/// The locations that common.inc gives the vertex inputs.
enum class Attribute { Position, Uv, Color, Normal, Uv2, Tint, RowX, RowY, RowZ };

/// What differs between the copies of a mesh in one draw call.
struct Instance {
    Color tint;
    Vector4 rows[3] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
};

/// These describe the bound array buffer to the bound vertex array.
namespace VertexLayout {

void SetFloats(Attribute attribute, int count, std::size_t stride, std::size_t offset);
/// Position, texture coordinates and colour of records that begin with a Vertex.
void SetVertices(std::size_t stride);
void SetInstances(std::size_t first);

}  // namespace VertexLayout
