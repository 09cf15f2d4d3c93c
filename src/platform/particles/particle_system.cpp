/*
 * Runs and draws particle systems. Playing, stopping and pausing only set flags and clocks; the
 * work happens in UpdateAll, which steps the enabled systems that play: particles move, spent ones
 * go, new ones are emitted. A step also leaves behind the spread, the extremes of position, size
 * and speed, from which GetBounds works without reading the particles again. Whatever changes the
 * list must therefore renew or reset the spread. BuildGeometry hands the particles to the look,
 * through the object's matrix when the simulation is local.
 */
#include "platform/particles/particle_system.h"

#include "platform/assets/schema.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/scene/enabled_list.h"

VELTRANE_COMPONENT(ParticleSystem);

namespace {

constexpr float prewarmStep = 1.0f / 30;
constexpr float longestPrewarm = 30;

EnabledList<ParticleSystem> systems;
// Each system takes the next number as it awakes, so its random stream repeats as long as systems
// awake in the same order.
std::uint64_t lastSeed = 0;

/// A white dot that fades toward its rim.
Shared<Texture2D> MakeSoftDot() {
    constexpr int side = 32;
    auto dot = std::make_shared<Texture2D>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Maps pixels 0 to 31 onto -1 to 1, so that the distance is 1 where the dot ends.
            const Vector2 offset =
                Vector2(static_cast<float>(x), static_cast<float>(y)) * 2 / (side - 1) - Vector2::one;
            dot->SetPixel(x, y, Color::white.WithAlpha(Mathf::SmoothStep(1, 0, offset.Magnitude())));
        }
    }
    dot->wrapMode = TextureWrapMode::Clamp;
    dot->Apply();
    return dot;
}

/// A flat quad stays within the disc of its reach in the plane it lies in, which reaches along an axis only as far as
/// the axis lies in that plane: flat mist on the water then ends at the water, and a camera cut off just below it, as
/// a sea's refraction is, leaves it out.
Vector3 ReachAlongAxes(const ParticleLook& look, const Matrix4x4& toWorld) {
    if (look.facing != ParticleLook::Facing::Flat) return Vector3::one;
    const Vector3 normal =
        Vector3::Cross(toWorld.MultiplyVector(Vector3::right), toWorld.MultiplyVector(Vector3::forward));
    // An axis scaled to 0 leaves the plane without a normal; the full reach is then taken.
    if (normal.SqrMagnitude() == 0) return Vector3::one;
    const Vector3 unit = normal.Normalized();
    // A normal of (0, 1, 0) gives (1, 0, 1), so level quads add no height. Rounding can push the
    // square past 1, and the maximum keeps the root from becoming NaN.
    const auto across = [](float along) { return std::sqrt(std::max(0.0f, 1 - along * along)); };
    return {across(unit.x), across(unit.y), across(unit.z)};
}

}  // namespace

void ReadValue(const ContentNode& node, FloatRange& range) {
    Vector2 ends;
    ReadValue(node, ends);
    range = {ends.x, ends.y};
}

void ParticleSystem::Burst::Describe(Schema& schema) {
    schema.Field("time", time);
    schema.Field("count", count);
}

void ParticleSystem::Describe(Schema& schema) {
    GeneratedRenderer::Describe(schema);
    schema.Field("playOnAwake", playOnAwake);
    schema.Field("loop", loop);
    schema.Field("duration", duration);
    schema.Field("startDelay", startDelay);
    schema.Field("prewarm", prewarm);
    schema.Field("playbackSpeed", playbackSpeed);
    schema.Field("simulationSpace", simulationSpace);
    schema.Field("maxParticles", maxParticles);
    schema.Field("emissionEnabled", emissionEnabled);
    schema.Field("emissionRate", emissionRate);
    schema.Field("emissionPerDistance", emissionPerDistance);
    schema.Field("burst", burst);
    schema.Field("bursts", bursts);
    schema.Field("shape", shape);
    schema.Field("startLifetime", startLifetime);
    schema.Field("startSpeed", startSpeed);
    schema.Field("startSize", startSize);
    schema.Field("startRotation", startRotation);
    schema.Field("spin", spin);
    schema.Field("startColor", startColor);
    schema.Field("startColor2", startColor2);
    schema.Field("startVelocity", startVelocity);
    schema.Field("gravity", gravity);
    schema.Field("drag", drag);
    look.Describe(schema);
}

void ParticleSystem::Awake() {
    GeneratedRenderer::Awake();
    random = RandomStream(++lastSeed);
    const int corners = look.outline.Count();
    if (corners > 0 && (corners < 3 || corners > ParticleLook::mostOutlineCorners)) {
        Debug::LogError("{}: an outline has 3 to {} corners, not {}", GetGameObject().GetName(),
                        ParticleLook::mostOutlineCorners, corners);
    }
    // This is only reported: the look then draws as if there were no hole.
    if (!look.hole.empty() && !look.HasHole()) {
        Debug::LogError("{}: a hole has as many corners as the outline, {}, not {}", GetGameObject().GetName(), corners,
                        look.hole.Count());
    }
}

void ParticleSystem::OnEnable() {
    GeneratedRenderer::OnEnable();
    systems.Add(*this);
    lastPosition.reset();
    // Plays only at the first enabling after the object became active, so switching the component
    // off and on does not start it again.
    if (std::exchange(isFreshlyActive, false) && playOnAwake) Play(WithChildren::No);
}

void ParticleSystem::OnDeactivated() {
    GeneratedRenderer::OnDeactivated();
    // Without the stop, isEmitting could still be set when the object comes back, and Begin would
    // do nothing.
    Stop(WithChildren::No);
    Clear(WithChildren::No);
    isFreshlyActive = true;
}

template <class Action>
void ParticleSystem::ForEachSystem(WithChildren children, Action action) {
    if (children == WithChildren::No || GetTransform().GetChildCount() == 0) return action(*this);
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(WithChildren children) {
    if (GetGameObject().IsActiveInHierarchy()) ForEachSystem(children, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Begin() {
    // A paused system only resumes, with its clock and particles as they were, and one that
    // already emits is not restarted. The pause has to be tested first, as the test is also what
    // lifts it.
    if (std::exchange(isPaused, false) || isEmitting) return;
    isEmitting = true;
    isPrewarmDue = prewarm;
    time = 0;
    owed = 0;
    delayLeft = startDelay;
    lastPosition.reset();
}

void ParticleSystem::Stop(WithChildren children) {
    ForEachSystem(children, [](ParticleSystem& system) { system.isEmitting = system.isPaused = false; });
}

void ParticleSystem::Pause(WithChildren children) {
    // An idle system is not marked, or the next Play would merely lift the pause instead of
    // beginning.
    ForEachSystem(children, [](ParticleSystem& system) { system.isPaused |= system.IsPlaying(); });
}

void ParticleSystem::Clear(WithChildren children) {
    ForEachSystem(children, [](ParticleSystem& system) { system.SetParticles({}); });
}

void ParticleSystem::SetParticles(std::span<const Particle> values) {
    // The values may be a part of the list itself, which assigning from them does not allow.
    if (values.size() > particles.size()) particles.resize(values.size());
    // Given the first 3 of the list's own 5 particles, nothing is copied and the list is cut to 3.
    // A part further in moves toward the front, an overlap that a forward copy allows.
    if (values.data() != particles.data()) std::ranges::copy(values, particles.begin());
    particles.resize(values.size());
    spread.reset();
}

void ParticleSystem::UpdateAll() {
    systems.ForEach([](ParticleSystem& system) {
        if (system.IsPlaying()) system.Step(Time::GetDeltaTime() * system.playbackSpeed);
    });
}

void ParticleSystem::Step(float seconds) {
    // The flag is cleared before the steps below call this method again, or they would prewarm
    // without end. A longest life of 2 seconds takes 60 steps, and the cap of 30 seconds limits
    // them to 900.
    if (std::exchange(isPrewarmDue, false)) {
        const int steps = Mathf::CeilToInt(std::min(startLifetime.max, longestPrewarm) / prewarmStep);
        for (int i = 0; i < steps; ++i) Step(prewarmStep);
    }
    // Real-time playback divides by a time scale that can be 0.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // A step of 0 seconds still drops spent particles and renews the spread, but emits nothing.
    std::optional<Spread> moved = MoveParticles(seconds);
    const int survivors = particles.Count();
    if (isEmitting && seconds > 0) RunEmission(seconds);
    // Emission only adds, so the spread of the moved particles needs only the new ones, and the bounds of many
    // systems need not read every particle a second time in the frame.
    for (int i = survivors; i < particles.Count(); ++i) {
        moved ? moved->Include(particles[i]) : void(moved.emplace(particles[i]));
    }
    spread = moved;
}

std::optional<ParticleSystem::Spread> ParticleSystem::MoveParticles(float seconds) {
    if (particles.empty()) return {};
    // Gravity is given in world directions, so a local simulation turns it into its own.
    const Vector3 pull = (IsLocal() ? GetTransform().InverseTransformDirection(gravity) : gravity) * seconds;
    // Exponential, so that drag does not depend on the frame rate: a drag of 1 keeps 0.61 of the
    // speed over 0.5 seconds, in one step or in two.
    const float kept = std::exp(-drag * seconds);
    std::optional<Spread> moved;
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.angularVelocity * seconds;
        // Spent particles must not widen the bounds. They are removed after the loop, as removal
        // would shift the list being walked.
        if (particle.remainingLifetime <= 0) continue;
        moved ? moved->Include(particle) : void(moved.emplace(particle));
    }
    particles.RemoveIf([](const Particle& particle) { return particle.remainingLifetime <= 0; });
    return moved;
}

float ParticleSystem::GetScale() const {
    const Vector3 scale = GetTransform().GetLossyScale();
    // A picture scales by one number, so the largest axis counts, mirrored or not: (1, -3, 2)
    // gives 3.
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

void ParticleSystem::Spread::Include(const Particle& particle) {
    min = Vector3::Min(min, particle.position);
    max = Vector3::Max(max, particle.position);
    // The largest size and the highest speed may belong to different particles, which can only
    // make the bounds wider than needed. The speed stays squared to spare a root for each
    // particle.
    size = std::max(size, particle.size);
    speedSquared = std::max(speedSquared, particle.velocity.SqrMagnitude());
}

ParticleSystem::Spread ParticleSystem::Measure() const {
    // Needs at least one particle; GetBounds returns earlier when there is none.
    Spread measured(particles.front());
    for (const Particle& particle : std::span(particles).subspan(1)) measured.Include(particle);
    return measured;
}

Bounds ParticleSystem::GetBounds() const {
    const Vector3 position = GetTransform().GetPosition();
    if (particles.empty()) return {position, Vector3::zero};
    if (!spread) spread = Measure();
    const Bounds centers = Bounds::FromMinMax(spread->min, spread->max);
    const float reach = look.GetReach(spread->size, std::sqrt(spread->speedSquared));
    Bounds bounds = IsLocal() ? centers.Transformed(GetTransform().GetLocalToWorldMatrix()) : centers;
    // GetReach works in simulation units, so the scale is applied here: a camera-facing quad of
    // size 1 reaches 0.71, and 1.41 at a scale of 2.
    bounds.extents += ReachAlongAxes(look, IsLocal() ? GetTransform().GetLocalToWorldMatrix() : Matrix4x4{}) *
                      (reach * (IsLocal() ? GetScale() : 1));
    bounds.Encapsulate(position);
    return bounds;
}

void ParticleSystem::BuildGeometry(const Camera& camera, Geometry& geometry) {
    const Matrix4x4 toWorld = IsLocal() ? GetTransform().GetLocalToWorldMatrix() : Matrix4x4{};
    look.Build(particles, toWorld, IsLocal() ? GetScale() : 1, camera.GetTransform().GetRotation(), geometry);
}

const Shared<Material>& ParticleSystem::GetDefaultMaterial() const {
    // Made once, at the first call, and shared by the systems that ask for it. Being static, it
    // outlives the reference returned.
    static const Shared<Material> glow = [] {
        auto made = std::make_shared<Material>(nullptr, BlendMode::Additive);
        made->SetMainTexture(MakeSoftDot());
        return made;
    }();
    return glow;
}
