/*
 * Appends the triangles of live particles to a Geometry that may already hold others. Build fixes
 * the plane of the pictures once for the whole set, then gives each particle an age, from which
 * its size, colour and played frame follow. The arms carry rotation or stretch into whichever of
 * three forms is drawn: band, outline or plain quad. GetReach bounds the same sizes without
 * building anything.
 */
#include "platform/particles/particle_look.h"

#include <array>

#include "platform/assets/schema.h"
#include "platform/graphics/draw_item.h"

namespace {

/// From a quad's centre to the middles of its right and top sides.
struct Arms {
    Vector3 right;
    Vector3 up;
};

// Turns clockwise: at 90 degrees the up arm points right and the right arm points down.
Arms Turn(Arms arms, float degrees) {
    if (degrees == 0) return arms;
    const float sine = std::sin(degrees * Mathf::Deg2Rad), cosine = std::cos(degrees * Mathf::Deg2Rad);
    return {arms.right * cosine - arms.up * sine, arms.up * cosine + arms.right * sine};
}

/// Only the part of the velocity that the camera sees stretches the quad.
Arms Stretch(const ParticleLook& look, Arms view, Vector3 velocity, float size) {
    // The view's arms have length 1 here, so the two products are world speeds along the screen's
    // axes.
    const Vector2 seen{Vector3::Dot(velocity, view.right), Vector3::Dot(velocity, view.up)};
    const float speed = seen.Magnitude();
    // A particle at rest, or flying straight at the camera, has no direction on the screen. It
    // keeps its top up, which also avoids a division by 0.
    const Vector2 along = speed > Vector2::tolerance ? seen / speed : Vector2::up;
    const float length = size * look.lengthScale + speed * look.stretch;
    return {(view.right * along.y - view.up * along.x) * (size / 2),
            (view.right * along.x + view.up * along.y) * (length / 2)};
}

// With 4 columns, 2 rows and 1 cycle, age 0.5 plays frame 4, the first of the lower row. Rows are
// read from the top while y counts from the bottom, hence the reversal below.
Rect GetFrame(const ParticleLook& look, const Particle& particle, float age) {
    const int columns = std::max(look.columns, 1), rows = std::max(look.rows, 1);
    if (columns * rows == 1) return {0, 0, 1, 1};
    // Just short of the end, or the very last moment would show the first frame again.
    const int played = Mathf::ToInt(std::min(age, 0.9999f) * look.cycles * static_cast<float>(columns * rows));
    // As unsigned, a negative seed still gives a frame within the sheet.
    const int frame = static_cast<int>(static_cast<unsigned>(look.randomFrame ? particle.randomSeed : played) %
                                       static_cast<unsigned>(columns * rows));
    const float width = 1 / static_cast<float>(columns), height = 1 / static_cast<float>(rows);
    return {static_cast<float>(frame % columns) * width, static_cast<float>(rows - 1 - frame / columns) * height, width,
            height};
}

// A coordinate of 0 or 1 lies on the quad's edge, 0.5 on its middle. Position and texture place
// come from the same value, so trimming the quad does not distort the picture.
Vertex PlaceInFrame(Vector2 at, Vector3 center, Arms arms, Rect frame, Color color) {
    return {center + arms.right * (2 * at.x - 1) + arms.up * (2 * at.y - 1),
            {frame.x + at.x * frame.width, frame.y + at.y * frame.height},
            color};
}

/// The outline's corners on the quad of `center` and its arms, with their places in the frame.
void AddOutline(std::span<const Vector2> outline, Vector3 center, Arms arms, Rect frame, Color color,
                Geometry& geometry) {
    constexpr std::size_t mostCorners = ParticleLook::mostOutlineCorners;
    std::array<Vertex, mostCorners> corners;
    const std::size_t count = std::min(outline.size(), mostCorners);
    for (std::size_t i = 0; i < count; ++i) corners[i] = PlaceInFrame(outline[i], center, arms, frame, color);
    geometry.AddFan({corners.data(), count});
}

// Twice the signed area of the triangle: above 0 when c lies to the left of the way from a to b.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

/// The band between the outline and the hole, a quad for each side, turning the way the outline does. A quad is cut
/// along the diagonal that lies inside it, as a hole turned a little against its outline leaves only one.
void AddBand(std::span<const Vector2> outline, std::span<const Vector2> hole, Vector3 center, Arms arms, Rect frame,
             Color color, Geometry& geometry) {
    // Indices count from the vertices already there. Corner i of the outline goes to first + 2i
    // and that of the hole right after it, so both need the same count of corners, which HasHole
    // checks before Build comes here.
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        geometry.vertices.push_back(PlaceInFrame(outline[i], center, arms, frame, color));
        geometry.vertices.push_back(PlaceInFrame(hole[i], center, arms, frame, color));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        const auto outer = static_cast<std::uint32_t>(first + 2 * i), next = static_cast<std::uint32_t>(first + 2 * j);
        // The diagonal from this outline corner to the next hole corner lies inside the quad only
        // if the other two corners fall on opposite sides of it, which makes the product negative.
        const bool cutsToNextHole = Turn(outline[i], hole[j], outline[j]) * Turn(outline[i], hole[j], hole[i]) < 0;
        if (cutsToNextHole) {
            geometry.indices.insert(geometry.indices.end(), {outer, next, next + 1, outer, next + 1, outer + 1});
        } else {
            geometry.indices.insert(geometry.indices.end(), {outer, next, outer + 1, next, next + 1, outer + 1});
        }
    }
}

}  // namespace

void ParticleLook::Describe(Schema& schema) {
    schema.Field("facing", facing);
    schema.Field("lengthScale", lengthScale);
    schema.Field("stretch", stretch);
    schema.Field("sizeOverLife", sizeOverLife);
    schema.Field("colorOverLife", colorOverLife);
    schema.Field("columns", columns);
    schema.Field("rows", rows);
    schema.Field("cycles", cycles);
    schema.Field("randomFrame", randomFrame);
    schema.Field("outline", outline);
    schema.Field("hole", hole);
    schema.Field("holeFromSize", holeFromSize);
}

void ParticleLook::Build(std::span<const Particle> particles, const Matrix4x4& toWorld, float scale, Quaternion view,
                         Geometry& geometry) const {
    // Normalized, as the size already carries the scale and would otherwise take it twice.
    const Arms plane = facing == Facing::Flat ? Arms{toWorld.MultiplyVector(Vector3::right).Normalized(),
                                                     toWorld.MultiplyVector(Vector3::forward).Normalized()}
                                              : Arms{view * Vector3::right, view * Vector3::up};
    for (const Particle& particle : particles) {
        if (particle.remainingLifetime <= 0) continue;
        // Runs from 0 at birth to 1 at the end: 3 seconds left of 4 give 0.25.
        const float age = Mathf::InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
        const float size = particle.size * scale * (sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(age));
        const Color color = particle.color * colorOverLife.Evaluate(age);
        const Vector3 center = toWorld.MultiplyPoint3x4(particle.position);
        // A particle that faces along its velocity ignores its own rotation.
        const auto [right, up] = facing == Facing::Velocity
                                     ? Stretch(*this, plane, toWorld.MultiplyVector(particle.velocity), size)
                                     : Turn({plane.right * (size / 2), plane.up * (size / 2)}, particle.rotation);
        const Rect frame = GetFrame(*this, particle, age);
        if (HasHole() && size >= holeFromSize) {
            AddBand(outline, hole, center, {right, up}, frame, color, geometry);
            continue;
        }
        if (!outline.empty()) {
            AddOutline(outline, center, {right, up}, frame, color, geometry);
            continue;
        }
        const Vector2 min = frame.GetMin(), max = frame.GetMax();
        geometry.AddQuad({center - right - up, min, color}, {center - right + up, {min.x, max.y}, color},
                         {center + right + up, max, color}, {center + right - up, {max.x, min.y}, color});
    }
}

float ParticleLook::GetReach(float size, float speed) const {
    // The age is not known here, so the highest key counts. An empty curve has no key to take.
    if (!sizeOverLife.IsEmpty()) size *= std::ranges::max(sizeOverLife.GetKeys(), {}, &Keyframe::value).value;
    const float length = facing == Facing::Velocity ? size * lengthScale + speed * stretch : size;
    // Half the diagonal covers the quad at any rotation: 3 by 4 reaches 2.5.
    return Vector2(size, length).Magnitude() / 2;
}
