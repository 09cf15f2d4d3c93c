#pragma once

#include "platform/scripting.h"

class ShowHideTransition;
class TextMesh;

/// A text that shows itself, stays for a while, hides and destroys its object.
class TransientMessage : public Script {
public:
    void Describe(Schema& schema) override;
    void SetText(std::string message);

protected:
    void Start() override;

private:
    void OnShown();
    Routine HideLater();

    Ref<ShowHideTransition> transition;
    Ref<TextMesh> text;
    /// Scaled seconds.
    float holdTime = 2;
};
