#pragma once

#include <span>

#include "platform/math/animation_curve.h"
#include "platform/math/gradient.h"
#include "platform/math/matrix4x4.h"
#include "platform/particles/particle.h"

struct Geometry;

/// How particles are turned into quads. None of it bears on where they go.
struct ParticleLook {
    enum class Facing {
        Camera,
        Velocity,  ///< Toward the camera, with the picture's top along the way it flies.
        Flat,      ///< In the xz plane of the simulation space, with the picture's top toward +z.
    };

    /// Adds its fields to those of the system.
    void Describe(Schema& schema);

    /// `toWorld` leads out of the simulation space and multiplies sizes by `scale`; `view` is the camera's rotation.
    void Build(std::span<const Particle> particles, const Matrix4x4& toWorld, float scale, Quaternion view,
               Geometry& geometry) const;
    /// How far a quad can stick out from its particle.
    float GetReach(float size, float speed) const;

    Facing facing = Facing::Camera;
    /// With Facing::Velocity a quad is size x lengthScale + speed x stretch long.
    float lengthScale = 1;
    float stretch = 0;
    /// Over 0..1 of a life; empty leaves the size alone.
    AnimationCurve sizeOverLife;
    Gradient colorOverLife;

    // The texture as a sheet of frames, read like a page.
    int columns = 1;
    int rows = 1;
    /// How often the frames run through in one life.
    float cycles = 1;
    bool randomFrame = false;
    /// What of each frame the picture covers, as a convex polygon in 0..1 of the frame with its corners in the order
    /// of a quad's (bottom left, top left, top right, bottom right); empty draws the whole quad. Blending every clear
    /// pixel of a large quad costs a software renderer as much as the visible ones.
    List<Vector2> outline;
    /// A convex polygon inside the outline, with as many corners in the same order, where the picture is clear, as in
    /// the middle of a ring: only the band between the two is drawn. Empty draws the whole outline.
    List<Vector2> hole;
    /// Particles smaller than this, in world units, keep the middle: drawn small, a picture is read from its smaller
    /// levels, which blur the ring into its middle.
    float holeFromSize = 0;
    /// An outline draws at most this many corners; one of fewer than 3 draws nothing.
    static constexpr int mostOutlineCorners = 16;

    /// A hole of another count of corners than the outline's is left alone.
    bool HasHole() const { return !hole.empty() && hole.Count() == outline.Count(); }
};
