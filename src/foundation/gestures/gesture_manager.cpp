/*
 * Collects the touches of a frame into lasting records, one for each finger, and offers them to
 * the recognizers from the highest z-index down. A recognizer may take touches out of the frame's
 * list, and the round ends early once that list is empty. Handlers may add or remove recognizers
 * during the round. Every call for the instance also measures the scales between design units,
 * pixels and world units again.
 */
#include "foundation/gestures/gesture_manager.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"

VELTRANE_COMPONENT(GestureManager);

GestureManager& GestureManager::GetInstance() {
    if (instance) return *instance;
    instance = FindObjectOfType<GestureManager>();
    if (!instance) {
        instance = GameObject::Create("GestureManager").AddComponent<GestureManager>();
        DontDestroyOnLoad(instance->GetGameObject());
    }
    // Done on every call, so a caller that gets its scale through here sees the present screen and
    // camera.
    instance->MeasureScales();
    return *instance;
}

void GestureManager::MeasureScales() {
    Ref<Camera> camera = Camera::GetMain();
    if (const List<Ref<Camera>> cameras = Camera::GetAllCameras(); !camera && !cameras.empty()) camera = cameras[0];
    const Vector2 screen = Screen::GetSize();
    // Stays at one when there is no camera or it is not orthographic.
    worldUnitsPerPixel = Vector2::one;
    if (camera && camera->orthographic) {
        const float viewHeight = 2 * camera->orthographicSize;
        // With an orthographic size of 5 on a screen 720 high, a pixel is 10 / 720, about 0.014
        // units.
        worldUnitsPerPixel = {camera->GetAspect() * viewHeight / screen.x, viewHeight / screen.y};
    }
    pixelScale = Vector2::one;
    // A 1280 by 720 screen with a 320 by 180 design gives 4 on both axes.
    if (scaleToDesignResolution) pixelScale = {screen.x / designResolution.x, screen.y / designResolution.y};
    averageScale = (pixelScale.x + pixelScale.y) / 2;
}

void GestureManager::AddRecognizer(Shared<GestureRecognizerBase> recognizer) {
    auto& recognizers = GetInstance().recognizers;
    recognizers.push_back(recognizer);
    // At 0 it simply stays at the end, behind the higher ones.
    if (recognizer->zIndex == 0) return;
    std::ranges::stable_sort(recognizers, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    // Turns the ascending order into a descending one, and equals change places too: A(1), B(0),
    // C(0) and a new D(1) become D, A, C, B.
    std::ranges::reverse(recognizers);
}

void GestureManager::RemoveRecognizer(const Shared<GestureRecognizerBase>& recognizer) {
    if (!instance) return;
    if (!instance->recognizers.Contains(recognizer)) {
        return Debug::LogError("Cannot remove a recognizer that was not added: {}", recognizer->ToString());
    }
    recognizer->Reset();
    instance->recognizers.Remove(recognizer);
}

void GestureManager::RemoveAllRecognizers() { GetInstance().recognizers.clear(); }

void GestureManager::ProcessTouches() {
    if (instance) instance->Step();
}

void GestureManager::Describe(Schema& schema) {
    schema.Field("scaleToDesignResolution", scaleToDesignResolution);
    schema.Field("autoUpdate", autoUpdate);
    schema.Field("designResolution", designResolution);
    schema.Field("maxTouches", maxTouches);
}

void GestureManager::Awake() {
    for (int finger = 0; finger < maxTouches; ++finger) touchRecords.push_back(std::make_shared<GestureTouch>(finger));
}

void GestureManager::OnApplicationQuit() {
    // From here on RemoveRecognizer and ProcessTouches do nothing, so objects that are torn down
    // later can still call them.
    instance = nullptr;
    Destroy(GetGameObject());
}

void GestureManager::Update() {
    if (autoUpdate) Step();
}

void GestureManager::Step() {
    frameTouches.clear();
    Input::GetTouchCount() > 0 ? CollectTouches() : EndAllTouches();
    for (int i = 0; i < recognizers.Count() && !frameTouches.empty();) {
        // A copy, since its handlers may remove it.
        const Shared<GestureRecognizerBase> recognizer = recognizers[i];
        recognizer->ProcessTouches(frameTouches);
        // Handlers may have changed the list. If the recognizer has moved, the walk goes on behind
        // its new place; if it is gone, the same index already holds the next one.
        if (recognizers.HasIndex(i) && recognizers[i] == recognizer)
            ++i;
        else if (const int index = recognizers.IndexOf(recognizer); index >= 0)
            i = index + 1;
    }
}

void GestureManager::CollectTouches() {
    for (int i = 0; i < std::min(Input::GetTouchCount(), maxTouches); ++i) {
        const Touch& touch = Input::GetTouch(i);
        // With two records, fingers 0 and 1 count and finger 2 is ignored.
        if (!touchRecords.HasIndex(touch.fingerId)) continue;
        touchRecords[touch.fingerId]->UpdateFrom(touch);
        // The same record serves a finger every time, which is how recognizers know a touch they
        // track.
        frameTouches.push_back(touchRecords[touch.fingerId]);
    }
}

void GestureManager::EndAllTouches() {
    for (const auto& record : touchRecords) {
        if (record->phase == TouchPhase::Ended) continue;
        Debug::LogWarning("A touch vanished without ending: {}", record->ToString());
        // Marked as ended, so the next frame passes it over and recognizers hear of the end once.
        record->phase = TouchPhase::Ended;
        frameTouches.push_back(record);
    }
}
