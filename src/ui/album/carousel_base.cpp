/*
 * Builds the album's cards, eases its camera and handles its close button, back key and black
 * cover. Start opens the cover, creates the cards and registers the gestures, whose handlers only
 * set targets for zoom and camera; Update moves the camera towards them in each frame. Leaving
 * runs from StepBack through a delayed Close and a fade to OnCoverFaded, which requests the next
 * scene. closeArmed is shared by these steps: once it is cleared, further presses start nothing
 * and the cover stays on.
 */
#include "ui/album/carousel_base.h"

#include "foundation/display/quality_manager.h"
#include "foundation/gestures/gesture_manager.h"
#include "foundation/gestures/pan_gesture_recognizer.h"
#include "foundation/gestures/pinch_gesture_recognizer.h"
#include "foundation/gestures/press_recognizers.h"
#include "foundation/input_layer.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/services/application.h"
#include "progression/items/item_store.h"
#include "tween/tween_config.h"
#include "tween/tween_updater.h"
#include "ui/album/carousel_card.h"
#include "ui/screen_curtain.h"

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float closeDelay = 0.2f;
constexpr float longestTapSeconds = 0.9f;
/// Of the remaining way, in each frame.
constexpr float cameraEase = 0.25f;
constexpr float buttonRayLength = 1000;

}  // namespace

// Fields that are not Required may be unset, and the code tests them before use.
void CarouselBase::Describe(Schema& schema) {
    schema.Field("columns", columns);
    schema.Field("rows", rows);
    schema.Field("cellWidth", cellWidth);
    schema.Field("cellHeight", cellHeight);
    schema.Field("overviewZoom", overviewZoom);
    schema.Field("cardPrefab", cardPrefab).Required();
    schema.Field("overlayPrefab", overlayPrefab);
    schema.Field("startHidden", startHidden);
    schema.Field("albumCamera", albumCamera).Required();
    schema.Field("buttonCamera", buttonCamera).Required();
    schema.Field("closeButton", closeButton).Required();
    schema.Field("pressedLook", pressedLook).Required();
    schema.Field("normalLook", normalLook).Required();
    schema.Field("pressBurst", pressBurst);
    schema.Field("cover", cover).Required();
}

void CarouselBase::Start() {
    Application::SetTargetFrameRate(QualityManager::GetTargetFrameRate());
    if (startHidden) startHidden->SetActive(false);
    if (overlayPrefab) Instantiate(overlayPrefab, Vector3::zero, Quaternion::identity)->SetActive(false);
    // The cover is black from this call on, before the curtain is taken away below.
    FadeCover(0, &CarouselBase::HideCover);
    // The map covered the screen to come here; the album's own cover takes over.
    if (ScreenCurtain::Exists()) ScreenCurtain::GetInstance().ShowImmediate(false);

    // Must be set before CreateCards, since the cell positions are worked out from
    // overviewPosition.
    overviewPosition = cameraTarget = albumCamera->GetTransform().GetPosition();
    zoomTarget = overviewZoom;
    CreateCards();
    AddRecognizers();
}

void CarouselBase::CreateCards() {
    // Cards run row by row from the top left. With 8 columns, index 9 is the second card of the
    // second row and gets number 10.
    for (int index = 0; index < columns * rows; ++index) {
        const int number = index + 1;
        const Ref<GameObject> object = Instantiate(GetCardPrefab(index), GetCellPosition(index), Quaternion::identity);
        object->SetName(Text::Format("AlbumCard{:02}", number));
        const Ref<CarouselCard> card = object->GetComponent<CarouselCard>();
        card->SetNumber(number);
        const Shared<ItemEntry> entry = ItemStore::GetInstance().GetEntryByNumber(number);
        // A card without an owned item gets no entry, so it shows only its number and refuses to
        // flip.
        if (entry && entry->GetCount() > 0) card->Setup(entry, number);
        cards.push_back(card);
    }
}

void CarouselBase::AddRecognizers() {
    pinchRecognizer = std::make_shared<PinchGestureRecognizer>();
    pinchRecognizer->OnChanged.Add(this, &CarouselBase::OnPinchChanged);
    pinchRecognizer->OnEnded.Add(this, &CarouselBase::OnPinchEnded);
    GestureManager::AddRecognizer(pinchRecognizer);

    // Made here but not registered; EnterRow and LeaveRow do that as the row comes and goes.
    panRecognizer = std::make_shared<PanGestureRecognizer>();
    panRecognizer->OnMoved.Add(this, &CarouselBase::OnPanMoved);
    panRecognizer->OnEnded.Add(this, &CarouselBase::OnPanEnded);

    tapRecognizer = std::make_shared<TimedTouchRecognizer>(longestTapSeconds);
    tapRecognizer->OnRecognized.Add(this, &CarouselBase::OnTap);
    GestureManager::AddRecognizer(tapRecognizer);
}

void CarouselBase::OnDestroy() {
    // Removal does not run the fade's completion callback, so nothing is called on this object as
    // it goes away.
    TweenUpdater::RemoveTween(std::exchange(coverFade, nullptr));
    // The tap recognizer is the last one made, so without it Start did not get as far as
    // registering any.
    if (!tapRecognizer) return;
    GestureManager::RemoveRecognizer(pinchRecognizer);
    GestureManager::RemoveRecognizer(tapRecognizer);
    if (panActive) GestureManager::RemoveRecognizer(panRecognizer);
}

void CarouselBase::Update() {
    Transform& view = albumCamera->GetTransform();
    // A quarter of the remaining way goes in each frame: a distance of 8 becomes 6, then 4.5. The
    // speed therefore follows the frame rate.
    view.SetPosition(Vector3::Lerp(view.GetPosition(), cameraTarget, cameraEase));
    albumCamera->orthographicSize = Mathf::Lerp(albumCamera->orthographicSize, zoomTarget, cameraEase);
    UpdateCardZoom();
    WatchCloseButton();
    WatchBackKey();
}

void CarouselBase::WatchCloseButton() {
    const auto isHit = [this] {
        return closeButton->Raycast(buttonCamera->ScreenPointToRay(Input::GetMousePosition()), buttonRayLength)
            .has_value();
    };
    // The ray is cast last, so only frames with a press pay for it.
    if (Input::GetMouseButtonDown(0) && closeArmed && isHit()) {
        ShowClosePressed(true);
        OnClosePressed();
    }
    if (!Input::GetMouseButtonUp(0)) return;
    if (isHit()) OnCloseReleased();
    // Runs on every release, so the button's look also recovers when the pointer has slid off it.
    ShowClosePressed(false);
}

void CarouselBase::WatchBackKey() {
    // The back key is a tap on the close button: a card goes back to the grid, and the grid leaves the album.
    if (!closeArmed || !InputLayer::GetKeyDown(KeyCode::Escape)) return;
    // Calls the two hooks directly, without the pressed look and its burst.
    OnClosePressed();
    OnCloseReleased();
}

void CarouselBase::ShowClosePressed(bool pressed) const {
    normalLook->SetActive(!pressed);
    pressedLook->SetActive(pressed);
    if (pressed && pressBurst) pressBurst->Emit(1);
}

void CarouselBase::StepBack() {
    if (mode == Mode::Zoomed) return ZoomOut();
    // The exchange lets only the first call schedule Close. From the row, StepBack returns earlier
    // and the button stays armed.
    if (std::exchange(closeArmed, false)) Invoke(&CarouselBase::Close, closeDelay);
}

void CarouselBase::Close() {
    // Touches are off during the fade, so no card can be opened while the album closes.
    InputLayer::SetTouchEnabled(false);
    FadeCover(1, &CarouselBase::OnCoverFaded);
}

void CarouselBase::FadeCover(float alpha, void (CarouselBase::*onFaded)()) {
    cover->GetGameObject().SetActive(true);
    // Starts from the opposite end, so alpha should be 0 or 1. The colour is set before the tween,
    // which reads its start value at its first update.
    cover->GetMaterial()->SetColor(Color::black.WithAlpha(1 - alpha));
    // Otherwise an opening fade still under way would work against the closing one on the same
    // material.
    TweenUpdater::RemoveTween(coverFade);
    coverFade = TweenUpdater::To(cover->GetTransform(), fadeSeconds,
                                 TweenConfig().MaterialColor(Color::black.WithAlpha(alpha)).OnComplete(this, onFaded));
}

// If the close button is used 0.4 seconds into the opening fade, that fade ends at 0.5 and Close
// begins at 0.6. The cover must stay on in between.
void CarouselBase::HideCover() { cover->GetGameObject().SetActive(!closeArmed); }

void CarouselBase::OnCoverFaded() {
    PrefsStore::SetInt(PrefKeys::showMap, 1);
    SceneLoader::GetInstance().RequestLoad(true);
}
