/*
 * Drives swipeable controls with simulated gestures and checks where they come to rest and what
 * they report. Show wraps an object written as YAML in a probe screen, opens it and returns the
 * component under test. The tests then press, move and release through Hand, let time run, and
 * compare positions, row texts or event counts. Steps within a test build on each other, since a
 * gesture starts from where the last one left the control.
 */
#include "platform/audio/audio_source.h"
#include "platform/graphics/renderer.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "support/menu_test.h"
#include "ui/cards/spin_streak_effect.h"
#include "ui/controls/drag_panels.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/page_swiper.h"
#include "ui/lists/scroll_list.h"

namespace {

class SwipedControlTest : public MenuTest {
protected:
    /// Opens a screen that holds this one object.
    template <class T>
    T& Show(const std::string& object) {
        // The asset has to exist before SpawnMenus asks for it by the name probe.
        WriteAsset("prefabs/probe.yaml",
                   "{name: Probe, prefab: ui/screen, components: {ScreenBase: {transition: ./View, startHidden: true}},"
                   " overrides: {View: {children: [" +
                       object + "]}}}");
        SpawnMenus("probe");
        RunFrames(2);
        Open("Probe");
        return *FindObjectOfType<T>();
    }

    PageSwiper& ShowSwiper() {
        auto& swiper = Show<PageSwiper>("{prefab: ui/page_swiper}");
        swiper.Setup();
        return swiper;
    }

    /// A drag that stops before the finger lifts.
    static void DragAndRest(Vector2 from, Vector2 to) {
        Hand::Press(from);
        for (int i = 1; i <= 20; ++i) Hand::Move(Vector2::Lerp(from, to, static_cast<float>(i) / 20));
        // With the finger still for two frames, the release carries no speed, so distance alone
        // decides the page.
        RunFrames(2);
        Hand::Release();
    }

    static FriendList Friends(std::initializer_list<const char*> ids) {
        FriendList records;
        for (const char* id : ids) records.push_back(FriendRecord::Construct(true, id, id, "", 10));
        return records;
    }

    /// A hidden row reads "-".
    static std::string NamesOn(const SwiperPage& page) {
        List<std::string> names;
        for (const Ref<Transform>& row : page.list->GetItems()) {
            names.push_back(row->GetGameObject().IsActiveSelf() ? row->GetComponent<ListRowView>()->GetText() : "-");
        }
        return Text::Join(names, ",");
    }
};

TEST_F(SwipedControlTest, TheSwiperTurnsWithAFlickAndOtherwiseSettlesOnTheNearestPage) {
    PageSwiper& swiper = ShowSwiper();
    // The swiper disables itself at rest, which is what the wait looks for. A failed ASSERT leaves
    // only this lambda, and the test carries on.
    const auto expectRestOn = [&](int page) {
        ASSERT_TRUE(RunUntil([&] { return !swiper.IsEnabled(); }));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(swiper.pages[i].indicator->Find("On")->GetGameObject().IsActiveSelf(), i == page) << i;
        }
        EXPECT_NEAR(swiper.pages[page].root->GetPosition().x, 0, 1e-3f);
    };
    Hand::Drag(At(0, 0), At(30, 0));
    expectRestOn(0);
    Hand::Drag(At(0, 0), At(-30, 0));
    expectRestOn(1);
    EXPECT_FLOAT_EQ(swiper.GetComponent<AudioSource>()->GetPitch(), swiper.pages[1].pitch);
    Hand::Drag(At(0, 0), At(-2, 40));
    // A tap whose finger wobbles a little sideways is no swipe.
    Hand::Press(At(0, 0));
    Hand::Move(At(-1, 0.2f));
    Hand::Release();
    expectRestOn(1);
    // The finger travels 60 units, more than the 30-unit flick that turned a page, yet without
    // speed the swiper goes back to page 1.
    DragAndRest(At(30, 0), At(-30, 0));
    expectRestOn(1);
    DragAndRest(At(60, 0), At(-60, 0));
    swiper.NextPage();
    expectRestOn(2);
    swiper.GoToPage(-5);
    RunFrames(2);
    swiper.GoToPage(1);
    expectRestOn(1);
}

TEST_F(SwipedControlTest, APageListsEachPlayerOnce) {
    SwiperPage& page = ShowSwiper().pages[0];
    // The repeated a and the b already in the first section are dropped, which leaves a, b, a row
    // without text between the sections, and c. That makes c row 3, at 67 - 3 * 16 = 19.
    page.BuildRowsTwoSections(Friends({"a", "b", "a"}), Friends({"b", "c"}));
    EXPECT_EQ(NamesOn(page), "a,b,,c");
    EXPECT_THAT(page.list->GetItems()[3]->GetLocalPosition(), IsNear(Vector3{0, 67 - 3 * 16, 0}));
    // With a dropped, the second section is empty, so the row between the sections is hidden but
    // stays in the list.
    page.BuildRowsTwoSections(Friends({"a"}), Friends({"a"}));
    EXPECT_EQ(NamesOn(page), "a,-");
    const std::function<void()> emptyBuilds[] = {[&] { page.BuildRows({}); },
                                                 [&] { page.BuildRowsWithPrompt({}, nullptr); },
                                                 [&] { page.BuildRowsTwoSections({}, {}); }};
    for (const auto& build : emptyBuilds) {
        // Starting from a filled list makes each build clear old rows. Inactive rows are counted
        // below, so merely hiding them would not pass.
        page.BuildRows(Friends({"a"}));
        build();
        RunFrames(3);
        EXPECT_EQ(NamesOn(page), "");
        EXPECT_EQ(page.root->GetComponentsInChildren<ListRowView>(Search::IncludeInactive).Count(), 0);
    }
}

TEST_F(SwipedControlTest, ADragPanelCoastsAndComesBackWithinItsBounds) {
    auto& panel = Show<HorizontalDragPanel>(
        "{components: {BoxCollider: {size: [150, 50, 1]}, HorizontalDragPanel: {hitCollider: ., content: ./Strip,"
        " minX: -100, overscroll: 10}}, children: [{name: Strip}]}");
    const auto place = [&] { return panel.GetTransform().GetChild(0).GetLocalPosition().x; };
    // A slow drag moves the content with the finger, and leaves it where the finger lifted.
    Hand::Drag(At(0, 0), At(-3, 0), 20);
    EXPECT_NEAR(place(), -3, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return !panel.IsEnabled(); }));
    EXPECT_NEAR(place(), -3, 0.01f);
    // The finger takes the content from -3 to -23, and the faster release lets it coast about 15.1
    // further, to near -38.1.
    Hand::Drag(At(0, 0), At(-20, 0), 10);
    ASSERT_TRUE(RunUntil([&] { return !panel.IsEnabled(); }));
    EXPECT_NEAR(place(), -23 - 2 * 53 / 7.0f, 0.5f);
    // From -38.1 a move of 60 would reach 21.9, but overscroll stops the content 10 past the upper
    // bound of 0.
    Hand::Drag(At(0, 0), At(60, 0), 10);
    EXPECT_NEAR(place(), 10, 1);
    ASSERT_TRUE(RunUntil([&] { return !panel.IsEnabled(); }));
    EXPECT_NEAR(place(), 0, 0.01f);
}

TEST_F(SwipedControlTest, AVerticalPanelMeasuresDownFromItsStart) {
    auto& panel = Spawn<VerticalDragPanel>(
        "{components: {VerticalDragPanel: {content: ./Strip, minY: -5, maxY: 10}},"
        " children: [{name: Strip, position: [1, 8, 0]}]}");
    const Transform& strip = panel.GetTransform().GetChild(0);
    // Offsets count down from the strip's start at y 8, so 3 gives 5. An offset of 50 would give
    // -42, and minY holds it at -5.
    panel.JumpTo(3);
    EXPECT_THAT(strip.GetLocalPosition(), IsNear(Vector3{1, 5, 0}));
    panel.ScrollTo(50);
    RunSeconds(3);
    EXPECT_THAT(strip.GetLocalPosition(), IsNear(Vector3{1, -5, 0}, 0.01f));
}

TEST_F(SwipedControlTest, ACardQueuesOneTurnFollowsTheSwipeAndStopsListeningWhenClaimed) {
    auto& card = Show<SpinStreakEffect>(
        "{components: {BoxCollider: {size: [60, 60, 1]}, SpinStreakEffect: {flipCollider: ., flipTransform: ./Card,"
        " streakRenderers: [./Streak]}}, children: [{name: Card}, {name: Streak, components: {MeshRenderer: {}}}]}");
    const auto streak = card.GetComponentInChildren<Renderer>();
    const EventCounter turns(card.OnFlipped);
    // The collider is 60 wide, so it reaches only to x 30 and this tap misses it.
    Hand::Tap(At(50, 0));
    RunSeconds(1.5f);
    EXPECT_EQ(turns.Count(), 0);

    // Three gestures yield two turns, one running and one waiting. The final scale of -1 shows
    // that the second followed the leftward swipe.
    Hand::Tap(At(0, 0));
    Hand::Drag(At(20, 0), At(-20, 0), 5);
    Hand::Tap(At(0, 0));
    EXPECT_TRUE(streak->IsEnabled());
    EXPECT_EQ(streak->GetTransform().GetLocalScale().x, 1);
    RunSeconds(5);
    EXPECT_EQ(turns.Count(), 2);
    EXPECT_EQ(streak->GetTransform().GetLocalScale().x, -1);
    EXPECT_FALSE(streak->IsEnabled());

    RewardRevealScreen::OnClaimed.Raise();
    Hand::Tap(At(0, 0));
    RunSeconds(1.5f);
    EXPECT_EQ(turns.Count(), 2);
}

}  // namespace
