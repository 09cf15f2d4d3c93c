#pragma once

#include "platform/scripting.h"

class ParticleSystem;

/// Shows a set of points as particles that an attractor pulls in and swallows. New points appear at random on a
/// sphere of radius 25 round the world's origin.
class PointAttractorEmitter : public Script {
public:
    void Describe(Schema& schema) override;
    void AddRandomPoint();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPoints();

    /// Simulates in the world, as the points are.
    Ref<ParticleSystem> emitter;
    Ref<Transform> attractor;
    /// Points nearer than this are pulled.
    float attractRadius = 10;
    /// The pull at a distance d is this over d squared, in units a second.
    float attractStrength = 20;
    /// Points nearer than this are swallowed.
    float killRadius = 0.5f;
    /// Seconds between two new points; 0 adds none.
    float spawnInterval = 0;
    List<Vector3> points;

    int lastCount = 0;
};
