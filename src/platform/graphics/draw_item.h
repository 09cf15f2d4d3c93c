#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"

class Material;
class Mesh;
class Texture;

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// Triangles that are made on the CPU and streamed to the GPU, so that neighbours can be drawn together.
struct Geometry {
    /// The corners go clockwise as seen from the front: bottom left, top left, top right, bottom right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    /// A convex polygon, its corners in the order that AddQuad takes them.
    void AddFan(std::span<const Vertex> corners) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        for (std::uint32_t i = 2; i < corners.size(); ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
    /// An upright rectangle at z = 0.
    void AddRectangle(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color = Color::white) {
        AddQuad({Vector3(min), uvMin, color}, {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color},
                {Vector3(max), uvMax, color}, {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color});
    }
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// One thing to draw: a drawable mesh's sub-mesh, or else geometry. The pointers are good until game code next runs.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    /// A stretch of the sub-mesh's indices to draw, from its start; a count below 0 draws all of them.
    int firstIndex = 0;
    int indexCount = -1;
    const Geometry* geometry = nullptr;
    /// Never null.
    const Material* material = nullptr;
    /// When set, it stands in for the material's main texture.
    const Texture* texture = nullptr;
    Matrix4x4 matrix;
    /// Multiplies the vertex colours.
    Color tint;
};
