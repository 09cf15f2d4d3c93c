/*
 * Sends navigation commands to a focus grid and to three kinds of panel and checks which control
 * or choice answers. The grid hears its commands through the InputLayer event, while the panels
 * are called directly through OnNavigate. Listeners are added before the first command, since they
 * record only what is raised afterwards.
 */
#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "support/game_test.h"
#include "ui/navigation/focus_grid.h"
#include "ui/navigation/nav_panels.h"

namespace {

using NavigationTest = GameTest;
using namespace NavigationCommands;

TEST_F(NavigationTest, TheGridSkipsWhatIsUnusableAndStopsAtItsEdges) {
    auto& grid = Spawn<FocusGrid>(R"(
components:
  FocusGrid: {row: 9, rows: [{controls: [./A, ./Off, ./B]}, {controls: [./Off]}, {controls: [./C]}]}
children:
  - {name: A, components: {TouchButton: {}}}
  - {name: B, components: {TouchButton: {}}}
  - {name: C, components: {TouchButton: {}}}
  - {name: "Off", components: {TouchButton: {interactable: false}}}
)");
    RunFrames();
    EXPECT_EQ(grid.GetFocused()->GetName(), "C") << "a row beyond the grid is its last";
    // From C, up passes over the row that holds only the disabled control and lands on A. Right
    // skips the same control to reach B, and a second right stays there. The final up returns to B
    // and not to A, so a row remembers its column.
    for (const auto& [command, name] : {std::pair{up, "A"}, {right, "B"}, {right, "B"}, {down, "C"}, {up, "B"}}) {
        InputLayer::OnEvent17.Raise(command);
        EXPECT_EQ(grid.GetFocused()->GetName(), name);
        EXPECT_TRUE(grid.GetFocused()->IsFocused());
    }
}

TEST_F(NavigationTest, SidewaysCommandsPickAChoiceOrStepASwitchAndTheOthersDoNothing) {
    auto& choice = Spawn<NavChoicePanel>(R"(
components: {NavChoicePanel: {firstChoice: ./First, secondChoice: ./Second}}
children: [{name: First}, {name: Second}]
)");
    auto& toggle = Spawn<NavSwitchPanel>("components: {NavSwitchPanel: {}}");
    List<std::string> heard;
    choice.OnChoice.Add(&choice, [&](Ref<GameObject> picked, int) { heard.push_back(picked->GetName()); });
    toggle.OnSideStep.Add(&toggle, [&](bool forward) { heard.push_back(forward ? "+" : "-"); });
    // Both panels get each command, the choice panel first, so the names and signs alternate.
    // Right and increase mean forward, left and decrease mean back, and the other eight commands
    // must leave no entry.
    for (const int command : {right, increase, left, decrease, submit, 2, back, 4, up, down, 9, 10}) {
        choice.OnNavigate(command, {});
        toggle.OnNavigate(command, {});
    }
    EXPECT_THAT(heard, testing::ElementsAre("Second", "+", "Second", "+", "First", "-", "First", "-"));
}

TEST_F(NavigationTest, TheLevelPanelAsksForTheSelectedTilesNeighbour) {
    auto& panel = Spawn<NavLevelPanel>(R"(
components: {ScreenBase: {}}
children:
  - {name: Panel, components: {NavLevelPanel: {screen: ..}}}
  - {name: Stage1, components: {TouchButton: {focusNode: {neighbours1: [../Stage2]}}}}
  - {name: Stage2, components: {TouchButton: {}}}
)");
    const EventCounter requests(panel.OnFocusRequested);
    // Six commands lead to one request: only Stage1 lists a neighbour, and only on one side.
    // Stage2 has none, and level 3 has no tile at all, which must be ignored quietly.
    for (const int level : {1, 2, 3}) {
        GameState::SetLevel(level);
        panel.OnNavigate(right, {});
        panel.OnNavigate(left, {});
    }
    EXPECT_EQ(requests.Count(), 1);
}

}  // namespace
