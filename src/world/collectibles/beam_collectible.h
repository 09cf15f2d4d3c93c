#pragma once

#include "platform/math/gradient.h"
#include "platform/scripting.h"

class AudioSource;
class RadialFillMesh;
class Renderer;

/// A supply cache that gives up a power-up charge to a ship that stays near it. It is there only for a player who owns
/// both its item and the power-up; others see it emptied.
class BeamCollectible : public Script {
public:
    enum class Type { Blast = 0, Shield = 1, Beam = 2, ScoreOnly = 3 };

    // Nothing raises these. The beam weapon fires for the main ship on the second.
    static inline Event<> OnBeamEventA;
    static inline Event<> OnBeamEventB;
    static inline Event<> OnBeamEventC;

    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

    virtual void SetBeamVisible(bool on);

private:
    bool IsAvailable() const;
    bool IsInRange(Vector3 shipPosition) const;
    void AcquireTarget();
    void Charge();
    void Flicker();
    void LoseProgress();
    void Complete();
    void MarkCollected();

    Type type = Type::Blast;
    float range = 2;
    float duration = 2;
    Gradient colourOverProgress;
    Ref<RadialFillMesh> fill;
    Ref<Renderer> beamObject;
    Ref<GameObject> bodyObject;
    Ref<GameObject> collectedObject;

    Ref<Transform> target;
    Ref<Renderer> fillRenderer;
    Ref<AudioSource> sound;
    float timeLeft = 0;
    float graceTime = 0;
    bool isCollected = false;
    bool isSoundPlaying = false;
};
