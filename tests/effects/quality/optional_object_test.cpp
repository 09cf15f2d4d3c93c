/*
 * Counts the hub's two events while marked objects come and go under two quality presets. The
 * first object lives until the test destroys it; the second is spawned after the preset without
 * projected shadows is applied and has to remove itself.
 */
#include "effects/quality/optional_object_hub.h"
#include "foundation/display/quality_manager.h"
#include "support/game_test.h"

namespace {

using OptionalObjectTest = GameTest;

TEST_F(OptionalObjectTest, AMarkedObjectReportsInAndOutAndIsDroppedWhereThePresetForbidsProjectedShadows) {
    EventCounter added(OptionalObjectHub::OnObjectAdded);
    EventCounter removed(OptionalObjectHub::OnObjectRemoved);
    Spawn("components: {QualityManager: {startPresetId: 4, presets: [{id: 0, projectedShadows: false}, {id: 4}]}}");
    const Ref<GameObject> kept = Spawn("components: {OptionalObject: {}}");
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_EQ(added.Count(), 1);
    Destroy(kept);
    RunFrames();
    EXPECT_EQ(removed.Count(), 1);

    QualityManager::GetInstance().ApplyPresetById(0);
    const Ref<GameObject> dropped = Spawn("components: {OptionalObject: {}}");
    RunFrames();
    EXPECT_FALSE(dropped);
    // The dropped object still reports in before it reports out, so a listener that keeps a list
    // sees both events in pairs.
    EXPECT_EQ(added.Count(), 2);
    EXPECT_EQ(removed.Count(), 2);
}

}  // namespace
