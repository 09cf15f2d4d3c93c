/*
 * Lets panels act as focus stops that turn navigation commands into steps. NavPanel::OnNavigate
 * sorts a command into leaving, a sideways step or a vertical one, and the derived panels decide
 * what that step does. Most raise an event for it, while NavLevelPanel looks up the tile of the
 * current level and raises a request for one of that tile's neighbours.
 */
#include "ui/navigation/nav_panels.h"

#include "foundation/game_state.h"
#include "foundation/names.h"
#include "online/social/social_hub.h"
#include "ui/screen_base.h"

VELTRANE_COMPONENT(NavSwitchPanel);
VELTRANE_COMPONENT(NavTogglePanel);
VELTRANE_COMPONENT(NavChoicePanel);
VELTRANE_COMPONENT(NavLevelPanel);

void NavPanel::Awake() {
    TouchControlBase::Awake();
    SetFocused(false);
}

void NavPanel::OnNavigate(int command, const ClickHandler&) {
    using namespace NavigationCommands;
    switch (command) {
        case submit:
        case back: return Leave();
        // Increase and decrease count as right and left, so a panel has just one sideways step to
        // implement. Commands without a case are ignored.
        case right:
        case increase: return StepSideways(true);
        case left:
        case decrease: return StepSideways(false);
        case up:
        case down: return StepVertically(command == down);
    }
}

void NavPanel::StepVertically(bool down) { FocusFirstUsable(down ? focusNode.neighbours4 : focusNode.neighbours3); }

void NavTogglePanel::Describe(Schema& schema) {
    NavPanel::Describe(schema);
    schema.Field("initialFocus", initialFocus);
}

void NavTogglePanel::SetVisible(bool visible) {
    NavPanel::SetVisible(visible);
    // The initial focus waits for the base call to show the panel, and is not taken while a
    // sign-in is running.
    if (visible && GameState::GetMode() == PlayMode::Event && !SocialHub::GetInstance().IsAuthenticating())
        FocusFirstUsable(initialFocus);
}

void NavChoicePanel::Describe(Schema& schema) {
    NavPanel::Describe(schema);
    schema.Field("firstChoice", firstChoice);
    schema.Field("secondChoice", secondChoice);
}

void NavLevelPanel::Describe(Schema& schema) {
    NavPanel::Describe(schema);
    schema.Field("screen", screen).Required();
}

Ref<TouchControlBase> NavLevelPanel::FindTile() const {
    // The tile is looked up for each step, so a change of mode or level needs no update here. It
    // can be null when the screen has no control of that name.
    switch (GameState::GetMode()) {
        case PlayMode::Campaign: return screen->FindControl(ObjectNames::StageButton(GameState::GetLevel()));
        case PlayMode::Arena: return screen->FindControl(ObjectNames::ArenaButton(GameState::GetLevel()));
        default: return screen->FindControl(ObjectNames::eventButton);
    }
}

void NavLevelPanel::StepSideways(bool forward) {
    const Ref<TouchControlBase> tile = FindTile();
    if (tile) RequestFirstUsable(forward ? tile->focusNode.neighbours1 : tile->focusNode.neighbours2);
}

void NavLevelPanel::StepVertically(bool down) {
    const Ref<TouchControlBase> tile = FindTile();
    if (!tile) return;
    const FocusNode::Candidates& neighbours = down ? tile->focusNode.neighbours4 : tile->focusNode.neighbours3;
    // An empty list hands the step to the panel's own neighbours. A list with entries but no
    // usable one does nothing instead.
    if (neighbours.empty()) return NavPanel::StepVertically(down);
    RequestFirstUsable(neighbours);
}

void NavLevelPanel::RequestFirstUsable(const FocusNode::Candidates& candidates) {
    const auto found = std::ranges::find_if(candidates, IsUsable);
    if (found != candidates.end()) OnFocusRequested.Raise(**found);
}
