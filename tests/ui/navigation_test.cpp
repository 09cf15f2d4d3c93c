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
  FocusGrid: {rows: [{controls: [./A, ./Off, ./B]}, {controls: [./Off]}, {controls: [./C]}]}
children:
  - {name: A, components: {TouchButton: {}}}
  - {name: B, components: {TouchButton: {}}}
  - {name: C, components: {TouchButton: {}}}
  - {name: "Off", components: {TouchButton: {interactable: false}}}
)");
    RunFrames();
    for (const auto& [command, name] : {std::pair{up, "A"}, {right, "B"}, {right, "B"}, {down, "C"}, {up, "B"}}) {
        InputLayer::OnEvent17.Raise(command);
        EXPECT_EQ(grid.GetFocused()->GetName(), name);
        EXPECT_TRUE(grid.GetFocused()->IsFocused());
    }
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
    for (const int level : {1, 2, 3}) {
        GameState::SetLevel(level);
        panel.OnNavigate(right, {});
        panel.OnNavigate(left, {});
    }
    EXPECT_EQ(requests.Count(), 1);
}

}  // namespace
