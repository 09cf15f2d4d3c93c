/*
 * Keeps the focus of a grid as a row index plus a column that each row remembers, and moves it by
 * navigation commands. OnCommand changes the position or activates first; FollowFocus then
 * compares the focused control with the last highlighted one and moves the highlight. Activations
 * from submitting and from focus alike reach the ScreenBase on the same object through
 * HandToScreen.
 */
#include "ui/navigation/focus_grid.h"

#include "foundation/input_layer.h"
#include "ui/screen_base.h"

VELTRANE_COMPONENT(FocusGrid);

void FocusRow::Describe(Schema& schema) {
    schema.Field("controls", controls);
    schema.Field("activatesOnFocus", activatesOnFocus);
    schema.Field("column", column);
}

void FocusRow::Move(int direction) {
    // With column 1, direction 1 and control 2 not interactable, control 3 gets the focus. When
    // the row runs out, the column stays as it was.
    for (int index = column + direction; controls.HasIndex(index); index += direction) {
        if (controls[index] && controls[index]->IsInteractable()) return SelectColumn(index);
    }
}

bool FocusRow::HasUsable() const { return std::ranges::any_of(controls, TouchControlBase::IsUsable); }

Ref<TouchControlBase> FocusRow::GetFocused() const { return controls.HasIndex(column) ? controls[column] : nullptr; }

void FocusGrid::Describe(Schema& schema) {
    schema.Field("rows", rows).Required();
    schema.Field("row", row);
    schema.Field("defaultControl", defaultControl);
}

void FocusGrid::OnEnable() { InputLayer::OnEvent17.AddWhileEnabled(this, &FocusGrid::OnCommand); }

void FocusGrid::Start() {
    // Passing the starting values through the setters clamps them: column 5 in a row of three
    // controls becomes 2.
    SelectRow(row);
    for (FocusRow& each : rows) each.SelectColumn(each.column);
}

void FocusGrid::OnCommand(int command) {
    using namespace NavigationCommands;
    // Back lies inside this range, so it moves nothing but still reaches FollowFocus.
    if (command < submit || command > down) return;
    if (command == submit) Activate();
    if (command == left || command == right) rows[row].Move(command == right ? 1 : -1);
    if (command == up || command == down) MoveRow(command == down ? 1 : -1);
    FollowFocus();
}

void FocusGrid::MoveRow(int direction) {
    for (int index = row + direction; rows.HasIndex(index); index += direction) {
        if (rows[index].HasUsable()) return SelectRow(index);
    }
}

void FocusGrid::FollowFocus() {
    // A command that leaves the focus in place stops here, so an activating row does not activate
    // the same control again.
    if (highlighted == GetFocused()) return;
    if (highlighted) highlighted->SetHighlight(false);
    highlighted = GetFocused();
    if (!highlighted) return;
    highlighted->SetHighlight(true);
    if (rows[row].activatesOnFocus) HandToScreen(*highlighted);
}

void FocusGrid::Activate() {
    // The default control is not handed over while it blocks touches, even if it is interactable.
    const bool meansDefault = rows[row].activatesOnFocus || GetFocused() == defaultControl;
    const Ref<TouchControlBase> control = meansDefault ? defaultControl : GetFocused();
    if (control && control->IsInteractable() && !(meansDefault && control->blocksTouch)) HandToScreen(*control);
}

void FocusGrid::HandToScreen(TouchControlBase& control) { GetComponent<ScreenBase>()->OnControlActivated(control); }
