/*
 * Keeps a list of points, pulls those near the attractor towards it and shows each as a particle.
 * Update moves and removes points first and then calls ShowPoints, which copies the list into the
 * emitter by index. The list is the real state and the particles only mirror it, so they can be
 * thrown away and emitted again whenever the counts differ.
 */
#include "effects/particles/point_attractor_emitter.h"

#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(PointAttractorEmitter);

namespace {

constexpr float spawnSphereRadius = 25;
/// The particles stand for the points, so they must outlive any wait between two frames.
constexpr float particleLifetime = 1e6f;

}  // namespace

void PointAttractorEmitter::Describe(Schema& schema) {
    schema.Field("emitter", emitter).Required();
    schema.Field("attractor", attractor).Required();
    schema.Field("attractRadius", attractRadius);
    schema.Field("attractStrength", attractStrength);
    schema.Field("killRadius", killRadius);
    schema.Field("spawnInterval", spawnInterval);
    schema.Field("points", points);
    schema.Method("AddRandomPoint", &PointAttractorEmitter::AddRandomPoint);
}

void PointAttractorEmitter::Start() {
    // The first point comes after one full interval, not at once.
    if (spawnInterval != 0) InvokeRepeating(&PointAttractorEmitter::AddRandomPoint, spawnInterval, spawnInterval);
}

void PointAttractorEmitter::AddRandomPoint() {
    points.push_back(Random::OnUnitSphere() * spawnSphereRadius);
    Debug::Log("{0}: {1} points", GetPath(), points.Count());
}

void PointAttractorEmitter::Update() {
    const Vector3 centre = attractor->GetPosition();
    // Removal brings the next point to index i, so i advances only when the point stays.
    for (int i = 0; i < points.Count();) {
        const float distance = (centre - points[i]).Magnitude();
        if (distance < attractRadius) {
            // With the default strength of 20, a point at distance 5 is pulled at 20 / 25 = 0.8
            // units a second, and one at distance 2 at 5.
            const float pull = attractStrength / (distance * distance) * Time::GetDeltaTime();
            points[i] = Vector3::MoveTowards(points[i], centre, pull);
        }
        // Tests the distance from before this frame's pull, so a point pulled inside killRadius
        // now goes in the next frame.
        if (distance < killRadius) {
            points.RemoveAt(i);
        } else {
            ++i;
        }
    }
    ShowPoints();
}

void PointAttractorEmitter::ShowPoints() {
    if (points.Count() != lastCount || points.Count() != emitter->GetParticleCount()) {
        emitter->Clear();
        emitter->Emit({.lifetime = particleLifetime}, points.Count());
        lastCount = points.Count();
    }
    List<Particle> particles = emitter->GetParticles();
    // Both counts bound the loop, as the emitter may hold fewer particles than were asked for.
    for (int i = 0; i < particles.Count() && i < points.Count(); ++i) particles[i].position = points[i];
    emitter->SetParticles(particles);
}
