#pragma once

#include "platform/scripting.h"

class ShowHideTransition;

/// Runs a transition's show and hide back to back for as long as it is enabled.
class TransitionLoop : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void OnEnable() override;

private:
    void Hide();
    void Show();

    Ref<ShowHideTransition> transition;
};
