#pragma once

#include "platform/graphics/renderer.h"
#include "platform/particles/emitter_shape.h"
#include "platform/particles/particle_look.h"

class MeshRenderer;

/// A number, or the two ends between which each use draws one.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float Pick(RandomStream& random) const { return min == max ? min : random.Range(min, max); }

    float min;
    float max;
};

void ReadValue(const ContentNode& node, FloatRange& range);

enum class SimulationSpace { Local, World };

/// Whether a call also goes to the systems on the active objects below.
enum class WithChildren { No, Yes };

/// Emits, moves and draws particles. Switching its object off stops and clears it; disabling the component hides and
/// holds it.
class ParticleSystem : public GeneratedRenderer {
public:
    /// What is given replaces what the system would choose. Positions and velocities are in the simulation space.
    struct EmitParams {
        std::optional<Vector3> position;
        std::optional<Vector3> velocity;
        std::optional<float> size;
        std::optional<float> lifetime;
        std::optional<Color> color;
    };

    struct Burst {
        void Describe(Schema& schema);

        float time = 0;
        FloatRange count;
    };

    /// Once a frame, on scaled time.
    static void UpdateAll();

    void Describe(Schema& schema) override;

    /// Resumes a paused system and starts a stopped one over; one that is emitting just goes on.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends the emission. The particles live on.
    void Stop(WithChildren children = WithChildren::Yes);
    void Pause(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);

    /// From Play until the last particle dies, except while paused.
    bool IsPlaying() const { return !isPaused && (isEmitting || !particles.empty()); }
    bool IsPaused() const { return isPaused; }
    /// From Play until Stop or the end of the duration, whatever `emissionEnabled` says.
    bool IsEmitting() const { return isEmitting; }
    /// Seconds into the current cycle.
    float GetTime() const { return time; }
    void SetTime(float seconds) { time = seconds; }

    /// At once, also while stopped or with the emission off.
    void Emit(int count) { Emit(EmitParams{}, count); }
    void Emit(const EmitParams& params, int count = 1);

    int GetParticleCount() const { return particles.Count(); }
    /// Oldest first. To change them, edit a copy and give it to SetParticles.
    const List<Particle>& GetParticles() const { return particles; }
    /// Asks the cache for the particles, some turns ahead of the walk that moves them. A system holds a few dozen at
    /// most, each on a line of its own, and the walk over the systems is too short a stream for the processor to
    /// find by itself.
    [[gnu::always_inline]] void PrefetchOwned() const {
        constexpr std::size_t mostAskedFor = 24;
        if (!particles.empty())
            Object::PrefetchRange(particles.data(), particles.data() + std::min(particles.size(), mostAskedFor));
    }
    void SetParticles(std::span<const Particle> values);

    /// Particles start on this mesh in place of `shape`, until it is unset or destroyed.
    void SetShapeRenderer(Ref<MeshRenderer> renderer) { shapeRenderer = renderer; }

    /// Around the particles and the object's own position.
    Bounds GetBounds() const override;

    // What every system's step reads, of its settings and then of its state, comes first and together, on as few
    // cache lines as it takes: the frame steps thousands of systems, most of which emit nothing that frame.

    bool loop = true;
    /// Switches the rates and the bursts.
    bool emissionEnabled = true;
    /// Seconds in one cycle of emission.
    float duration = 1;
    float playbackSpeed = 1;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    /// Particles a second.
    float emissionRate = 0;
    /// Particles for each unit that the object moves.
    float emissionPerDistance = 0;
    /// Speed falls to about a third in 1 / drag seconds.
    float drag = 0;
    /// An acceleration in world space.
    Vector3 gravity;
    /// Particles at the start of each cycle.
    FloatRange burst;
    List<Burst> bursts;

private:
    /// Where the particles' centres lie in the simulation space, and the largest size and speed, from which the look
    /// gives how far quads stick out.
    struct Spread {
        explicit Spread(const Particle& first) : min(first.position), max(first.position) { Include(first); }
        void Include(const Particle& particle);

        Vector3 min;
        Vector3 max;
        float size = 0;
        float speedSquared = 0;
    };

    List<Particle> particles;
    float time = 0;
    float delayLeft = 0;
    /// The part of a particle that the rates have earned so far.
    float owed = 0;
    /// Unset until the first step after Play, so that placing an effect leaves no trail.
    std::optional<Vector3> lastPosition;
    mutable std::optional<Spread> spread;
    bool isEmitting = false;
    bool isPaused = false;
    bool isPrewarmDue = false;
    bool isFreshlyActive = true;

public:
    bool playOnAwake = true;
    float startDelay = 0;
    /// Starts as if it had been playing for as long as a particle lives.
    bool prewarm = false;
    EmitterShape shape;

    FloatRange startLifetime = 1;
    FloatRange startSpeed = 0;
    FloatRange startSize = 1;
    /// Degrees, clockwise.
    FloatRange startRotation;
    /// Degrees a second.
    FloatRange spin;
    Color startColor;
    /// When given, each particle gets a blend of the two.
    std::optional<Color> startColor2;
    /// Added to each particle's own, in the object's space.
    Vector3 startVelocity;

    ParticleLook look;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDeactivated() override;
    void BuildGeometry(const Camera& camera, Geometry& geometry) override;
    /// A soft, glowing dot.
    const Shared<Material>& GetDefaultMaterial() const override;

private:
    template <class Action>
    void ForEachSystem(WithChildren children, Action action);
    void Begin();
    void Step(float seconds);
    void RunEmission(float seconds);
    void EmitStream(float seconds, Vector3 travel);
    void EmitBursts(float from, float to);
    Particle MakeParticle(int index, int count);
    EmitterShape::Start PickStart(int index, int count);
    int GetRoom() const { return std::max(maxParticles - particles.Count(), 0); }
    bool IsLocal() const { return simulationSpace == SimulationSpace::Local; }
    float GetScale() const;
    /// Moves the particles, drops those whose time is up, and measures the rest on the way.
    std::optional<Spread> MoveParticles(float seconds);
    Spread Measure() const;

    RandomStream random;
    Ref<MeshRenderer> shapeRenderer;
};
