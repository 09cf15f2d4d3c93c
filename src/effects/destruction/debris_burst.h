#pragma once

#include "platform/scripting.h"

/// One piece of a debris burst: it slides along its heading, spins about its up axis and slows to a stop, and goes
/// once its particle trail has had time to fade.
class DebrisPiece : public Script {
public:
    void Describe(Schema& schema) override;

    /// Units a second.
    float speed = 0;
    /// Units a second, each second.
    float deceleration = 0;
    /// Degrees a second.
    float spin = 0;

protected:
    void Update() override;

private:
    void DestroySelf() { Destroy(GetGameObject()); }
};

/// Throws a few pieces out in random level directions where it stands, shows an effect, and goes after its lifetime.
class DebrisSpawner : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    void DestroySelf() { Destroy(GetGameObject()); }

    Ref<DebrisPiece> piecePrefab;
    Ref<GameObject> effectPrefab;
    /// The count is drawn from these, the larger left out.
    int minCount = 2;
    int maxCount = 5;
    Vector2 speedRange{0.1f, 1};
    Vector2 spinRange;
    float deceleration = 0.1f;
    /// Seconds.
    float lifetime = 1;
};
