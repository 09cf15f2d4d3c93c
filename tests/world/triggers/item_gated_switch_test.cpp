/*
 * Checks that the switch shows one object and removes another only if the gate item is owned. The
 * item store is spawned first, and each call of SwitchOnce builds a new switch with its own two
 * objects, so the second result owes nothing to the first.
 */
#include "world/triggers/item_gated_switch.h"

#include "foundation/pref_keys.h"
#include "progression/items/item_store.h"
#include "support/game_test.h"

namespace {

class ItemGatedSwitchTest : public GameTest {
protected:
    ItemGatedSwitchTest() { Spawn("prefab: managers/item_store"); }

    /// Whether the switch showed its hidden object, and whether the other one is gone.
    std::pair<bool, bool> SwitchOnce() {
        GameObject& gate = Spawn(R"(
components: {ItemGatedSwitch: {shownObject: ./Shown, removedObject: ./Removed}}
children: [{name: Shown, active: false}, {name: Removed}]
)");
        // The object is looked up only after these frames, so a removed one is no longer found.
        RunFrames(2);
        const Ref<Transform> removed = gate.GetTransform().Find("Removed");
        return {gate.GetTransform().Find("Shown")->GetGameObject().IsActiveSelf(), !removed};
    }
};

TEST_F(ItemGatedSwitchTest, SwapsItsObjectsOnlyForTheOwnerOfTheGateItem) {
    EXPECT_EQ(SwitchOnce(), std::make_pair(false, false));
    ItemStore::GetInstance().GrantItem(PrefKeys::Item(static_cast<int>(ItemId::Gate)), true);
    EXPECT_EQ(SwitchOnce(), std::make_pair(true, true));
}

}  // namespace
