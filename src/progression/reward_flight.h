#pragma once

#include "platform/scripting.h"
#include "tween/timeline_config.h"

class Tween;

/// Shows a rare drop on its way to the player: a small copy flies from the pickup to the top left corner of the
/// screen and waits there, and once the level is won a large card flies from there to the middle.
class RewardFlight {
public:
    /// Adds the settings to the owner's own fields.
    void Describe(Schema& schema);

    /// Seconds between the end of the level and the reveal.
    float GetRevealDelay() const { return revealDelay; }

    /// Plays the pickup's sound and sends a copy of `prefab`, when there is one, from a point in the level.
    void FlyToCorner(Ref<GameObject> prefab, Vector3 pickupPosition, TweenCallback onArrived = {});
    /// Replaces the small copy with an instance of `prefab`, which carries a CardRevealRig. Null without a prefab.
    Ref<GameObject> Reveal(Ref<GameObject> prefab, TweenCallback onArrived = {});
    /// Shows or hides whichever of the two is out. Either way its animation and sparkles stop.
    void SetShownActive(bool active);
    /// Lets go of the shown object, which stays in its scene.
    void Forget();

private:
    Vector3 GetCorner() const;
    void MoveTo(Transform& moved, Vector3 target, float seconds, TweenCallback onArrived);
    void Clear();

    Ref<GameObject> collectSound;
    Vector3 cornerOffset;
    Vector3 centreOffset;
    float revealDelay = 0.5f;
    float flightDuration = 1;
    float revealMoveDuration = 1;

    Ref<GameObject> shown;
    Shared<Tween> tween;
};
