/*
 * Follows a scene change from the request to the moment the player can touch the screen again,
 * together with the splash, curtain and bars that cover such changes. The loader shows its own
 * camera and art while loading and then hands over to the curtain, whose lifting gives touches
 * back. Level 0 differs: its spinner stays until an animation cue arrives. Timings are checked by
 * running simulated seconds between the steps.
 */
#include "effects/animation/animation_cue_relay.h"
#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/loading/screen_fader.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene_manager.h"
#include "support/game_test.h"
#include "ui/screen_curtain.h"

namespace {

class SceneLoaderTest : public GameTest {
protected:
    SceneLoaderTest() {
        // The loader needs real scene files to load, and empty ones are enough.
        for (const std::string scene : {"stage0", "stage1"}) WriteAsset("scenes/" + scene + ".yaml", "children: []");
    }

    bool IsShowing(std::string_view child) const {
        return loader.GetTransform().Find(child)->GetGameObject().IsActiveSelf();
    }
    void Load(int level) {
        GameState::SetLevel(level);
        loader.RequestLoad(true);
    }
    bool FinishLoad() const {
        // The count is taken when the lambda is created, so the wait is for the next load and not
        // for one that has already finished.
        return RunUntil([this, before = loads.Count()] { return loads.Count() > before; });
    }

    ScreenCurtain& curtain = Spawn<ScreenCurtain>("prefab: managers/curtain");
    SceneLoader& loader = Spawn<SceneLoader>("prefab: managers/scene_loader");
    // Members are initialized in the order of declaration, so the loader must stay above the
    // camera that is read from it.
    const Camera& camera = *loader.GetComponent<Camera>();
    const EventCounter loads{SceneLoader::OnSceneLoaded};
};

TEST_F(SceneLoaderTest, EachLoadEndsWithTheCurtainLifting) {
    const EventCounter covered(ScreenCurtain::OnCovered);
    const EventCounter uncovered(ScreenCurtain::OnUncovered);
    GameState::SetMode(PlayMode::Arena);
    for (int round = 1; round <= 2; ++round) {
        // In the arena mode level 9 leads to the scene stage1. The second round shows that loader
        // and curtain can be used again.
        Load(9);
        EXPECT_TRUE(camera.IsEnabled() && IsShowing("Art"));
        ASSERT_TRUE(FinishLoad());
        EXPECT_EQ(SceneManager::GetActiveSceneName(), "stage1");
        // Right after the load the loader's camera and art are gone, but the curtain is still down
        // and touches stay off until it has lifted.
        EXPECT_FALSE(camera.IsEnabled() || IsShowing("Art") || InputLayer::IsTouchEnabled());
        EXPECT_TRUE(curtain.IsVisible());

        RunSeconds(2);
        EXPECT_TRUE(InputLayer::IsTouchEnabled());
        EXPECT_EQ(uncovered.Count(), round);
        EXPECT_EQ(loads.Count(), round);
    }
    // The loader's use of the curtain does not raise the covered event, only the uncovered one.
    EXPECT_EQ(covered.Count(), 0);
}

TEST_F(SceneLoaderTest, ARepeatedRequestDuringTheFadeLoadsOnce) {
    Load(1);
    RunFrames(3);
    // Three frames into the first request the second one is absorbed, so a single load is
    // announced.
    Load(1);
    EXPECT_TRUE(camera.IsEnabled());
    RunSeconds(3);
    EXPECT_EQ(loads.Count(), 1);
}

TEST_F(SceneLoaderTest, ThePrologueKeepsTheSpinnerUntilItsCue) {
    Load(0);
    ASSERT_TRUE(FinishLoad());
    // A second is given for the spinner to disappear by itself, which it must not do without the
    // cue.
    RunSeconds(1);
    EXPECT_TRUE(camera.IsEnabled() && IsShowing("Indicator"));
    EXPECT_FALSE(curtain.IsVisible() || IsShowing("Art"));

    // The spinner shrinks away, and the loading camera stays a moment longer.
    AnimationCueRelay::OnCue1.Raise();
    RunSeconds(0.6f);
    EXPECT_TRUE(camera.IsEnabled());
    EXPECT_FALSE(IsShowing("Indicator"));
    RunSeconds(0.5f);
    EXPECT_FALSE(camera.IsEnabled() || IsShowing("Indicator"));
}

TEST_F(SceneLoaderTest, TheCurtainBlocksTouchesAsItIsTold) {
    const EventCounter covered(ScreenCurtain::OnCovered);
    // With this flag, lifting the curtain does not give touches back: at the end it is invisible
    // and input is still off.
    curtain.SetKeepInputBlocked(true);
    curtain.Show(true);
    EXPECT_FALSE(InputLayer::IsTouchEnabled());
    ASSERT_TRUE(RunUntil([&] { return covered.Count() == 1; }));
    curtain.Show(false);
    RunSeconds(1);
    EXPECT_FALSE(curtain.IsVisible() || InputLayer::IsTouchEnabled());
}

using LoadingTest = GameTest;

TEST_F(LoadingTest, TheSplashLeadsToTheTitleOnceShown) {
    WriteAsset("scenes/title.yaml", "children: []");
    Spawn(R"(
components: {FixedSceneLoader: {transition: ./Logo}}
children: [{name: Logo, components: {ColorFade: {duration: 1, startMode: HideOnWake}}}])");
    // The logo's fade takes one second, and the title may follow only after it; 0.3 seconds more
    // are enough for the change.
    RunSeconds(1);
    EXPECT_NE(SceneManager::GetActiveSceneName(), "title");
    RunSeconds(0.3f);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "title");
}

TEST_F(LoadingTest, BarsSlideEvenWhileTimeStandsStill) {
    ScreenFader& fader = Spawn<ScreenFader>(R"(
components:
  Camera: {orthographic: true, orthographicSize: 400}
  ScreenFader: {camera: ., material: {color: "#000000"}, speed: 2})");
    // The slide must run on real time, or the bars would not move at all here.
    Time::SetTimeScale(0);
    fader.Show();
    RunSeconds(0.6f);
    const Renderer& top = *fader.GetComponentInChildren<Renderer>();
    // The camera's half height of 400 gives a view 800 high, and the bar spans the full width of
    // 1600.
    EXPECT_THAT(top.GetBounds().GetSize().XY(), IsNear(Vector2{1600, 30}));
    EXPECT_NEAR(top.GetTransform().GetLocalPosition().y, 387, 0.01);
    // Once the slide has ended the fader switches itself off, while the bars are still drawn.
    EXPECT_TRUE(top.IsEnabled() && !fader.IsEnabled());

    fader.Hide();
    RunSeconds(0.6f);
    // The bar is 30 high, so at 417 its lower edge is at 402, just outside the view's edge at 400.
    // Only then may its renderer be off.
    EXPECT_NEAR(top.GetTransform().GetLocalPosition().y, 417, 0.01);
    EXPECT_FALSE(top.IsEnabled());
}

}  // namespace
