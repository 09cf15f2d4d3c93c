#pragma once

#include "platform/scripting.h"

class ColorFade;
class LineMesh;
class Renderer;
class TextMesh;
class UnitBase;

/// Trails a point on a unit and shows the unit's health, as a percentage and a bar, after each hit.
class UnitHealthLabel : public Script {
public:
    void Describe(Schema& schema) override;

    void Show(bool show);
    bool IsShown() const;

    void OnDrawGizmos() override;

protected:
    void Start() override;
    void Update() override { Follow(); }

private:
    void Follow();
    void DrawLine();
    void SetBar(float fraction);
    Routine HideAfter(float delay);
    void OnUnitHealthChanged(float health, float maxHealth);
    void OnUnitGone();
    void OnLevelCompleted();
    void OnFadedOut();

    Ref<UnitBase> unit;
    float followSpeed = 0.9f;
    Ref<ColorFade> fade;
    Ref<TextMesh> percentText;
    Ref<LineMesh> line;
    /// At or below it the label stays up.
    float hidePercent = 50;
    float warningPercent = 25;
    float hideDelay = 2;
    Color warningColour = Color::red;
    Ref<Renderer> barRenderer;
    bool destroyWhenEmpty = true;
    Vector3 offset;
    Ref<Transform> anchor;

    float percent = 100;
    Color normalColour;
};
