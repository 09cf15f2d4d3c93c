/*
 * Shows a stored model selection on a screen of its own, lets the player turn it, and reports when
 * it is done. OnSceneStarting loads the prefab, opens the screen and places the model hidden;
 * animation events then bring in the panels and the model, and StartEffects unlocks dragging.
 * CloseWithExit plays the exit, and OnModelHidden closes the screen, raises OnClosed and destroys
 * the model. The model, its transition and its spinner are set together in PlaceModel, which the
 * later steps rely on.
 */
#include "ui/preview/prefab_preview_screen.h"

#include "effects/animation/scale_pulse.h"
#include "effects/orientation/rotator.h"
#include "effects/post/screen_to_particles.h"
#include "foundation/display/screen_resolution.h"
#include "foundation/input_layer.h"
#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/flow/scene_start_screen.h"
#include "platform/animation/animation.h"
#include "platform/graphics/quality_settings.h"
#include "platform/text/text_mesh.h"
#include "screens/clean_screenshot.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/screen_curtain.h"

VELTRANE_COMPONENT(PrefabPreviewScreen);

namespace {

// A selection is level * levelStride + variant.
constexpr int levelStride = 16;
// Level 3 with variant 2 is stored as 3 * 16 + 2 = 50; 50 / 16 gives 3 back and 50 & 7 gives 2.
// The bit worth 8 belongs to neither part, so 58 reads the same.
constexpr int variantMask = 7;
/// Every stage has a boss of its own, at the stage's number less one; the prologue's flagship is the first stage's.
int GetModelIndex(int level) { return std::max(level - 1, 0); }

constexpr int bestQuality = 2;
// An index into panels, so this is the panel that ShowPanel5 shows.
constexpr int pulsingPanel = 4;
constexpr float exitProgress = 0.35f;

// In degrees, and degrees a second.
constexpr float turnPerScreenWidth = -170;
constexpr float fastestSpin = 1000;
constexpr float idleSpin = 20;
/// A grabbed model runs on by this many seconds of its last fling.
constexpr float spinLead = 1 / 3.0f;
constexpr float settleSeconds = 1;

}  // namespace

void ModelEntry::Describe(Schema& schema) { schema.Field("variants", variants).Required(); }

void PrefabPreviewScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("effect", effect);
    schema.Field("models", models).Required();
    schema.Field("modelTilt", modelTilt);
    schema.Field("modelHolder", modelHolder).Required();
    schema.Field("captureHiddenObjects", captureHiddenObjects);
    schema.Field("label", label).Required();
    schema.Field("panels", panels).Required();
    schema.Field("closingEffect", closingEffect);
    schema.Method("ShowPanel1", &PrefabPreviewScreen::ShowPanel1);
    schema.Method("ShowPanel2", &PrefabPreviewScreen::ShowPanel2);
    schema.Method("ShowPanel3", &PrefabPreviewScreen::ShowPanel3);
    schema.Method("ShowPanel4", &PrefabPreviewScreen::ShowPanel4);
    schema.Method("ShowPanel5", &PrefabPreviewScreen::ShowPanel5);
    schema.Method("ShowPanel6", &PrefabPreviewScreen::ShowPanel6);
    schema.Method("ShowModel", &PrefabPreviewScreen::ShowModel);
    schema.Method("StartEffects", &PrefabPreviewScreen::StartEffects);
    schema.Method("PulseHolder", &PrefabPreviewScreen::PulseHolder);
    schema.Method("OnSceneStarting", &PrefabPreviewScreen::OnSceneStarting);
}

void PrefabPreviewScreen::OnEnable() {
    ScreenBase::OnEnable();
    SceneStartScreen::OnStarting.AddWhileEnabled(this, &PrefabPreviewScreen::OnSceneStarting);
}

void PrefabPreviewScreen::OnSceneStarting(bool hasSelection) {
    if (!hasSelection) return;
    const int selection = PrefsStore::GetInt(PrefKeys::showcaseSelection);
    // Cleared before loading, so a selection that turns out to have no usable model is used up as
    // well.
    PrefsStore::SetInt(PrefKeys::showcaseSelection, 0);
    const Ref<GameObject> prefab = LoadModel(selection);
    // Listeners hear of the close even though the screen never opened, so a flow that waits for it
    // can go on.
    if (!prefab) return OnClosed.Raise(false);

    // Subscribed before the curtain starts to lift, so that its event cannot be missed. The
    // curtain covers the view at once and then fades away over the opening screen.
    ScreenCurtain::OnUncovered.AddUnique(this, &PrefabPreviewScreen::OnCurtainUncovered);
    ScreenCurtain::GetInstance().ShowImmediate(true);
    ScreenCurtain::GetInstance().Show(false);
    Open();
    PlaceModel(prefab);
    // The label takes the level, not the index into models: selection 50 shows models[2] with the
    // text of boss.name3.
    ShowLabel(selection / levelStride);
}

Ref<GameObject> PrefabPreviewScreen::LoadModel(int selection) const {
    const int level = selection / levelStride;
    Ref<GameObject> prefab;
    // The sign needs its own check: -1 / 16 rounds to 0, which would pass as a valid level.
    if (selection >= 0 && models.HasIndex(GetModelIndex(level))) {
        const List<std::string>& paths = models[GetModelIndex(level)].variants;
        // A variant beyond the list falls back to the first path: variant 2 of an entry with two
        // paths loads path 0.
        prefab =
            Resources::Load<GameObject>(paths[paths.HasIndex(selection & variantMask) ? selection & variantMask : 0]);
    }
    // PlaceModel uses both components without checking, so a prefab that lacks either is refused
    // here.
    if (prefab && prefab->GetComponent<ShowHideTransition>() &&
        prefab->GetComponentInChildren<Rotator>(Search::IncludeInactive))
        return prefab;
    Debug::LogError("There is no model to present for selection {}", selection);
    return nullptr;
}

void PrefabPreviewScreen::PlaceModel(Ref<GameObject> prefab) {
    model = Instantiate(prefab);
    model->GetTransform().SetParent(modelHolder->GetTransform(), Keep::LocalPose);
    model->Visit(Search::IncludeInactive, [this](GameObject& part) { part.SetLayer(GetGameObject().GetLayer()); });
    spinner = model->GetComponentInChildren<Rotator>(Search::IncludeInactive);
    // Multiplied from the left, the tilt turns the model about its parent's axes, on top of the
    // rotation the prefab already has.
    spinner->GetTransform().SetLocalRotation(Quaternion::Euler(modelTilt) * spinner->GetTransform().GetLocalRotation());
    modelTransition = model->GetComponent<ShowHideTransition>();
    // Stays hidden until the animation calls ShowModel.
    modelTransition->HideImmediate();
}

void PrefabPreviewScreen::ShowLabel(int modelIndex) {
    label->SetText(Localization::Get("boss.name" + std::to_string(modelIndex)));
}

void PrefabPreviewScreen::OnCurtainUncovered() {
    // Serves one opening; a later lift of the curtain for something else must not switch touches
    // on from here.
    ScreenCurtain::OnUncovered.RemoveAll(this);
    InputLayer::SetTouchEnabled(true);
}

void PrefabPreviewScreen::Open() {
    ScreenBase::Open();
    // A second opening before the screen is hidden keeps the first saved level; otherwise it would
    // save the raised one as the level to return to.
    if (!savedQuality) savedQuality = QualitySettings::GetQualityLevel();
    QualitySettings::SetQualityLevel(bestQuality);
    interactionEnabled = isLeaving = false;
    for (const Ref<ShowHideTransition>& panel : panels) panel->HideImmediate();
    GetComponent<Animation>()->Play();
}

void PrefabPreviewScreen::OnHidden() {
    ScreenBase::OnHidden();
    // Emptying the saved level makes a repeated hide harmless to the setting and lets the next
    // opening save afresh.
    if (const std::optional<int> level = std::exchange(savedQuality, {})) QualitySettings::SetQualityLevel(*level);
}

void PrefabPreviewScreen::ShowPanel(int index) { panels[index]->Show(true); }

void PrefabPreviewScreen::ShowModel(float progress) {
    modelTransition->SetProgress(progress);
    modelTransition->Show(true);
}

void PrefabPreviewScreen::StartEffects() {
    if (effect) effect->StartEffect();
    panels[pulsingPanel]->GetComponent<ScalePulse>()->Play();
    // Until this event TouchBegan leaves the model alone, so a drag cannot disturb its entrance.
    interactionEnabled = true;
}

void PrefabPreviewScreen::PulseHolder() { modelHolder->Play(); }

void PrefabPreviewScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == "Continue") CloseWithExit();
    if (control.GetName() == "Share") StartShare();
}

void PrefabPreviewScreen::StartShare() {
    StartCoroutine(ShareScreenshotWithout(this, Localization::Get("preview.share"), captureHiddenObjects));
}

void PrefabPreviewScreen::PlayClickSound() {
    // A back request thus starts the exit. Repeats only play the sound, since CloseWithExit
    // returns early.
    CloseWithExit();
    ScreenBase::PlayClickSound();
}

void PrefabPreviewScreen::CloseWithExit() {
    if (std::exchange(isLeaving, true)) return;
    interactionEnabled = false;
    // Forgetting the touch makes its later moves and its end pass the model by.
    dragTouch = noTouch;
    // Stopped first, so that no further animation event shows a panel that is being hidden below.
    GetComponent<Animation>()->Stop();
    for (int i = 1; i < panels.Count(); ++i) panels[i]->Show(false);
    if (closingEffect) closingEffect->SetStopped(true);
    // The back key can come before the model has made its entrance.
    if (!modelTransition->IsVisible()) return OnModelHidden();
    modelTransition->OnHidden.Add(this, &PrefabPreviewScreen::OnModelHidden);
    modelTransition->SetProgress(exitProgress);
    modelTransition->Show(false);
}

void PrefabPreviewScreen::OnModelHidden() {
    // Also reached directly when the model was never visible; then there is no subscription to
    // remove.
    modelTransition->OnHidden.RemoveAll(this);
    Close();
    OnClosed.Raise(false);
    Destroy(std::exchange(model, nullptr));
}

bool PrefabPreviewScreen::TouchBegan(int touchId, Camera& camera, Vector3 position) {
    // A second finger is ignored while one is dragging, but a repeated begin of the same touch
    // restarts the drag.
    if (interactionEnabled && (dragTouch == noTouch || dragTouch == touchId)) {
        dragTouch = touchId;
        dragStart = position;
        // A last fling of 300 degrees a second adds 100 degrees to the rotation that Drag eases
        // towards. The speed is reset, so a touch that ends without moving passes on no fling.
        startRotation = Quaternion::Euler(0, std::exchange(spinSpeed, 0) * spinLead, 0) *
                        spinner->GetTransform().GetLocalRotation();
        // The spinner would otherwise keep turning the transform that Drag sets.
        spinner->SetEnabled(false);
    }
    return ScreenBase::TouchBegan(touchId, camera, position);
}

bool PrefabPreviewScreen::TouchMoved(int touchId, Camera& camera, Vector3 position) {
    if (touchId == dragTouch) Drag(position);
    return ScreenBase::TouchMoved(touchId, camera, position);
}

void PrefabPreviewScreen::Drag(Vector3 position) {
    const float step = Time::GetDeltaTime();
    // The speed below is divided by the step, so a frame without elapsed time is skipped.
    if (step <= 0) return;
    Transform& turning = spinner->GetTransform();
    // Measured from where the drag began: half a screen width to the right gives -85 degrees at
    // any resolution.
    const float yaw =
        (position.x - dragStart.x) * turnPerScreenWidth / static_cast<float>(ScreenResolution::GetWidth());
    const float before = turning.GetLocalEulerAngles().y;
    // The step in seconds is the share of the way covered, so a move at 0.02 seconds closes 2
    // percent of the gap and the model trails the finger.
    turning.SetLocalRotation(
        Quaternion::LerpUnclamped(turning.GetLocalRotation(), Quaternion::Euler(0, yaw, 0) * startRotation, step));
    // DeltaAngle takes the short way round: from 350 to 10 degrees is 20, not -340. Over 0.05
    // seconds that makes 400 degrees a second, within the limit.
    spinSpeed =
        Mathf::Clamp(Mathf::DeltaAngle(before, turning.GetLocalEulerAngles().y) / step, -fastestSpin, fastestSpin);
}

bool PrefabPreviewScreen::TouchEnded(int touchId, Camera& camera, Vector3 position) {
    if (touchId == dragTouch) {
        dragTouch = noTouch;
        // The spinner takes over at the speed of the fling and settles to the idle turn, which
        // always runs in the same direction.
        spinner->BlendSpeed({0, spinSpeed, 0}, {0, idleSpin, 0}, settleSeconds);
        spinner->SetEnabled(true);
    }
    return ScreenBase::TouchEnded(touchId, camera, position);
}
