/*
 * Decides how many particles a step brings forth and what each starts with. RunEmission uses up
 * the start delay, hands the rest of the time to EmitStream for the rates and to EmitBursts for
 * timed groups, then moves `time` on. Both paths end in MakeParticle, which gets a place and
 * direction from PickStart, and both stay within maxParticles through GetRoom. `owed`, `delayLeft`
 * and `lastPosition` carry over from one step to the next.
 */
#include "platform/graphics/mesh_renderer.h"
#include "platform/particles/particle_system.h"

namespace {

// A cycle of zero would make the fmod in RunEmission give NaN.
constexpr float shortestDuration = 0.01f;
/// Keeps a sum of frame times that is a hair short from delaying a particle by a whole frame.
constexpr float roundingSlack = 1e-4f;

/// Somewhere on a triangle, heading out of its front; in the mesh's space.
EmitterShape::Start PickOnMesh(const Mesh& mesh, RandomStream& random) {
    const List<int>& indices = mesh.GetTriangles(static_cast<int>(random.Next() % mesh.GetSubMeshCount()));
    if (indices.Count() < 3) return {};
    const int first = 3 * static_cast<int>(random.Next() % (indices.Count() / 3));
    const auto corner = [&](int i) { return mesh.GetVertices()[indices[first + i]]; };
    const Vector3 onEdge = Vector3::Lerp(corner(1), corner(2), random.Value());
    // The root evens out the spread over the triangle: a quarter of its area lies within half the
    // way from corner 0, and a draw of 0.25 gives just 0.5. The cross product is not of unit
    // length; PickStart normalizes it.
    return {Vector3::Lerp(corner(0), onEdge, std::sqrt(random.Value())),
            Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0))};
}

}  // namespace

void ParticleSystem::RunEmission(float seconds) {
    const Vector3 position = GetTransform().GetPosition();
    const Vector3 travel = position - lastPosition.value_or(position);
    // Kept up to date before the delay can return early, so that what the object moves while
    // waiting earns no particles afterwards.
    lastPosition = position;

    const float waited = Mathf::Clamp(delayLeft, 0, seconds);
    delayLeft -= waited;
    seconds -= waited;
    if (seconds <= 0) return;

    const float cycle = std::max(duration, shortestDuration);
    const float end = time + seconds;
    if (emissionEnabled) {
        EmitStream(loop ? seconds : Mathf::Clamp(cycle - time, 0, seconds), travel);
        EmitBursts(time, end);
        // A looping step that passes the end also covers the start of the next cycle. With a
        // duration of 1, a step from 0.9 to 1.2 checks 0.9 to 1.2, then 0 to 0.2, and leaves
        // `time` at 0.2.
        if (loop && end > cycle) EmitBursts(0, std::fmod(end, cycle));
    }
    time = loop ? std::fmod(end, cycle) : std::min(end, cycle);
    isEmitting = loop || end <= cycle;
}

/// Each particle is set back to the moment within the frame at which it was due, so that streams have no clumps.
void ParticleSystem::EmitStream(float seconds, Vector3 travel) {
    const float earned = emissionRate * seconds + emissionPerDistance * travel.Magnitude();
    if (!(earned > 0) || std::isinf(earned)) return;
    owed += earned;
    const int due = Mathf::FloorToInt(owed + roundingSlack);
    // Particles without room are dropped, not saved up: `owed` falls by `due` below, not by
    // `count`.
    const int count = std::min(due, GetRoom());
    for (int i = 0; i < count; ++i) {
        // At 10 a second, a step of 0.25 seconds earns 2.5 from nothing owed. The two particles
        // get lateness 0.6 and 0.2, so ages 0.15 and 0.05, and half a particle stays owed.
        const float lateness = Mathf::Clamp01((owed - static_cast<float>(i + 1)) / earned);
        const float age = lateness * seconds;
        Particle particle = MakeParticle(0, 1);
        // In world space the particle also goes back along the object's path; in local space it
        // moves with the object anyway.
        particle.position += particle.velocity * age - (IsLocal() ? Vector3::zero : travel * lateness);
        particle.remainingLifetime -= age;
        particles.push_back(particle);
    }
    owed -= static_cast<float>(due);
}

void ParticleSystem::EmitBursts(float from, float to) {
    const auto emitIfDue = [&](float at, const FloatRange& count) {
        // The end is left out, so a burst that falls exactly between two steps goes off once, in
        // the later one.
        if (at >= from && at < to) Emit(Mathf::RoundToInt(count.Pick(random)));
    };
    emitIfDue(0, burst);
    for (const Burst& later : bursts) emitIfDue(later.time, later.count);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    // Capped before MakeParticle sees it, so that the shape spreads its starts over the number
    // that really appears. A count of zero or less emits nothing.
    count = std::min(count, GetRoom());
    for (int i = 0; i < count; ++i) {
        Particle particle = MakeParticle(i, count);
        particle.position = params.position.value_or(particle.position);
        particle.velocity = params.velocity.value_or(particle.velocity);
        particle.size = params.size.value_or(particle.size);
        particle.color = params.color.value_or(particle.color);
        particle.remainingLifetime = particle.startLifetime = params.lifetime.value_or(particle.startLifetime);
        particles.push_back(particle);
    }
    // The measured extent does not include the new particles.
    spread.reset();
}

Particle ParticleSystem::MakeParticle(int index, int count) {
    const EmitterShape::Start start = PickStart(index, count);
    Particle particle{start.position, start.direction * startSpeed.Pick(random) + startVelocity};
    particle.color = startColor2 ? Color::Lerp(startColor, *startColor2, random.Value()) : startColor;
    particle.size = startSize.Pick(random);
    particle.rotation = startRotation.Pick(random);
    particle.angularVelocity = spin.Pick(random);
    particle.remainingLifetime = particle.startLifetime = startLifetime.Pick(random);
    particle.randomSeed = static_cast<int>(random.Next() >> 1);
    if (IsLocal()) return particle;

    // The values so far are in the object's space, so world particles take on its pose and scale
    // once, here at birth.
    const float scale = GetScale();
    particle.position = GetTransform().TransformPoint(particle.position);
    particle.velocity = GetTransform().TransformDirection(particle.velocity) * scale;
    particle.size *= scale;
    return particle;
}

EmitterShape::Start ParticleSystem::PickStart(int index, int count) {
    const Mesh* mesh = shapeRenderer ? shapeRenderer->GetSharedMesh().get() : nullptr;
    if (!mesh || !mesh->IsDrawable()) return shape.Pick(random, index, count);

    const EmitterShape::Start onMesh = PickOnMesh(*mesh, random);
    const Transform& from = shapeRenderer->GetTransform();
    const Transform& to = GetTransform();
    // From the mesh's space through the world into this object's space, where `shape` gives its
    // starts too, so MakeParticle can treat both alike.
    return {to.InverseTransformPoint(from.TransformPoint(onMesh.position)),
            to.InverseTransformDirection(from.TransformDirection(onMesh.direction)).Normalized()};
}
