#pragma once

#include <deque>
#include <functional>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/script.h"

class Camera;
class Font;
class Sprite;
class SpriteRenderer;
class TextMesh;
enum class TextAnchor;

/// A line of a list in an alert, such as a leaderboard's.
struct AlertRow {
    /// At the left, such as a rank.
    std::string lead;
    std::string heading;
    /// Below the heading in smaller type. May be empty.
    std::string detail;
    /// At the right, such as a score.
    std::string trail;
    /// Stands out, as the player's own score or an earned achievement does.
    bool isMarked = false;
};

struct Alert {
    std::string title;
    std::string message;
    /// An alert without buttons gets "OK".
    List<std::string> buttons;
    /// Gets the button's text. May be empty.
    std::function<void(const std::string&)> onAnswer;
    /// Shown below the message, a page at a time when there are many.
    List<AlertRow> rows;
};

/// How alerts are drawn. The default draws plain boxes in the built-in font; a game gives its own panels and fonts.
struct AlertLook {
    /// Null takes the built-in one.
    Shared<Font> titleFont, bodyFont;
    /// Drawn sliced to each size. Null draws a plain box.
    Shared<Sprite> panel, button, pressedButton, row;
    Color shade{0, 0, 0, 0.65f};
    Color panelTint{0.05f, 0.08f, 0.14f, 1};
    /// Around a plain panel only.
    Color frame{0.3f, 0.72f, 0.95f, 1};
    Color title = Color::white;
    Color message = Color::white;
    Color detail{0.6f, 0.66f, 0.8f, 1};
    /// Of the figures at the right of a row.
    Color trail = Color::white;
    /// The first button's, for the main action.
    Color mainButton{0.12f, 0.27f, 0.42f, 1};
    Color otherButton{0.12f, 0.27f, 0.42f, 1};
    Color pressedButtonTint{0.22f, 0.52f, 0.75f, 1};
    Color buttonText = Color::white;
    Color rowTint{1, 1, 1, 0.06f};
    Color markedRowTint{0.3f, 0.72f, 0.95f, 0.25f};
};

/// Draws alerts above everything else, one at a time, and keeps all input from the game until the last is answered.
/// It survives scene loads. Escape and Return answer an alert that has only one button.
class AlertView : public Script {
public:
    static constexpr const char* previousPageText = "‹";
    static constexpr const char* nextPageText = "›";

    static void Show(Alert alert);
    /// Null when none is showing.
    static const Alert* GetCurrent();
    /// The middle of a button of the alert that is showing, the page buttons among them, in screen pixels.
    static std::optional<Vector2> FindButton(std::string_view text);
    /// Asked as each alert is drawn, so that it follows the player's language. Empty restores the default.
    static void SetLookSource(std::function<AlertLook()> source) { lookSource = std::move(source); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FitCamera();
    /// Builds the page that is showing and places it.
    void Build();
    float MeasureTallestPage();
    /// Gives the height.
    float BuildPanel();
    float BuildRows(float top, float width);
    float BuildRow(const AlertRow& row, float top, float width);
    float BuildPager(float top);
    void BuildButtons(float top, float width);
    GameObject& AddPart(const std::string& name, Vector3 position);
    SpriteRenderer& AddBox(const std::string& name, Rect area, const Shared<Sprite>& sprite, Color color, int order);
    TextMesh& AddLabel(const std::string& name, const std::string& text, float em, bool isTitle, Color color);
    TextMesh& AddLabelAt(const std::string& name, const std::string& text, float em, TextAnchor anchor, Vector2 at);
    int CountPages() const;
    int GetRowsPerPage() const;
    /// Null when there is none.
    Ref<SpriteRenderer> BoxAt(Vector2 screenPoint) const;
    void Press(const Ref<SpriteRenderer>& box, bool isDown);
    void Release(Ref<SpriteRenderer> box);
    void TurnPage(int step);
    void Answer(int button);

    static inline Ref<AlertView> instance;
    static inline std::function<AlertLook()> lookSource;

    /// The first is showing.
    std::deque<Alert> alerts;
    AlertLook look;
    Ref<Camera> camera;
    Ref<GameObject> panel;
    List<Ref<SpriteRenderer>> buttons;
    /// Back, then on.
    List<Ref<SpriteRenderer>> pageButtons;
    int page = 0;
    /// Of the panel, from the middle of the view.
    float bottomEdge = 0;
    /// The box on which the finger that is down landed.
    Ref<SpriteRenderer> pressedBox;
};
