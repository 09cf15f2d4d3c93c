#pragma once

#include "platform/scripting.h"

class AudioSource;
class Collider;
class MeshRenderer;
class ParticleSystem;
class Renderer;

/// Makes plating glow where it is hit: each vertex colour's alpha is the heat there, which hits and contact raise
/// with a cubic falloff and which cools back to a resting value. Destroyed, it dissolves: its collider goes off, the
/// whole mesh glows, a sound plays and the material's `dissolve` runs from 0 to 1. The `heat_glow` shader draws it.
///
/// Whatever enters a trigger on its object is a hit, and whatever stays is contact.
class HeatGlowMesh : public Script {
public:
    enum class State { Idle, Cooling, Dissolving };

    static constexpr std::string_view dissolveProperty = "dissolve";

    void Describe(Schema& schema) override;

    /// A hit at the other's position: a spark there, and `hitHeat`.
    void OnHit(Ref<Component> other);
    /// Contact for this frame at a point.
    void HeatAt(Vector3 point);
    void Dissolve();
    void SetAlpha(float alpha);
    /// Raises the heat of the vertices nearer than `radius` to `point` by up to `amount`. The dissolve goes on.
    void Heat(Vector3 point, float amount, float radius);

    State GetState() const { return state; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Cool();
    void StepDissolve();
    /// Null when the mesh has no vertex colours.
    List<Color>* EditColors();
    void WriteColors();

    Ref<ParticleSystem> hitParticles;
    /// Alpha lost a second.
    float coolRate = 0.01f;
    /// The resting heat.
    float baseAlpha = 0.1f;
    float hitHeat = 20;
    /// Heat a second of contact.
    float heatRate = 5;
    /// World units.
    float heatRadius = 3;
    /// Seconds.
    float dissolveTime = 1;
    Ref<MeshRenderer> meshRenderer;
    Ref<Renderer> dissolveRenderer;
    Ref<Collider> hitCollider;
    Ref<AudioSource> dissolveSound;

    State state = State::Idle;
    float dissolveProgress = 0;
    List<Color> colors;
};
