#include "platform/graphics/mesh.h"

namespace {

/// Builds a mesh out of patches, each a surface over u and v from 0 to 1.
class PatchBuilder {
public:
    struct Point {
        Vector3 position;
        Vector3 normal;
    };

    /// Seen from the front, u runs to the right and v up.
    void AddPatch(int columns, int rows, const std::function<Point(Vector2)>& surface) {
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const int here = vertices.Count();
                const int above = here + columns + 1;
                uv.emplace_back(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
                const Point point = surface(uv.back());
                vertices.push_back(point.position);
                normals.push_back(point.normal);
                if (row == rows || column == columns) continue;
                triangles.insert(triangles.end(), {here, above, above + 1, here, above + 1, here + 1});
            }
        }
    }

    void AddSquare(Vector3 center, Vector3 normal, float side, int cells = 1) {
        const Vector3 up = normal.y == 0 ? Vector3::up : Vector3::forward;
        const Vector3 right = Vector3::Cross(normal, up);
        AddPatch(cells, cells, [&](Vector2 at) {
            return Point{center + (right * (at.x - 0.5f) + up * (at.y - 0.5f)) * side, normal};
        });
    }

    Shared<Mesh> Build(std::string name) const {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(std::move(name));
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUv(uv);
        mesh->SetTriangles(triangles);
        return mesh;
    }

private:
    List<Vector3> vertices;
    List<Vector3> normals;
    List<Vector2> uv;
    List<int> triangles;
};

PatchBuilder::Point PointOnSphere(Vector2 at) {
    const float longitude = at.x * 2 * Mathf::Pi;
    const float latitude = (at.y - 0.5f) * Mathf::Pi;
    const Vector3 normal{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                         std::cos(latitude) * std::sin(longitude)};
    return {normal / 2, normal};
}

Shared<Mesh> BuildCube() {
    PatchBuilder cube;
    for (const Vector3 axis : {Vector3::right, Vector3::up, Vector3::forward}) {
        for (const Vector3 normal : {axis, -axis}) cube.AddSquare(normal / 2, normal, 1);
    }
    return cube.Build("cube");
}

std::array<Shared<Mesh>, 4> BuildPrimitives() {
    PatchBuilder quad, sphere, plane;
    quad.AddSquare(Vector3::zero, Vector3::back, 1);
    sphere.AddPatch(24, 12, PointOnSphere);
    plane.AddSquare(Vector3::zero, Vector3::up, 10, 10);
    return {quad.Build("quad"), BuildCube(), sphere.Build("sphere"), plane.Build("plane")};
}

}  // namespace

Shared<Mesh> Mesh::MakeStandIn() { return BuildCube(); }

Shared<Mesh> Mesh::MakeHollowQuad(float clearRadius) {
    // Out from the middle to each edge's middle and each corner, anticlockwise.
    constexpr std::array<Vector2, 8> ways{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    List<Vector3> vertices;
    List<Vector2> uv;
    List<int> triangles;
    for (int way = 0; way < std::ssize(ways); ++way) {
        for (const Vector2 at : {ways[way] * (clearRadius / ways[way].Magnitude()), ways[way] / 2}) {
            vertices.push_back(Vector3(at));
            uv.push_back(at + Vector2::one / 2);
        }
        const int inner = way * 2, next = (way + 1) % std::ssize(ways) * 2;
        // Clockwise seen from -z, as the quad's.
        triangles.insert(triangles.end(), {inner, next + 1, inner + 1, inner, next, next + 1});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("hollow quad");
    mesh->SetVertices(vertices);
    mesh->SetNormals(List<Vector3>(vertices.Count(), Vector3::back));
    mesh->SetUv(uv);
    mesh->SetTriangles(triangles);
    return mesh;
}

const Shared<Mesh>& Mesh::GetPrimitive(PrimitiveType type) {
    static const auto primitives = BuildPrimitives();
    return primitives.at(static_cast<std::size_t>(type));
}
