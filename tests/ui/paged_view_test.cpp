/*
 * Builds small paged views from text and checks what their pages show and where their content
 * comes to rest. ShowPages makes a sheet and a page entry for each letter, and the tests then feed
 * the view LevelTile grids through Setup. ProbePages supplies the least a PagedViewBase needs, so
 * the shared drawing and gliding can be tested alone, while PagedScrollView is used where a drag
 * has to choose a page. A last test follows a single goal widget from achieved to saved.
 */
#include "foundation/game_state.h"
#include "foundation/prefs_store.h"
#include "levels/tiles/level_tile.h"
#include "platform/text/text_mesh.h"
#include "ui/missions/paged_view_base.h"
#include "ui/missions/saved_state_widget.h"
#include "ui/probe_screen.h"

namespace {

class ProbePages : public PagedViewBase {
public:
    // Only redraws the page from the tile and leaves the content where it is, so the tests of
    // colours and texts see no movement.
    void Setup(LevelTile& tile, int page) override { pages[page].Refresh(tile, page); }
    void GoToPage(int page) override {
        currentPage = page;
        // Moving the content the opposite way brings a page to the middle: a page that rests at 20
        // gives a target 20 to the left of the start.
        target = contentStart - pages[page].GetRestPosition();
        // The view switches itself off when it arrives or is touched, so each new glide has to
        // switch it on again.
        SetEnabled(true);
    }
};

}  // namespace

// ShowPages names this type in the text of a component, so it has to be known by that name.
VELTRANE_COMPONENT(ProbePages);

class PagedViewTest : public ProbeScreenTest {
protected:
    // These assets must exist before a view is built from them. The one campaign set holds a
    // single goal, so a stage has one mission here, and the second row of a page has nothing to
    // show.
    PagedViewTest() {
        WriteAsset("prefabs/goal.yaml",
                   "components: {SavedStateWidget: {labelKey: ui.yes, doneMaterial: {color: '#00ff00'}}}");
        WriteAsset("prefabs/sheet.yaml", R"({components: {ColorFade: {}}, children: [{name: Tab}, {name: Plain},
            {name: A, components: {TextMesh: {}}}, {name: B, components: {TextMesh: {}}},
            {name: Count, components: {TextMesh: {text: "{0}/4"}}}, {name: Icon, components: {MeshRenderer: {mesh: quad}}},
            {name: Medal, components: {MeshRenderer: {mesh: quad}}}]})");
        Spawn("components: {SaveKeys: {campaignSets: [{goals: [goal]}]}}");
    }

    /// A page for each letter of `names`, 20 apart, on a view of this kind.
    PagedViewBase& ShowPages(const std::string& kind = "ProbePages", const std::string& names = "PQ",
                             const std::string& fields = "", const std::string& pageFields = "") {
        // The @ stands for the page's letter and is replaced below. Extra page fields go in front
        // of the others, so they must end with a comma. Both rows share the one Icon of their
        // sheet.
        const std::string page = "{" + pageFields + R"(root: ./C/@, transition: ./C/@, countText: ./C/@/Count,
            doneColour: {color: "#00ff00"}, notDoneColour: {color: "#ff0000"}, medalRenderers: [./C/@/Medal], tabStates: [./C/@/Tab, ./C/@/Plain],
            rows: [{text: ./C/@/A, icon: ./C/@/Icon}, {text: ./C/@/B, icon: ./C/@/Icon}]})";
        List<std::string> sheets, pages;
        for (int i = 0; i < std::ssize(names); ++i) {
            const std::string name(1, names[i]);
            // The sheets stand at 0, 20, 40 and so on. Each one after the first starts with its
            // Tab switched off, as if the first page had been chosen.
            sheets.push_back(Text::Format("{{name: {}, prefab: sheet, position: [{}, 0, 0]{}}}", name, 20 * i,
                                          i > 0 ? ", overrides: {Tab: {active: false}}" : ""));
            pages.push_back(Text::Replace(page, "@", name));
        }
        // Extra view fields are put in front of the list of pages and need a closing comma too, as
        // in "overscroll: 30,".
        return Show<PagedViewBase>("{children: [{name: C, children: [" + Text::Join(sheets, ", ") +
                                   "]}], components: {BoxCollider: {size: 20}, " + kind +
                                   ": {hitCollider: ., content: ./C, visible: true, " + fields + " pages: [" +
                                   Text::Join(pages, ", ") + "]}}}");
    }
    static GameObject& Find(const Component& view, const char* path) {
        // The result is used at once, so the path must lead to an existing object. It is found
        // even while it is inactive, which the checks of hidden tabs rely on.
        return view.GetTransform().Find(path)->GetGameObject();
    }
};

TEST_F(PagedViewTest, ANewMissionLooksOpenUntilItIsRevealed) {
    PagedViewBase& view = ShowPages();
    LevelTile tile;
    // This state marks a mission as done but not yet shown to the player. The count already
    // includes it, while its text keeps the colour of an open mission until the reveal.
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

    // The first call reveals the one new mission and turns its text and icon green. The second
    // finds none left and says so, which lets a caller repeat the call until it returns false.
    EXPECT_TRUE(view.RevealNextNewMission(tile, 0));
    EXPECT_FALSE(view.RevealNextNewMission(tile, 0));
    EXPECT_EQ(mission.GetColor(), Color::green);
    EXPECT_EQ(Find(view, "C/P/Icon").GetComponent<Renderer>()->GetMaterial()->GetColor(), Color::green);

    // Done in all four rows of the first column, the stage earns the medal of page 0. No medal
    // colour is set here, so the medal takes the green of done missions.
    for (std::array<int, 4>& row : tile.missionGrid) row[0] = 1;
    view.Setup(tile, 0);
    EXPECT_EQ(count.GetText(), "4/4");
    EXPECT_EQ(medal->GetMaterial()->GetColor(), Color::green);
}

TEST_F(PagedViewTest, TheMedalTakesItsOwnColourOnlyOnAStageThatEarnedIt) {
    PagedViewBase& view = ShowPages("ProbePages", "PQ", "", "medalColour: {color: '#0000ff'}, ");
    const Ref<Renderer> medal = Find(view, "C/P/Medal").GetComponent<Renderer>();
    const Color unearned = medal->GetMaterial()->GetColor();
    LevelTile earned, open;
    for (std::array<int, 4>& row : earned.missionGrid) row[0] = 1;
    view.Setup(earned, 0);
    EXPECT_EQ(medal->GetMaterial()->GetColor(), Color::blue) << "the medal's colour, not the done missions' green";
    // The same page is drawn for one stage after another, so the medal's first colour has to be
    // kept and put back when the next stage has not earned it.
    view.Setup(open, 0);
    EXPECT_EQ(medal->GetMaterial()->GetColor(), unearned) << "the next stage has not earned it";
    view.Setup(earned, 0);
    EXPECT_EQ(medal->GetMaterial()->GetColor(), Color::blue);
}

TEST_F(PagedViewTest, TheContentGlidesUntilItIsTouchedOrArrives) {
    PagedViewBase& view = ShowPages();
    const Transform& content = Find(view, "C").GetTransform();
    view.GoToPage(1);
    RunFrames();
    // The glide covers a twelfth of the remaining way in this step: 20 / 12 is about 1.67. The tab
    // of the new page is still off and comes on only when the glide ends, here because of the tap.
    EXPECT_NEAR(content.GetLocalPosition().x, -20.f / 12, 0.01f);
    EXPECT_FALSE(Find(view, "C/Q/Tab").IsActiveSelf());
    Hand::Tap(At(0, 0));
    EXPECT_FALSE(view.IsEnabled());
    EXPECT_TRUE(Find(view, "C/Q/Tab").IsActiveSelf());

    view.GoToPage(0);
    RunSeconds(2);
    // The comparison is exact, because the content is set on its target at the end and does not
    // merely come close to it.
    EXPECT_EQ(content.GetLocalPosition().x, 0);
    EXPECT_FALSE(view.IsEnabled() || Find(view, "C/Q/Tab").IsActiveSelf());

    EventCounter hidden(view.OnEventA);
    view.SetVisible(false);
    // The event tells that the view is gone, so it must wait for the fade and not come with the
    // call.
    EXPECT_EQ(hidden.Count(), 0);
    RunSeconds(1);
    EXPECT_EQ(hidden.Count(), 1);
}

TEST_F(PagedViewTest, AReleaseWhereTheFingerRestsSettlesOnTheNearestEarnedPage) {
    PagedViewBase& view = ShowPages("PagedScrollView", "PQRS", "overscroll: 30,");
    const Transform& content = Find(view, "C").GetTransform();
    const auto dragAndRest = [](float distance) {
        Hand::Press(At(0, 0));
        // Ten small moves followed by resting frames leave the finger without speed, so the place
        // of release alone decides the page.
        for (int i = 1; i <= 10; ++i) Hand::Move(At(-distance * static_cast<float>(i) / 10, 0));
        RunFrames(2);
        Hand::Release();
        RunSeconds(2);
    };
    LevelTile tile, bare;
    for (auto& row : tile.missionGrid) row[0] = row[1] = 1;  // two medals open three of the four pages
    // The last drag goes past every page, up to the overscroll.
    for (const auto& [distance, page] : {std::pair{28.f, 1}, {32.f, 2}, {80.f, 2}}) {
        view.Setup(tile, 0);
        dragAndRest(distance);
        EXPECT_EQ(GameState::GetLevelSetting(), page) << distance;
        EXPECT_NEAR(content.GetLocalPosition().x, -20.f * static_cast<float>(page), 0.1f) << distance;
    }
    // A tap whose finger wobbles a little is no swipe, and keeps the difficulty.
    view.Setup(tile, 1);
    Hand::Press(At(0, 0));
    Hand::Move(At(-1, 0.3f));
    Hand::Release();
    RunSeconds(2);
    EXPECT_EQ(GameState::GetLevelSetting(), 1);
    EXPECT_NEAR(content.GetLocalPosition().x, -20, 0.1f);

    // Without a medal only the first page is open, so the view comes back from page 1 to the start
    // and sets the difficulty to 0.
    view.Setup(bare, 0);
    Hand::Tap(At(0, 0));
    RunSeconds(2);
    EXPECT_EQ(GameState::GetLevelSetting(), 0) << "a stage with one page";
    EXPECT_EQ(content.GetLocalPosition().x, 0);
}

TEST_F(PagedViewTest, AGoalIsSavedAndAnnouncedOnlyOnceAchieved) {
    SavedStateWidget& goal = Add<SavedStateWidget>();
    EventCounter completions(SavedStateWidget::OnCompleted);
    goal.Init("goal");
    // Complete alone writes nothing and tells nobody. CompleteNow does both, once.
    goal.Complete();
    EXPECT_EQ(PrefsStore::GetInt("goal"), 0);
    goal.CompleteNow();
    EXPECT_EQ(PrefsStore::GetInt("goal"), 2);
    EXPECT_EQ(completions.Count(), 1);
    // Starting again from the same key finds the saved achievement, but the new run has not
    // achieved it yet, so the flag is set while IsDone is false.
    goal.Init("goal");
    EXPECT_TRUE(goal.GetFlag() && !goal.IsDone());
}
