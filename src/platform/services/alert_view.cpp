#include "platform/services/alert_view.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/text/text_mesh.h"

VELTRANE_COMPONENT(AlertView);

namespace {

// The view has a layer and a place of its own, so that no other camera sees it.
constexpr int alertLayer = LayerMask::layerCount - 1;
constexpr Vector3 cameraPosition{0, 0, -20000};
constexpr float cameraDepth = 10000;
constexpr float panelDistance = 10;
constexpr float boxThickness = 0.5f;

// Sizes are in units of a screen that is at least this large.
constexpr Vector2 designSize{600, 800};
constexpr float panelWidth = 480;
constexpr float margin = 28;
constexpr float gap = 16;
constexpr float innerWidth = panelWidth - 2 * margin;
constexpr float frameWidth = 2;
constexpr float buttonHeight = 60;
constexpr float titleEm = 30;
constexpr float messageEm = 22;
constexpr float buttonEm = 24;
constexpr float maxMessageHeight = 480;

constexpr Color shadeColor{0, 0, 0, 0.65f};
constexpr Color frameColor{0.3f, 0.72f, 0.95f, 1};
constexpr Color panelColor{0.05f, 0.08f, 0.14f, 1};
constexpr Color buttonColor{0.12f, 0.27f, 0.42f, 1};
constexpr Color pressedColor{0.22f, 0.52f, 0.75f, 1};

enum SortingOrder { shadeOrder, frameOrder, panelOrder, buttonOrder, textOrder };

Vector3 SizeOf(const TextMesh& label) { return label.GetLocalBounds().GetSize(); }

/// Breaks lines at blanks, and between characters where a line has no blank.
void Wrap(TextMesh& label, float width) {
    std::u32string text = Text::ToCharacters(label.GetText());
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == U'\n') lineStart = at + 1;
        if (at <= lineStart) continue;
        label.SetText(Text::FromCharacters(text.substr(lineStart, at + 1 - lineStart)));
        if (SizeOf(label).x <= width) continue;

        if (const std::size_t blank = text.rfind(U' ', at); blank != std::u32string::npos && blank > lineStart) {
            text[blank] = U'\n';
            at = blank;
        } else {
            text.insert(at, 1, U'\n');
        }
        lineStart = at + 1;
    }
    label.SetText(Text::FromCharacters(text));
}

void ShrinkToFit(TextMesh& label, Vector2 room) {
    const Vector3 size = SizeOf(label);
    label.characterSize /= std::max({1.0f, size.x / room.x, size.y / room.y});
}

/// Two buttons stand side by side, any other number one below the other.
int ColumnsFor(int buttonCount) { return buttonCount == 2 ? 2 : 1; }

}  // namespace

void AlertView::Show(Alert alert) {
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    if (!instance) instance = GameObject::Create("Alert").AddComponent<AlertView>();
    instance->alerts.push_back(std::move(alert));
    if (instance->alerts.size() == 1) instance->Build();
}

const Alert* AlertView::GetCurrent() { return instance ? &instance->alerts.front() : nullptr; }

std::optional<Vector2> AlertView::FindButton(std::string_view text) {
    const int index = instance ? GetCurrent()->buttons.IndexOf(std::string(text)) : -1;
    if (index < 0) return std::nullopt;
    return instance->camera->WorldToScreenPoint(instance->buttons[index]->GetTransform().GetPosition()).XY();
}

void AlertView::Awake() {
    DontDestroyOnLoad(GetGameObject());
    GetTransform().SetPosition(cameraPosition);
    camera = GetGameObject().AddComponent<Camera>();
    camera->orthographic = true;
    camera->depth = cameraDepth;
    camera->farClipPlane = 2 * panelDistance;
    camera->clearFlags = CameraClearFlags::Depth;
    camera->cullingMask = LayerMask::Of(alertLayer);
    FitCamera();
    InputFeed::SetCaptured(true);
}

void AlertView::OnDestroy() { InputFeed::SetCaptured(false); }

void AlertView::Update() {
    FitCamera();
    const bool isDismissed =
        InputFeed::GetCapturedKeyDown(KeyCode::Escape) || InputFeed::GetCapturedKeyDown(KeyCode::Return);
    if (isDismissed && buttons.Count() == 1) return Answer(0);

    const List<Touch>& touches = InputFeed::GetCapturedTouches();
    if (touches.empty()) return;
    const Touch touch = touches.front();
    const int touchedButton = ButtonAt(touch.position);
    if (touch.phase == TouchPhase::Began) pressedButton = touchedButton;
    const bool isOnPressed = pressedButton >= 0 && touchedButton == pressedButton;
    if (isOnPressed && touch.phase == TouchPhase::Ended) return Answer(pressedButton);

    if (pressedButton >= 0) {
        buttons[pressedButton]->color = isOnPressed && !touch.HasEnded() ? pressedColor : buttonColor;
    }
    if (touch.HasEnded()) pressedButton = -1;
}

void AlertView::FitCamera() {
    camera->orthographicSize = std::max(designSize.y, designSize.x / camera->GetAspect()) / 2;
}

void AlertView::Build() {
    const Alert& alert = alerts.front();
    panel = GameObject::Create("Panel");
    panel->GetTransform().SetParent(GetTransform());
    panel->GetTransform().SetLocalPosition({0, 0, panelDistance});

    TextMesh& title = AddLabel("Title", alert.title, titleEm);
    TextMesh& message = AddLabel("Message", alert.message, messageEm);
    Wrap(title, innerWidth);
    Wrap(message, innerWidth);
    ShrinkToFit(message, {innerWidth, maxMessageHeight});

    const int rows = alert.buttons.Count() / ColumnsFor(alert.buttons.Count());
    const float height = 2 * margin + SizeOf(title).y + SizeOf(message).y + 2 * gap + rows * (gap + buttonHeight);
    float top = height / 2 - margin;
    for (TextMesh* label : {&title, &message}) {
        label->GetTransform().SetLocalPosition({0, top - SizeOf(*label).y / 2, 0});
        top -= SizeOf(*label).y + gap;
    }
    BuildButtons(top - gap);

    const auto centred = [](Vector2 size) { return Rect{-size.x / 2, -size.y / 2, size.x, size.y}; };
    AddBox("Shade", centred(designSize * 10), shadeColor, shadeOrder);
    AddBox("Frame", centred({panelWidth + 2 * frameWidth, height + 2 * frameWidth}), frameColor, frameOrder);
    AddBox("Back", centred({panelWidth, height}), panelColor, panelOrder);
}

void AlertView::BuildButtons(float top) {
    const List<std::string>& texts = alerts.front().buttons;
    const int columns = ColumnsFor(texts.Count());
    const float width = (innerWidth + gap) / columns - gap;
    for (int index = 0; index < texts.Count(); ++index) {
        const Rect area{-innerWidth / 2 + index % columns * (width + gap),
                        top - buttonHeight - index / columns * (buttonHeight + gap), width, buttonHeight};
        buttons.push_back(AddBox(Text::Format("Button{}", index + 1), area, buttonColor, buttonOrder));
        TextMesh& label = AddLabel("Label", texts[index], buttonEm);
        label.GetTransform().SetPosition(buttons.back()->GetTransform().GetPosition());
        ShrinkToFit(label, {width - gap, buttonHeight});
    }
}

GameObject& AlertView::AddPart(const std::string& name, Vector3 position) {
    GameObject& part = GameObject::Create(name);
    part.SetLayer(alertLayer);
    part.GetTransform().SetParent(panel->GetTransform());
    part.GetTransform().SetLocalPosition(position);
    return part;
}

SpriteRenderer& AlertView::AddBox(const std::string& name, Rect area, Color color, int order) {
    // What is drawn on top also lies nearer, so that a ray meets it first.
    GameObject& part = AddPart(name, {area.GetCenter().x, area.GetCenter().y, -static_cast<float>(order)});
    part.AddComponent<BoxCollider>().size = {area.width, area.height, boxThickness};
    auto& box = part.AddComponent<SpriteRenderer>();
    box.sprite = std::make_shared<Sprite>(Texture2D::GetWhite());
    box.size = {area.width, area.height};
    box.color = color;
    box.sortingOrder = order;
    return box;
}

TextMesh& AlertView::AddLabel(const std::string& name, const std::string& text, float em) {
    auto& label = AddPart(name, {}).AddComponent<TextMesh>();
    label.SetText(text);
    // At this font size an em is `characterSize` units.
    label.fontSize = 10;
    label.characterSize = em;
    label.richText = false;
    label.sortingOrder = textOrder;
    return label;
}

int AlertView::ButtonAt(Vector2 screenPoint) const {
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), camera->farClipPlane, camera->cullingMask);
    return hit ? buttons.IndexOf(hit->collider->GetComponent<SpriteRenderer>()) : -1;
}

void AlertView::Answer(int button) {
    const Alert answered = std::move(alerts.front());
    alerts.pop_front();
    DestroyImmediate(panel);
    buttons.clear();
    pressedButton = -1;
    if (alerts.empty()) {
        DestroyImmediate(GetGameObject());
    } else {
        Build();
    }
    if (answered.onAnswer) answered.onAnswer(answered.buttons[button]);
}
