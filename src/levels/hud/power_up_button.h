#pragma once

#include "ui/controls/touch_button.h"

class Material;
class Renderer;
class TextMesh;

/// The names of the HUD's buttons, which content must use.
namespace HudButtonNames {

inline constexpr const char* pause = "Pause";
inline constexpr const char* beam = "Beam";
inline constexpr const char* blast = "Blast";
inline constexpr const char* shield = "Shield";
inline constexpr const char* end = "End";

}  // namespace HudButtonNames

/// A button beside the ship, with a segment for each charge. Its transition must be a fade.
class PowerUpButton : public TouchButton {
public:
    void Describe(Schema& schema) override;

    /// Keeps the alphas.
    void SetColours(Color iconColour, Color backgroundColour);
    void ShowStock(int count, const Shared<Material>& full, const Shared<Material>& empty);

    /// Shown while a hard press stands for this button.
    Ref<GameObject> pressureMarker;

private:
    Ref<Renderer> background;
    Ref<Renderer> icon;
    /// Its children, in the order in which they fill.
    Ref<Transform> segments;
};

/// One arrangement of the three buttons around the ship.
struct PowerUpButtonGroup {
    void Describe(Schema& schema);
    /// Fills in the rest from the children of `root`.
    void FindParts();

    Ref<Transform> root;
    Ref<PowerUpButton> buttonA, buttonB, buttonC;
    Ref<ShowHideTransition> healthPanel;
    Ref<TextMesh> healthPercentText;
};
