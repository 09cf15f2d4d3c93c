/*
 * Checks that a TriggerActivator reveals its object when the right collider touches it, first with
 * a bare tagged body and then with the blast of a powder store. Contacts are found while frames
 * run, so each check comes after some.
 */
#include "world/triggers/trigger_activator.h"

#include "support/field_test.h"
#include "world/units/unit_base.h"

namespace {

using TriggerActivatorTest = GameTest;

TEST_F(TriggerActivatorTest, FiresOnceAndOnlyForTheActivatorTag) {
    GameObject& trigger = Spawn(R"(
components: {SphereCollider: {}, TriggerActivator: {revealedObjects: [./Secret]}}
children: [{name: Secret, active: false}]
)");
    const GameObject& secret = trigger.GetTransform().GetChild(0).GetGameObject();
    // The same kind of body without the tag, in the same place: it touches the trigger but must
    // not set it off.
    Spawn("components: {SphereCollider: {}, Rigidbody: {}}");
    RunFrames(3);
    EXPECT_FALSE(secret.IsActiveSelf());

    Spawn("{tag: Activator, components: {SphereCollider: {}, Rigidbody: {}}}");
    RunFrames(3);
    EXPECT_TRUE(secret.IsActiveSelf());
    // The component removes itself after firing, so it cannot fire twice.
    EXPECT_FALSE(trigger.GetComponent<TriggerActivator>());
}

using PowderStoreTest = FieldTest;

TEST_F(PowderStoreTest, ItsBlastSetsOffTheActivatorAroundIt) {
    Play();
    UnitBase& store = *Place("units/powder_store", {0, -2, 4}).GetComponent<UnitBase>();
    const GameObject& trigger = Spawn(R"(
position: [0, -2, 4]
components: {SphereCollider: {radius: 1}, TriggerActivator: {revealedObjects: [./Fall]}}
children: [{name: Fall, active: false}]
)");
    const GameObject& fall = trigger.GetTransform().GetChild(0).GetGameObject();
    // The store already stands inside the trigger, and these frames show that its presence alone
    // does nothing.
    RunFrames(3);
    EXPECT_FALSE(fall.IsActiveSelf());
    store.Kill(store.GetPosition());
    EXPECT_TRUE(RunUntil([&] { return fall.IsActiveSelf(); }, 0.5f));
}

}  // namespace
