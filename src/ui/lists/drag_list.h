#pragma once

#include "ui/lists/row_list.h"

/// A fixed column of rows whose view is its box collider.
class DragList : public RowList {
public:
    void MoveItems(float distance) override;
    void OnDrawGizmos() override;

protected:
    void Awake() override;

private:
    float GetHalfView() const;
};
