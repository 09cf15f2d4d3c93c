#pragma once

#include "platform/scripting.h"

/// Switches objects on when the gameplay camera has scrolled up to it, at once or after a random delay.
class CameraDistanceActivator : public Script {
public:
    void Describe(Schema& schema) override;
    void Activate();
    /// Forgets an activation that is waiting.
    void CancelActivation() { CancelInvoke(); }
    void OnDrawGizmos() override;

protected:
    void Start() override;
    void Update() override;

private:
    List<Ref<GameObject>> objects;
    /// The longest random wait, in scaled seconds; 0 switches them on at once.
    float maxDelay = 0;
    Color gizmoColor{0.8f, 0.8f, 0, 0.5f};

    Vector3 startPosition;
    bool isArmed = false;
};
