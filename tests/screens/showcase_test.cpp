/*
 * Checks the showcase carousel of bosses and the prefab preview: swiping, tab layout, record
 * texts, sharing and closing. Tests write the saved progress first; then Enter loads the showcase
 * scene, or Present stores a selection and raises the start event for the preview. Both screens
 * raise the quality level while they are open and must put it back, so the fixture starts from
 * level 1. Many touches go to fixed menu coordinates, which have to follow if a button is moved in
 * its prefab.
 */
#include "effects/orientation/rotator.h"
#include "effects/post/screen_to_particles.h"
#include "foundation/input_layer.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/text_util.h"
#include "levels/flow/scene_start_screen.h"
#include "platform/graphics/quality_settings.h"
#include "platform/graphics/screen.h"
#include "platform/physics/collider.h"
#include "platform/services/application.h"
#include "platform/text/text_mesh.h"
#include "screens/showcase/showcase_item.h"
#include "support/fake_plugins.h"
#include "support/menu_test.h"
#include "ui/preview/prefab_preview_screen.h"

namespace {

class ShowcaseTest : public MenuTest {
protected:
    ShowcaseTest() {
        Spawn("prefab: managers/curtain");
        QualitySettings::SetQualityLevel(1);
    }

    // Records one kill for difficulty index 0 only. The test of the records relies on index 1
    // having none.
    static void Beat(int level) {
        PrefsStore::SetInt(PrefKeys::StageState(PlayMode::Campaign, level), 2);
        PrefsStore::SetScrambledInt(PrefKeys::BossKills(level, 0), 1);
    }
    void Enter() {
        // Progress must be saved before this call. The carousel is looked up afresh, since a test
        // may enter more than once and loading replaces the scene's objects.
        LoadScene(SceneNames::showcase);
        RunSeconds(1.5f);
        carousel = FindObjectOfType<ShowcaseScreen>();
    }
    /// By a fraction of the screen's width; gives the level of the boss that is then in front.
    int Swipe(float fraction) {
        // The menu is taken as 150 units wide, so -0.3 drags 45 units to the left, towards the
        // later bosses.
        Hand::Drag(At(0, 10), At(150 * fraction, 10));
        return carousel->GetCurrentItem().GetItemId();
    }
    static std::string TextOf(const std::string& path) {
        return ScreenManager::GetInstance()
            .GetCurrentScreen()
            ->GetTransform()
            .Find(path)
            ->GetComponent<TextMesh>()
            ->GetText();
    }
    static void Present(int selection) {
        PrefsStore::SetInt(PrefKeys::showcaseSelection, selection);
        SceneStartScreen::OnStarting.Raise(true);
        // No frame runs between the event and this check, so the selection has to be consumed
        // while the event is being raised.
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::showcaseSelection), 0);
    }

    Ref<ShowcaseScreen> carousel;
};

TEST_F(ShowcaseTest, SwipesGoAsFarAsTheLastBeatenBossAndNotWhileInspecting) {
    Beat(1);
    Beat(3);
    Enter();
    // A drag of 15% of the width is too short to change the boss, while 30% moves on by one. Boss
    // 2 was never beaten but can be passed on the way to 3, and is shown locked.
    EXPECT_EQ(Swipe(-0.15f), 1);
    EXPECT_EQ(Swipe(-0.3f), 2);
    EXPECT_TRUE(carousel->GetCurrentItem().IsVariantLocked());
    EXPECT_EQ(Swipe(-0.3f), 3);
    EXPECT_EQ(Swipe(-0.3f), 3);

    Hand::Tap(At(-60, -64));
    // The tap before this starts the inspection, during which the same swipe that worked above
    // leaves boss 3 in front.
    EXPECT_EQ(Swipe(0.3f), 3);
    Hand::Tap(At(-66.5f, -88));
    EXPECT_EQ(carousel->GetCurrentItem().GetItemId(), 1);

    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    // Disabling the carousel is enough to restore the quality level that was set before it opened.
    carousel->SetEnabled(false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(ShowcaseTest, TheEightTabsKeepToTheGridAtEveryWindowShape) {
    for (const auto& [width, height] : {std::pair{600, 800}, {540, 960}, {450, 800}, {1280, 720}}) {
        // The display is set before the scene is entered, so that the layout is made for this
        // shape.
        Screen::SetDisplay(width, height, 160);
        Enter();
        const Transform& tabs = GameObject::Find("View/Tabs")->GetTransform();
        // Collider bounds are in world space, so they are measured from the camera's own x.
        const float middle = ScreenManager::GetInstance().uiCamera->GetTransform().GetPosition().x;
        // Minus infinity lets the first tab pass the gap check, as it has no neighbour on its
        // left.
        float lastRight = -std::numeric_limits<float>::infinity();
        for (int tab = 0; tab < tabs.GetChildCount(); ++tab) {
            const Bounds bounds = tabs.GetChild(tab).GetComponent<Collider>()->GetBounds();
            // The limits leave little to spare: eight tabs of at least 14 units and seven gaps of
            // 3.5 need 136.5 of the 138 units between -69 and 69.
            EXPECT_GE(bounds.GetMin().x - middle, -69) << width << "x" << height << " tab " << tab + 1;
            EXPECT_LE(bounds.GetMax().x - middle, 69) << width << "x" << height << " tab " << tab + 1;
            EXPECT_GE(bounds.GetSize().x, 14) << width << "x" << height << " tab " << tab + 1;
            EXPECT_GE(bounds.GetMin().x - lastRight, 3.5f) << width << "x" << height << " tab " << tab + 1;
            lastRight = bounds.GetMax().x;
        }
    }
}

TEST_F(ShowcaseTest, ARowShowsTheRecordsOfTheChosenDifficulty) {
    Beat(1);
    // The date is stored as day, month, year and shown as year, month, day with leading zeros, so
    // 3/6/2030 becomes 2030-06-03.
    PrefsStore::SetScrambledString(PrefKeys::BossFirstKill(1, 0), "3/6/2030");
    PrefsStore::SetScrambledInt(PrefKeys::BossAttempts(1, 1), 4);
    Enter();
    EXPECT_EQ(TextOf("View/Rows/Row1/Unlocked/Date"), "First beaten: 2030-06-03");
    // Switches to difficulty index 1, which has four attempts and no kill, so the date reads "not
    // yet" although the boss is beaten at index 0.
    Hand::Tap(At(0, -64));
    EXPECT_EQ(TextOf("View/Rows/Row1/Unlocked/Date"), "First beaten: not yet");
    EXPECT_EQ(TextOf("View/Rows/Row1/Unlocked/Attempts"), "Attempts: 4");
}

TEST_F(ShowcaseTest, AKillKeptWithoutItsDateIsNotShownAsToCome) {
    Beat(1);
    for (const char* saved : {"", "3-6-2030"}) {
        // An empty entry is not written, which leaves the key unset; the other has dashes where
        // slashes are expected. The saved kill count decides that the boss was beaten, so the date
        // is unknown and not still to come.
        if (*saved) PrefsStore::SetScrambledString(PrefKeys::BossFirstKill(1, 0), saved);
        Enter();
        EXPECT_EQ(TextOf("View/Rows/Row1/Unlocked/Date"), "First beaten: date unknown") << "saved as '" << saved << "'";
    }
}

TEST_F(ShowcaseTest, AShareLeavesTheButtonsOutOfThePictureAndEndsInOneAlertWithoutOne) {
    const FakeDevice& device = InstallFake<FakeDevice>();
    Beat(1);
    Enter();
    Hand::Tap(At(60, -64));
    // Two frames in, the capture is under way: the tabs are out of the picture and touch is off.
    // Both must return after the wait, even though no picture arrived.
    RunFrames(2);
    EXPECT_FALSE(GameObject::Find("View/Tabs"));
    EXPECT_FALSE(InputLayer::IsTouchEnabled());
    RunSeconds(4);
    EXPECT_EQ(device.alerts.size(), 1u);
    EXPECT_TRUE(GameObject::Find("View/Tabs"));
    EXPECT_TRUE(InputLayer::IsTouchEnabled());
}

TEST_F(ShowcaseTest, ThePreviewHandsOverOnceHoweverItEnds) {
    ScreenBase& preview = SpawnMenus("screens/prefab_preview").GetScreenByName(ScreenNames::prefabPreview);
    // Counting starts before the early close below, so the count of 1 further down also proves
    // that closing an unopened preview raises nothing.
    const EventCounter closed(PrefabPreviewScreen::OnClosed);
    RunFrames(2);
    preview.CloseImmediate();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "it has not been opened, and has nothing to restore";

    ScreenToParticles& sparkles = *FindObjectOfType<ScreenToParticles>();
    // Stopped by hand first, so that finding the effects running later shows that the preview
    // started them.
    sparkles.SetStopped(true);
    Present(0x25);
    RunSeconds(2.5f);
    EXPECT_FALSE(sparkles.IsStopped()) << "started with the effects";
    EXPECT_EQ(TextOf("View/Name"), "Marsh Kite") << "the second stage's own boss";
    // The rotor part is looked up below the holder's model, which checks that the model fits the
    // name shown.
    EXPECT_TRUE(GameObject::Find("Holder")->GetComponentInChildren<Rotator>()->GetTransform().Find("RotorLeftOuter"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    Hand::Drag(At(-40, 10), At(40, 10));
    Hand::Tap(At(0, -82));
    EXPECT_TRUE(sparkles.IsStopped());
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(1.5f);
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_FALSE(preview.IsVisible());
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(InputLayer::IsTouchEnabled());

    Present(0xc0);
    // This selection cannot be presented. The preview hands over within the same call, without a
    // frame, and logs one error.
    EXPECT_EQ(closed.Count(), 2);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(ShowcaseTest, AModelDraggedPastAFullTurnSpinsOnTheSameWay) {
    SpawnMenus("screens/prefab_preview");
    RunFrames(2);
    Present(0x10);
    RunSeconds(2.5f);
    const Rotator& spinner = *GameObject::Find("Holder")->GetComponentInChildren<Rotator>();
    const auto yaw = [&] { return spinner.GetTransform().GetLocalEulerAngles().y; };
    // The drag has to start in the upper half of the turn, so that a reading below 90 can come
    // from passing 360.
    ASSERT_GT(yaw(), 180);
    Hand::Press(At(70, 10));
    Hand::Move(At(-70, 10));
    ASSERT_TRUE(RunUntil([&] { return yaw() < 90; }, 5)) << "the drag turns it on past 360 degrees";
    Hand::Release();
    // The speed must keep its sign across the wrap. From 350 to 10 degrees the model turns by +20,
    // but plain subtraction gives -340 and would spin it backwards.
    EXPECT_GT(spinner.GetSpeed().y, 20);
}

TEST_F(ShowcaseTest, AShareWithoutANewPictureNeverSendsAnOldOne) {
    const FakeDevice& device = InstallFake<FakeDevice>();
    const FakeShare& share = InstallFake<FakeShare>();
    SpawnMenus("screens/prefab_preview");
    RunFrames(2);
    Present(0x10);
    RunSeconds(2.5f);
    const std::filesystem::path earlier = Application::GetPersistentDataPath() / "screenshot.png";
    // The earlier file lies under the name that the capture uses, so a share that merely looked
    // for the file would send it.
    TextUtil::WriteFileBytes(earlier, "an earlier picture");

    Hand::Tap(At(52, -82));
    EXPECT_FALSE(InputLayer::IsTouchEnabled());
    RunSeconds(4);
    EXPECT_EQ(share.shares.Count(), 0);
    EXPECT_EQ(device.alerts.Count(), 1);
    EXPECT_TRUE(InputLayer::IsTouchEnabled());
    // The buttons are hidden for the picture and have to come back after a failure too.
    EXPECT_TRUE(GameObject::Find("Buttons/Continue"));
}

}  // namespace
