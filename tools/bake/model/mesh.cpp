/*
 * Adds, copies, clips, orients and smooths the triangles of a mesh. The order of a face's corners
 * decides which way it points, so code that mirrors or flips a face has to swap corners and
 * normals together. AddFace and ClipHeights drop faces with next to no area, since no reliable
 * direction can be taken from them.
 */
#include "bake/model/mesh.h"

#include <map>
#include <utility>

namespace bake {
namespace {

constexpr float smallestArea = 1e-9f;
// The cosine of about 63 degrees; faces that meet at a greater angle keep a crease between them.
constexpr float creaseCosine = 0.45f;
constexpr float weldDistance = 1e-4f;

void ReverseWinding(Face& face) {
    std::swap(face.corners[1], face.corners[2]);
    std::swap(face.normals[1], face.normals[2]);
}

// Makes corners comparable that differ only by rounding: 0.5 and 0.50003 both fall into cell 5000.
std::array<float, 3> WeldKey(glm::vec3 point) {
    const glm::vec3 cell = glm::round(point / weldDistance);
    return {cell.x, cell.y, cell.z};
}

struct Corner {
    glm::vec3 position;
    glm::vec3 normal;
};

/// Keeps the part of a convex polygon on one side of a height: above it when `side` is 1, below it when -1.
std::vector<Corner> ClipPolygon(const std::vector<Corner>& polygon, float height, float side) {
    std::vector<Corner> kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        // Distances from the cut, positive on the side to keep. With `side` at -1 the same tests
        // serve for the upper limit.
        const float fromSide = (from.position.y - height) * side, toSide = (to.position.y - height) * side;
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide < 0) != (toSide < 0)) {
            // From 3 inside to 1 outside the crossing is at 3 / (3 + 1) = 0.75 of the edge. A
            // corner exactly on the cut can be added twice this way; ClipHeights drops the empty
            // triangle that results.
            const float along = fromSide / (fromSide - toSide);
            kept.push_back(
                {glm::mix(from.position, to.position, along), glm::normalize(glm::mix(from.normal, to.normal, along))});
        }
    }
    return kept;
}

}  // namespace

void AddFace(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, int band) {
    Face face{.corners = {a, b, c}, .band = band};
    if (glm::length(face.AreaVector()) < smallestArea) return;
    face.normals.fill(glm::normalize(face.AreaVector()));
    mesh.push_back(face);
}

// `source` must be another mesh than `mesh`, because adding faces can move the ones being read.
void Append(Mesh& mesh, const Mesh& source, const glm::mat4& transform) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. It
    // needs a transform that can be inverted, so no scale may be zero.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(linear));
    const bool reflects = glm::determinant(linear) < 0;
    for (Face face : source) {
        for (glm::vec3& corner : face.corners) corner = transform * glm::vec4(corner, 1);
        for (glm::vec3& normal : face.normals) normal = glm::normalize(normalTransform * normal);
        if (reflects) ReverseWinding(face);
        mesh.push_back(face);
    }
}

void ClipHeights(Mesh& mesh, float low, float high) {
    Mesh clipped;
    for (const Face& face : mesh) {
        std::vector<Corner> polygon;
        for (int index = 0; index < 3; ++index) polygon.push_back({face.corners[index], face.normals[index]});
        // A face entirely outside leaves no corners, and the loop below then adds nothing.
        polygon = ClipPolygon(ClipPolygon(polygon, low, 1), high, -1);
        // What is left of a triangle is convex, so a fan from its first corner covers it.
        for (size_t index = 2; index < polygon.size(); ++index) {
            // Starting from a copy keeps the colour and the band of the face that was cut.
            Face piece = face;
            piece.corners = {polygon[0].position, polygon[index - 1].position, polygon[index].position};
            piece.normals = {polygon[0].normal, polygon[index - 1].normal, polygon[index].normal};
            if (glm::length(piece.AreaVector()) >= smallestArea) clipped.push_back(piece);
        }
    }
    mesh = std::move(clipped);
}

void FaceOutward(Mesh& mesh) {
    float volume = 0;
    // Each term is three times the signed volume between the origin and the face. Over a closed
    // surface the sum is negative exactly when the faces point inward, wherever the origin lies.
    for (const Face& face : mesh) volume += glm::dot(face.Center(), face.AreaVector());
    if (volume >= 0) return;
    for (Face& face : mesh) {
        ReverseWinding(face);
        for (glm::vec3& normal : face.normals) normal = -normal;
    }
}

void SmoothNormals(Mesh& mesh) {
    std::map<std::array<float, 3>, std::vector<glm::vec3>> facesAtCorner;
    for (const Face& face : mesh) {
        // The vectors keep their length, so a large face pulls the blended normal more than a
        // small one.
        for (glm::vec3 corner : face.corners) facesAtCorner[WeldKey(corner)].push_back(face.AreaVector());
    }
    for (Face& face : mesh) {
        for (int i = 0; i < 3; ++i) {
            glm::vec3 sum(0);
            for (glm::vec3 neighbor : facesAtCorner[WeldKey(face.corners[i])]) {
                // Expects flat normals on entry. A face then finds its own vector among the
                // neighbours with a cosine of 1, so the sum is never zero.
                if (glm::dot(glm::normalize(neighbor), face.normals[i]) > creaseCosine) sum += neighbor;
            }
            face.normals[i] = glm::normalize(sum);
        }
    }
}

}  // namespace bake
