/*
 * Drives lists and a list row with simulated touches and reads back where the rows come to rest.
 * The ScrollList tests lay out rows through Fill, then drag, scroll or reorder them and check the
 * places of the outer rows. The last two tests cover a DragList, whose limits come from its
 * collider, and a row that pays out a stored count.
 */
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "progression/player_progress.h"
#include "ui/lists/drag_list.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/scroll_list.h"
#include "ui/probe_screen.h"

class ListsTest : public ProbeScreenTest {
protected:
    /// 16 apart, in a view of 150 whose first row rests at 67.
    static RowList::Rows Fill(ScrollList& list, int count, Vector3 direction = Vector3::down) {
        RowList::Rows rows;
        for (int i = 0; i < count; ++i) {
            rows.push_back(GameObject::Create().GetTransform());
            rows.back()->SetParent(list.GetTransform());
            rows.back()->SetLocalPosition(direction * (16 * static_cast<float>(i)));
        }
        list.SetContent(rows);
        RunFrames(2);
        return rows;
    }
};

TEST_F(ListsTest, OnlyALongListScrollsAndItStopsAtBothEnds) {
    ScrollList& list = Show<ScrollList>("{prefab: ui/list}");
    // Nine rows take 9 * 16 = 144, less than the view's 150, so there is nothing to scroll and no
    // indicator to show.
    RowList::Rows rows = Fill(list, 9);
    Hand::Drag(At(0, 0), At(0, 40));
    EXPECT_FLOAT_EQ(rows.front()->GetLocalPosition().y, 67);
    EXPECT_FALSE(list.indicator.IsVisible());

    rows = Fill(list, 12);
    const Transform& bar = *list.GetTransform().Find("Indicator/Bar");
    // Twelve rows take 192 and outgrow the view by 42. A drag of 21 is half of that, so the first
    // row moves from 67 to 88 and the bar stands half way along its travel.
    Hand::Drag(At(0, 0), At(0, 21));
    EXPECT_NEAR(rows.front()->GetLocalPosition().y, 88, 0.5f);
    EXPECT_TRUE(list.indicator.IsVisible());
    EXPECT_FLOAT_EQ(bar.GetLocalScale().y, 7.75f);
    EXPECT_NEAR(bar.GetLocalPosition().y, -131.4f / 4 / 2, 0.5f);

    // This drag of 120 asks for more than the 21 still left, so the last row stops at -67, the
    // mirror of the first row's 67.
    Hand::Drag(At(0, -60), At(0, 60));
    EXPECT_NEAR(rows.back()->GetLocalPosition().y, -67, 1e-3f);
    EXPECT_FALSE(list.CanMove(1));
    Hand::Drag(At(0, 60), At(0, -60));
    EXPECT_FALSE(list.IsScrolledFromTop());
    EXPECT_NEAR(rows.front()->GetLocalPosition().y, 67, 1e-3f);
}

TEST_F(ListsTest, AHorizontalListScrollsAlongXAndReportsHowFarATapWandered) {
    ScrollList& list = Show<ScrollList>("{prefab: ui/list, components: {ScrollList: {horizontal: true}}}");
    const RowList::Rows rows = Fill(list, 20, Vector3::right);
    float wandered = 0;
    list.OnTapped.Add(this, [&] { wandered = list.GetDragDistance(); });
    // Only the x part of the drag counts: the first row goes from -67 to -77, and the distance is
    // 10 although the finger also moved 30 upwards.
    Hand::Drag(At(0, 0), At(-10, 30), 3);
    EXPECT_THAT(rows.front()->GetLocalPosition(), IsNear(Vector3{-77, 0, 0}, 0.5f));
    EXPECT_NEAR(wandered, 10, 0.5f);
    list.ScrollToIndex(10);
    EXPECT_NEAR(rows[10]->GetLocalPosition().x, 0, 1e-3f);
    list.ScrollBy(-1000);
    EXPECT_NEAR(rows.back()->GetLocalPosition().x, 67, 1e-3f);
}

TEST_F(ListsTest, RowsCanBeReorderedAndAShorterContentLeavesNoGap) {
    ScrollList& list = Show<ScrollList>("{prefab: ui/list}");
    RowList::Rows rows = Fill(list, 20);
    // Index 99 lies past the 20 rows and takes the list to its end. Cutting the content to 15 rows
    // must then pull the list back until the new last row rests at -67.
    list.ScrollToIndex(99);
    rows.resize(15);
    list.SetContent(rows);
    EXPECT_NEAR(rows.back()->GetLocalPosition().y, -67, 1e-3f);

    list.SwapItems(0, 14);
    // The swap has put the first row in the last place, at -67. MoveItem changes its index to 1,
    // but the row still stands at -67 when it is checked.
    list.MoveItem(14, 1);
    EXPECT_EQ(list.GetItems()[1], rows[0]);
    EXPECT_NEAR(rows[0]->GetLocalPosition().y, -67, 1e-3f);
}

TEST_F(ListsTest, ADragListStopsARowShortOfItsColliderEdge) {
    DragList& list = Show<DragList>(R"({children: [{name: A, position: [0, 5, 0]}, {name: B, position: [0, -25, 0]}],
        components: {BoxCollider: {size: [50, 40, 1]}, DragList: {hitCollider: ., spacing: 15, items: [./A, ./B]}}})");
    // The collider reaches from -20 to 20. With a spacing of 15 the last row may rise only to -20
    // + 15 = -5, so the drag of 80 moves it by 20.
    Hand::Drag(At(0, 0), At(0, 80));
    EXPECT_NEAR(list.GetItems().back()->GetLocalPosition().y, -5, 1e-3f);
}

TEST_F(ListsTest, ARowShowsItsRecordAndPaysItsCountOnce) {
    ListRowView& row = Spawn<ListRowView>(R"({prefab: ui/row, children: [{name: Claim, prefab: ui/icon_button}],
        components: {ListRowView: {claimControl: ./Claim}}})");
    PlayerProgress::SetStars(100);
    PrefsStore::SetInt(PrefKeys::FriendReward("ada"), 5);
    row.SetupWithCount(3, "Ada", 12345, 1, 5, "ada");
    EXPECT_EQ(row.GetValueText(), "000 012 345");
    EXPECT_EQ(row.GetBadgeText(), "3");
    row.RefreshToggle();
    EXPECT_TRUE(row.claimControl->IsShown());

    // The first claim adds 5 to the 100 stars and clears the stored count, which leaves the second
    // claim nothing to pay.
    row.Claim();
    row.Claim();
    EXPECT_EQ(PlayerProgress::GetStars(), 105);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::FriendReward("ada")), 0);
    EXPECT_FALSE(row.claimControl->IsShown());
    row.SetBlank();
    EXPECT_FALSE(row.GetTransform().Find("Value")->GetGameObject().IsActiveSelf());
}
