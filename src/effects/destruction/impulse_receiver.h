#pragma once

#include "platform/scripting.h"
#include "tween/spring_value.h"

/// The two springs on which a receiver leans.
class TiltSprings {
public:
    TiltSprings(float stiffness, float damping);

    void SetTarget(float x, float z);
    Vector3 GetValue() const { return {springX.GetValue(), 0, springZ.GetValue()}; }
    void Step();

private:
    SpringValue springX;
    SpringValue springZ;
};

/// One push, which waits for the wave to arrive and then fades.
struct Impulse {
    Vector3 direction;
    float delay = 0;
    /// Degrees.
    float amplitude = 0;
    /// What it adds to the lean now.
    float value = 0;

    void Step();
};

/// Scenery that leans away from explosions, and may sway all the time. It is disabled while it stands still.
class ImpulseReceiver : public Script {
public:
    static inline Event<ImpulseReceiver&> OnReceiverAdded;
    static inline Event<ImpulseReceiver&> OnReceiverRemoved;

    void Describe(Schema& schema) override;
    /// A strength of 1 or more gives the full lean.
    void Push(Vector3 direction, float strength, float delay);
    void SetActive(bool on) { SetEnabled(on || swayAlways); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { OnReceiverRemoved.Raise(*this); }

private:
    bool IsNearCamera() const;
    void StepImpulses();
    void StepSprings();
    Quaternion GetSway() const;

    bool swayAlways = false;

    float swayPhase = 0;
    Quaternion restRotation;
    /// Degrees towards x and z.
    Vector3 tilt;
    bool isPushed = false;
    int row = 0;
    TiltSprings springs{20, 10};
    List<Impulse> impulses;
};
