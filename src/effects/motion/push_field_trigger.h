#pragma once

#include "platform/scripting.h"

class Collider;

/// Pushes loose bodies away from its centre while they are inside it, harder the further out they are. It can switch
/// itself on late and off again, and hand what it pushed to another layer afterwards.
class PushFieldTrigger : public Script {
public:
    void Describe(Schema& schema) override;
    void OnTriggerStay(Collider& other) override;
    void OnDrawGizmos() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void SwitchOn();
    void SwitchOff();
    void MovePushedToLayer();
    void SetColliderEnabled(bool enabled);

    float strength = 0;
    /// Seconds before the field works.
    float enableDelay = 0;
    /// The push grows with the distance from the centre to this power.
    float power = 3;
    /// Seconds before what was pushed goes to `pushedLayer`; 0 never.
    float layerDelay = 0;
    int pushedLayer = 0;
    /// Every push appends, so an object appears once for each.
    List<Ref<GameObject>> pushed;
    /// Push from the body's centre of mass rather than from its collider's object.
    bool useCentreOfMass = false;
    Vector3 targetOffset;
    /// Seconds that the field works; 0 for good.
    float activeTime = 0;
};
