#include "foundation/input_layer.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/flow/scene_start_screen.h"
#include "platform/graphics/quality_settings.h"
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

    static void Beat(int level) {
        PrefsStore::SetInt(PrefKeys::StageState(PlayMode::Campaign, level), 2);
        PrefsStore::SetScrambledInt(PrefKeys::BossKills(level, 0), 1);
    }
    void Enter() {
        LoadScene(SceneNames::showcase);
        RunSeconds(1.5f);
        carousel = FindObjectOfType<ShowcaseScreen>();
    }
    /// By a fraction of the screen's width; gives the level of the boss that is then in front.
    int Swipe(float fraction) {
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
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::showcaseSelection), 0);
    }

    Ref<ShowcaseScreen> carousel;
};

TEST_F(ShowcaseTest, SwipesGoAsFarAsTheLastBeatenBossAndNotWhileInspecting) {
    Beat(1);
    Beat(3);
    Enter();
    EXPECT_EQ(Swipe(-0.15f), 1);
    EXPECT_EQ(Swipe(-0.3f), 2);
    EXPECT_TRUE(carousel->GetCurrentItem().IsVariantLocked());
    EXPECT_EQ(Swipe(-0.3f), 3);
    EXPECT_EQ(Swipe(-0.3f), 3);

    Hand::Tap(At(-60, -64));
    EXPECT_EQ(Swipe(0.3f), 3);
    Hand::Tap(At(-57, -88));
    EXPECT_EQ(carousel->GetCurrentItem().GetItemId(), 1);

    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    carousel->SetEnabled(false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(ShowcaseTest, ARowShowsTheRecordsOfTheChosenDifficulty) {
    Beat(1);
    PrefsStore::SetScrambledString(PrefKeys::BossFirstKill(1, 0), "3/6/2030");
    PrefsStore::SetScrambledInt(PrefKeys::BossAttempts(1, 1), 4);
    Enter();
    EXPECT_EQ(TextOf("View/Rows/Row1/Unlocked/Date"), "First beaten: 2030-06-03");
    Hand::Tap(At(0, -64));
    EXPECT_EQ(TextOf("View/Rows/Row1/Unlocked/Date"), "First beaten: not yet");
    EXPECT_EQ(TextOf("View/Rows/Row1/Unlocked/Attempts"), "Attempts: 4");
}

TEST_F(ShowcaseTest, AShareLeavesTheButtonsOutOfThePictureAndEndsInOneAlertWithoutOne) {
    const FakeDevice& device = InstallFake<FakeDevice>();
    Beat(1);
    Enter();
    Hand::Tap(At(60, -64));
    RunFrames(2);
    EXPECT_FALSE(GameObject::Find("View/Tabs"));
    EXPECT_FALSE(InputLayer::IsTouchEnabled());
    RunSeconds(4);
    EXPECT_EQ(device.alerts.size(), 1u);
    EXPECT_TRUE(GameObject::Find("View/Tabs"));
    EXPECT_TRUE(InputLayer::IsTouchEnabled());
}

TEST_F(ShowcaseTest, ThePreviewHandsOverOnceHoweverItEnds) {
    const ScreenBase& preview = SpawnMenus("screens/prefab_preview").GetScreenByName(ScreenNames::prefabPreview);
    const EventCounter closed(PrefabPreviewScreen::OnClosed);
    RunFrames(2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);

    Present(0x25);
    RunSeconds(2.5f);
    EXPECT_EQ(TextOf("View/Name"), "Dredger II");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    Hand::Drag(At(-40, 10), At(40, 10));
    Hand::Tap(At(0, -82));
    Hand::HitKey(KeyCode::Escape);
    RunSeconds(1.5f);
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_FALSE(preview.IsVisible());
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(InputLayer::IsTouchEnabled());

    Present(0xc0);
    EXPECT_EQ(closed.Count(), 2);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

}  // namespace
