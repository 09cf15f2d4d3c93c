#pragma once

#include <deque>
#include <functional>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/script.h"

class Camera;
class SpriteRenderer;
class TextMesh;

struct Alert {
    std::string title;
    std::string message;
    /// An alert without buttons gets "OK".
    List<std::string> buttons;
    /// Gets the button's text. May be empty.
    std::function<void(const std::string&)> onAnswer;
};

/// Draws alerts above everything else, one at a time, and keeps all input from the game until the last is answered.
/// It survives scene loads. Escape and Return answer an alert that has only one button.
class AlertView : public Script {
public:
    static void Show(Alert alert);
    /// Null when none is showing.
    static const Alert* GetCurrent();
    /// The middle of a button of the alert that is showing, in screen pixels.
    static std::optional<Vector2> FindButton(std::string_view text);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FitCamera();
    void Build();
    void BuildButtons(float top);
    GameObject& AddPart(const std::string& name, Vector3 position);
    SpriteRenderer& AddBox(const std::string& name, Rect area, Color color, int order);
    TextMesh& AddLabel(const std::string& name, const std::string& text, float em);
    /// -1 when there is none.
    int ButtonAt(Vector2 screenPoint) const;
    void Answer(int button);

    static inline Ref<AlertView> instance;

    /// The first is showing.
    std::deque<Alert> alerts;
    Ref<Camera> camera;
    Ref<GameObject> panel;
    List<Ref<SpriteRenderer>> buttons;
    /// The button on which the finger that is down landed, or -1.
    int pressedButton = -1;
};
