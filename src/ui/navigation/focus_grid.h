#pragma once

#include "platform/scripting.h"

class TouchControlBase;

/// Remembers its own column while the focus is in another row.
struct FocusRow {
    void Describe(Schema& schema);

    void SelectColumn(int index) { column = std::max(0, std::min(index, controls.Count() - 1)); }
    /// To the nearest interactable control in the direction +1 or -1, if there is one.
    void Move(int direction);
    bool HasUsable() const;
    Ref<TouchControlBase> GetFocused() const;

    List<Ref<TouchControlBase>> controls;
    bool activatesOnFocus = false;
    /// Content sets where it starts.
    int column = 0;
};

/// Walks the focus through rows of controls by navigation commands. It sits on the object of their screen.
class FocusGrid : public Script {
public:
    void Describe(Schema& schema) override;

    void OnCommand(int command);
    void SelectRow(int index) { row = Mathf::Clamp(index, 0, rows.Count() - 1); }
    void Activate();
    Ref<TouchControlBase> GetFocused() const { return rows[row].GetFocused(); }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void MoveRow(int direction);
    void FollowFocus();
    void HandToScreen(TouchControlBase& control);

    List<FocusRow> rows;
    /// Content sets where it starts.
    int row = 0;
    /// What submitting stands for in a row that activates on focus.
    Ref<TouchControlBase> defaultControl;

    Ref<TouchControlBase> highlighted;
};
