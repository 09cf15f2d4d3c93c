/*
 * Applies the difficulty's speed factor to an entrance animation and to the delays of its action
 * list, and disables the held behaviours. Finish then stops the animator and enables everything
 * that was waiting.
 */
#include "effects/animation/difficulty_speed_animator.h"

#include "effects/actions/action_list.h"
#include "foundation/game_config.h"
#include "foundation/game_state.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

VELTRANE_COMPONENT(DifficultySpeedAnimator);

void DifficultySpeedAnimator::Describe(Schema& schema) {
    schema.Field("animator", animator).Required();
    schema.Field("finishBehaviour", finishBehaviour);
    schema.Field("actions", actions);
    schema.Field("heldBehaviours", heldBehaviours);
    schema.Field("heldColliders", heldColliders);
    schema.Method("Finish", &DifficultySpeedAnimator::Finish);
}

void DifficultySpeedAnimator::Start() {
    const float speed = GameConfig::GetInstance().GetReferenceByIndex(GameState::GetLevelSetting()).speedFactor;
    animator->speed = speed;
    if (actions) {
        // Dividing keeps the actions in step with the animation: at factor 2 a delay of 3 seconds
        // becomes 1.5. The items are changed in place, so this must happen only once.
        for (ActionListItem& item : actions->items) item.delay /= speed;
    }
    for (const Ref<Component>& held : heldBehaviours) held->SetEnabled(false);
}

void DifficultySpeedAnimator::Finish() {
    animator->SetEnabled(false);
    if (finishBehaviour) finishBehaviour->SetEnabled(true);
    for (const Ref<Component>& held : heldBehaviours) held->SetEnabled(true);
    for (const Ref<Collider>& held : heldColliders) held->SetEnabled(true);
}
