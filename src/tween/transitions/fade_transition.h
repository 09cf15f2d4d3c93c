#pragma once

#include "foundation/names.h"
#include "tween/transitions/timed_transition.h"

class Renderer;
class TextMesh;

/// One renderer, text or sprite of a fade.
class FadeTarget {
public:
    /// Where the colour is kept: in the renderer's materials, or in the text or sprite itself.
    enum class Kind { Material, Text, Sprite };

    FadeTarget(Renderer& renderer, Kind kind, const std::string& colorProperty);

    /// Unset once it is destroyed.
    const Ref<Renderer>& GetRenderer() const { return renderer; }
    Kind GetKind() const { return kind; }
    /// The alpha when fully shown: 1 for a text, otherwise the alpha that the object came with.
    float GetBaseAlpha() const { return baseAlpha; }
    /// The colour last read or written, with the current alpha.
    Color GetColor() const { return color; }

    /// Writes nothing to the object.
    void SetBaseAlpha(float alpha);
    /// Gives the object this alpha, up to the base alpha, and leaves its red, green and blue as they are now.
    void Apply(const std::string& colorProperty, float alpha);
    /// Darkens the materials from the colours they came with, in place of making them transparent.
    void Dim(const std::string& colorProperty, float brightness);

private:
    Color Read(const std::string& colorProperty) const;

    Ref<Renderer> renderer;
    Kind kind;
    Color color;
    Color secondColor = Color::clear;
    float baseAlpha;
};

/// What ColorFade and DimmingFade share: a curve over unscaled time, applied to a list of targets.
/// A fade whose content lists no targets finds its own when it wakes.
class FadeTransition : public TimedTransition {
public:
    /// From the renderer's own copy of its material. The main colour stands in for a property that a material lacks.
    static Color GetMaterialColor(Renderer& renderer, const std::string& colorProperty);
    /// On all of the renderer's materials.
    static void SetMaterialColor(Renderer& renderer, const std::string& colorProperty, Color color);

    void Describe(Schema& schema) override;
    bool IsVisible() const override;
    /// For scripts that tint their own objects in step with the fade.
    float GetCurveValue() const { return curve.Evaluate(GetProgress()); }

    /// Renderers, then texts, then sprites, each in the order listed.
    const List<FadeTarget>& GetTargets() const { return targets; }
    bool ContainsRenderer(const Renderer& renderer) const;
    /// Lists everything on and below this object. The lists are read when the fade wakes.
    void FindRenderers();

    // These change a target's alpha when fully shown and write nothing. An unknown target is ignored.
    void SetTargetBaseAlpha(int index, float alpha);
    void SetRendererBaseAlpha(const Renderer& renderer, float alpha);
    void SetTextBaseAlpha(const TextMesh& text, float alpha);
    // These write the colour's alpha to the target, up to its base alpha.
    void SetRendererAlpha(const Renderer& renderer, Color color, std::optional<float> baseAlpha = {});
    void SetTextAlpha(const TextMesh& text, Color color, std::optional<float> baseAlpha = {});

protected:
    void Awake() override;
    virtual void Write(FadeTarget& target, float alpha) = 0;

    /// What a fade of this kind can work on, on and below `root`, in the order of the targets.
    List<Ref<Renderer>> Collect(const GameObject& root) const;
    virtual FadeTarget::Kind KindOf(const Renderer& renderer) const;
    void AddTarget(Renderer& renderer);

    std::string colorProperty = ShaderNames::color;
    /// From progress to alpha factor.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    List<Ref<Renderer>> renderers;
    List<Ref<Renderer>> texts;
    List<Ref<Renderer>> sprites;
    List<FadeTarget> targets;

private:
    int IndexOf(const Renderer& renderer) const;
};
