#include "foundation/prefs_store.h"
#include "levels/tiles/level_tile.h"
#include "platform/text/text_mesh.h"
#include "ui/missions/paged_view_base.h"
#include "ui/missions/saved_state_widget.h"
#include "ui/probe_screen.h"

namespace {

class ProbePages : public PagedViewBase {
public:
    void Setup(LevelTile& tile, int page) override { pages[page].Refresh(tile, page); }
    void GoToPage(int page) override {
        currentPage = page;
        target = contentStart - pages[page].GetRestPosition();
        SetEnabled(true);
    }
};

}  // namespace

VELTRANE_COMPONENT(ProbePages);

class PagedViewTest : public ProbeScreenTest {
protected:
    PagedViewTest() {
        WriteAsset("prefabs/goal.yaml",
                   "components: {SavedStateWidget: {labelKey: ui.yes, doneMaterial: {color: '#00ff00'}}}");
        WriteAsset("prefabs/sheet.yaml", R"({components: {ColorFade: {}}, children: [{name: Tab}, {name: Plain},
            {name: A, components: {TextMesh: {}}}, {name: B, components: {TextMesh: {}}},
            {name: Count, components: {TextMesh: {text: "{0}/4"}}}, {name: Icon, components: {MeshRenderer: {mesh: quad}}},
            {name: Medal, components: {MeshRenderer: {mesh: quad}}}]})");
        Spawn("components: {SaveKeys: {campaignSets: [{goals: [goal]}]}}");
    }

    PagedViewBase& ShowPages() {
        const std::string page = R"({root: ./C/@, transition: ./C/@, countText: ./C/@/Count,
            doneColour: {color: "#00ff00"}, notDoneColour: {color: "#ff0000"}, medalRenderers: [./C/@/Medal], tabStates: [./C/@/Tab, ./C/@/Plain],
            rows: [{text: ./C/@/A, icon: ./C/@/Icon}, {text: ./C/@/B, icon: ./C/@/Icon}]})";
        return Show<PagedViewBase>(R"({children: [{name: C, children: [{name: P, prefab: sheet},
            {name: Q, prefab: sheet, position: [20, 0, 0], overrides: {Tab: {active: false}}}]}],
            components: {BoxCollider: {size: 20}, ProbePages: {hitCollider: ., content: ./C, visible: true, pages: [)" +
                                   Text::Replace(page, "@", "P") + ", " + Text::Replace(page, "@", "Q") + "]}}}");
    }
    static GameObject& Find(const Component& view, const char* path) {
        return view.GetTransform().Find(path)->GetGameObject();
    }
};

TEST_F(PagedViewTest, ANewMissionLooksOpenUntilItIsRevealed) {
    PagedViewBase& view = ShowPages();
    LevelTile tile;
    tile.missionGrid[0][0] = SavedStateWidget::completedState;
    const Ref<Renderer> medal = Find(view, "C/P/Medal").GetComponent<Renderer>();
    const Color unearned = medal->GetMaterial()->GetColor();
    view.Setup(tile, 0);
    const TextMesh& mission = *Find(view, "C/P/A").GetComponent<TextMesh>();
    const TextMesh& count = *Find(view, "C/P/Count").GetComponent<TextMesh>();
    EXPECT_EQ(mission.GetText(), "Yes");
    EXPECT_EQ(mission.GetColor(), Color::red);
    EXPECT_FALSE(Find(view, "C/P/B").IsActiveSelf()) << "the stage has one mission";
    EXPECT_EQ(count.GetText(), "1/4");
    EXPECT_EQ(medal->GetMaterial()->GetColor(), unearned);

    EXPECT_TRUE(view.RevealNextNewMission(tile, 0));
    EXPECT_FALSE(view.RevealNextNewMission(tile, 0));
    EXPECT_EQ(mission.GetColor(), Color::green);
    EXPECT_EQ(Find(view, "C/P/Icon").GetComponent<Renderer>()->GetMaterial()->GetColor(), Color::green);

    for (std::array<int, 4>& row : tile.missionGrid) row[0] = 1;
    view.Setup(tile, 0);
    EXPECT_EQ(count.GetText(), "4/4");
    EXPECT_EQ(medal->GetMaterial()->GetColor(), Color::green);
}

TEST_F(PagedViewTest, TheContentGlidesUntilItIsTouchedOrArrives) {
    PagedViewBase& view = ShowPages();
    const Transform& content = Find(view, "C").GetTransform();
    view.GoToPage(1);
    RunFrames();
    EXPECT_NEAR(content.GetLocalPosition().x, -20.f / 12, 0.01f);
    EXPECT_FALSE(Find(view, "C/Q/Tab").IsActiveSelf());
    Hand::Tap(At(0, 0));
    EXPECT_FALSE(view.IsEnabled());
    EXPECT_TRUE(Find(view, "C/Q/Tab").IsActiveSelf());

    view.GoToPage(0);
    RunSeconds(2);
    EXPECT_EQ(content.GetLocalPosition().x, 0);
    EXPECT_FALSE(view.IsEnabled() || Find(view, "C/Q/Tab").IsActiveSelf());

    EventCounter hidden(view.OnEventA);
    view.SetVisible(false);
    EXPECT_EQ(hidden.Count(), 0);
    RunSeconds(1);
    EXPECT_EQ(hidden.Count(), 1);
}

TEST_F(PagedViewTest, AGoalIsSavedAndAnnouncedOnlyOnceAchieved) {
    SavedStateWidget& goal = Add<SavedStateWidget>();
    EventCounter completions(SavedStateWidget::OnCompleted);
    goal.Init("goal");
    goal.Complete();
    EXPECT_EQ(PrefsStore::GetInt("goal"), 0);
    goal.CompleteNow();
    EXPECT_EQ(PrefsStore::GetInt("goal"), 2);
    EXPECT_EQ(completions.Count(), 1);
    goal.Init("goal");
    EXPECT_TRUE(goal.GetFlag() && !goal.IsDone());
}
