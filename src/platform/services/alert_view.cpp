/*
 * Shows alerts one at a time, oldest first, through a camera of their own while input is captured.
 * Show queues an alert and creates the view when there is none; Update turns keys and the first
 * touch into an answer or a page turn. Build runs whenever the front alert or the page changes,
 * and the last answer destroys the view.
 */
#include "platform/services/alert_view.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/services/alert_view_layout.h"

VELTRANE_COMPONENT(AlertView);

using namespace AlertLayout;

void AlertView::Show(Alert alert) {
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    if (!instance) instance = GameObject::Create("Alert").AddComponent<AlertView>();
    instance->alerts.push_back(std::move(alert));
    if (instance->alerts.size() == 1) instance->Build();
}

// The queue of a live view is not empty: Show adds an alert at once, and Answer destroys the view
// with the last one.
const Alert* AlertView::GetCurrent() { return instance ? &instance->alerts.front() : nullptr; }

std::optional<Vector2> AlertView::FindButton(std::string_view text) {
    if (!instance) return std::nullopt;
    Ref<SpriteRenderer> box;
    if (const int index = GetCurrent()->buttons.IndexOf(std::string(text)); index >= 0) box = instance->buttons[index];
    if (!instance->pageButtons.empty() && text == previousPageText) box = instance->pageButtons[0];
    if (!instance->pageButtons.empty() && text == nextPageText) box = instance->pageButtons[1];
    if (!box) return std::nullopt;
    return instance->camera->WorldToScreenPoint(box->GetTransform().GetPosition()).XY();
}

void AlertView::Awake() {
    DontDestroyOnLoad(GetGameObject());
    GetTransform().SetPosition(cameraPosition);
    camera = GetGameObject().AddComponent<Camera>();
    camera->orthographic = true;
    camera->depth = cameraDepth;
    camera->farClipPlane = 2 * panelDistance;
    camera->clearFlags = CameraClearFlags::Depth;
    // BoxAt casts its ray with the same mask, so colliders on other layers are not hit.
    camera->cullingMask = LayerMask::Of(alertLayer);
    FitCamera();
    InputFeed::SetCaptured(true);
}

void AlertView::OnDestroy() { InputFeed::SetCaptured(false); }

void AlertView::Update() {
    FitCamera();
    const bool isDismissed =
        InputFeed::GetCapturedKeyDown(KeyCode::Escape) || InputFeed::GetCapturedKeyDown(KeyCode::Return);
    // Keys answer only when there is no choice to make. Answer may destroy this object, so the
    // update ends here.
    if (isDismissed && buttons.Count() == 1) return Answer(0);

    const List<Touch>& touches = InputFeed::GetCapturedTouches();
    if (touches.empty()) return;
    const Touch touch = touches.front();
    const Ref<SpriteRenderer> touched = BoxAt(touch.position);
    if (touch.phase == TouchPhase::Began) pressedBox = touched;
    if (!pressedBox) return;
    const bool isOnPressed = touched == pressedBox;
    if (isOnPressed && touch.phase == TouchPhase::Ended) return Release(pressedBox);
    // A finger that slides off lets the button up, and sliding back presses it again.
    Press(pressedBox, isOnPressed && !touch.HasEnded());
    if (touch.HasEnded()) pressedBox = {};
}

void AlertView::FitCamera() {
    // As wide as the design at every shape, as the game's own screens are.
    camera->orthographicSize = std::max(designSize.y, designSize.x / camera->GetAspect()) / 2;
}

int AlertView::CountPages() const {
    const int rows = alerts.front().rows.Count();
    // Rounds up: 7 rows at 3 per page make (7 + 2) / 3 = 3 pages. An alert without rows still has
    // one.
    return std::max(1, (rows + GetRowsPerPage() - 1) / GetRowsPerPage());
}

int AlertView::GetRowsPerPage() const {
    const List<AlertRow>& rows = alerts.front().rows;
    // A single row with a detail sets rowsPerPage for the whole alert.
    return std::ranges::all_of(rows, &std::string::empty, &AlertRow::detail) ? linesPerPage : rowsPerPage;
}

Ref<SpriteRenderer> AlertView::BoxAt(Vector2 screenPoint) const {
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), camera->farClipPlane, camera->cullingMask);
    if (!hit) return {};
    const Ref<SpriteRenderer> box = hit->collider->GetComponent<SpriteRenderer>();
    return buttons.Contains(box) || pageButtons.Contains(box) ? box : Ref<SpriteRenderer>();
}

void AlertView::Press(const Ref<SpriteRenderer>& box, bool isDown) {
    const int index = buttons.IndexOf(box);
    const Color normal = pageButtons.Contains(box) || index > 0 ? look.otherButton : look.mainButton;
    box->color = isDown ? look.pressedButtonTint : normal;
    if (look.button && look.pressedButton) box->SetSprite(isDown ? look.pressedButton : look.button);
}

// The box is taken by value because Update passes pressedBox itself, which is cleared first.
void AlertView::Release(Ref<SpriteRenderer> box) {
    pressedBox = {};
    if (const int index = buttons.IndexOf(box); index >= 0) return Answer(index);
    TurnPage(pageButtons.IndexOf(box) == 0 ? -1 : 1);
}

/// Past the last page comes the first again.
void AlertView::TurnPage(int step) {
    // Adding the count keeps the sum from going negative: from page 0 of 3, a step of -1 gives 2.
    page = (page + step + CountPages()) % CountPages();
    Build();
}

void AlertView::Answer(int button) {
    const Alert answered = std::move(alerts.front());
    alerts.pop_front();
    pressedBox = {};
    page = 0;
    if (alerts.empty()) {
        DestroyImmediate(GetGameObject());
    } else {
        Build();
    }
    // Comes last and uses only the alert moved out above, since the view may be gone by now. A
    // Show from inside the callback then finds the queue already up to date.
    if (answered.onAnswer) answered.onAnswer(answered.buttons[button]);
}
