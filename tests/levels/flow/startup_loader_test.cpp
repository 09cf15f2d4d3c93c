#include "levels/flow/startup_loader.h"

#include "foundation/names.h"
#include "levels/stage_settings.h"
#include "platform/scene/scene_manager.h"
#include "support/game_test.h"

class StartupLoaderTest : public GameTest {
protected:
    void TearDown() override {
        StartupLoader::startScene.clear();
        GameTest::TearDown();
    }
};

// A developer who opens a stage first gets the managers that the game's own way would have woken, and the stage's
// definition with them.
TEST_F(StartupLoaderTest, AStageOpenedInPlaceOfTheTitleHasTheManagersAndItsDefinition) {
    StartupLoader::startScene = "stage3";
    LoadScene(SceneNames::boot);
    ASSERT_TRUE(RunUntil([] { return SceneManager::GetActiveSceneName() == "stage3"; }, 5));
    RunSeconds(1);
    EXPECT_EQ(StageSettings::GetInstance().GetMapValue(3, PlayMode::Campaign), 3);
}
