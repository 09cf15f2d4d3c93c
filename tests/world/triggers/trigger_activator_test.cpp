#include "world/triggers/trigger_activator.h"

#include "support/game_test.h"

namespace {

using TriggerActivatorTest = GameTest;

TEST_F(TriggerActivatorTest, FiresOnceAndOnlyForTheActivatorTag) {
    GameObject& trigger = Spawn(R"(
components: {SphereCollider: {}, TriggerActivator: {revealedObjects: [./Secret]}}
children: [{name: Secret, active: false}]
)");
    const GameObject& secret = trigger.GetTransform().GetChild(0).GetGameObject();
    Spawn("components: {SphereCollider: {}, Rigidbody: {}}");
    RunFrames(3);
    EXPECT_FALSE(secret.IsActiveSelf());

    Spawn("{tag: Activator, components: {SphereCollider: {}, Rigidbody: {}}}");
    RunFrames(3);
    EXPECT_TRUE(secret.IsActiveSelf());
    EXPECT_FALSE(trigger.GetComponent<TriggerActivator>());
}

}  // namespace
