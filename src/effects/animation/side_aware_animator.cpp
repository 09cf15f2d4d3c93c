/*
 * Steps through 1, 2 and 0, one step for each PlaySideClip call, so a step configured as 0 plays
 * nothing.
 */
#include "effects/animation/side_aware_animator.h"

#include "platform/animation/animation.h"
#include "ship/player_ship_base.h"

VELTRANE_COMPONENT(SideAwareAnimator);

void SideAwareAnimator::Describe(Schema& schema) {
    schema.Field("step", step);
    schema.Method("PlaySideClip", &SideAwareAnimator::PlaySideClip);
}

void SideAwareAnimator::PlaySideClip() {
    if (step == 0) return;
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    // Without a main ship, or level with it in x, the left clip is chosen.
    const bool isRightOfShip = ship && GetTransform().GetPosition().x - ship->GetPosition().x > 0;
    const bool isFirstPair = step == 1;
    const char* clip =
        isFirstPair ? (isRightOfShip ? rightClipA : leftClipA) : (isRightOfShip ? rightClipB : leftClipB);
    if (const Ref<Animation> animation = GetComponent<Animation>()) animation->Play(clip);
    // Moves on even when the object has no Animation.
    step = isFirstPair ? 2 : 0;
}
