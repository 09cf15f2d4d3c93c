#pragma once

#include "platform/scripting.h"

class ShowHideTransition;

/// A popup that a screen draws over the rest of itself, such as a question with a shade behind it. While it is visible
/// its screen offers touches only to the controls inside it, and it stands nearer the camera than anything else of its
/// screen, so that its shade covers the screen's bars, buttons and badges as well.
class ModalPanel : public Script {
public:
    void Describe(Schema& schema) override;

    /// True while showing and hiding as well.
    bool IsVisible() const;
    bool Contains(const Component& part) const { return part.GetTransform().IsChildOf(GetTransform()); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// Moves the panel towards the camera until its farthest part is in front of the nearest part of the rest.
    void BringToFront();

    /// The one on this object unless set. Without either the panel is visible while its object is active.
    Ref<ShowHideTransition> transition;
    bool wasVisible = false;
};
