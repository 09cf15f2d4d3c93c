/*
 * Sets up the level's camera rig, fits it to the shape of the screen and switches its cameras on
 * and off. At wake the lens is settled first, then the camera is moved for the screen, and only
 * then are the view planes taken from it. A change of resolution repeats the last two steps and
 * applies just the difference. Camera height, fog distances and heightShift move together, so a
 * change to one must reach the others.
 */
#include "world/game_camera.h"

#include "effects/animation/animation_cue_relay.h"
#include "effects/post/pixel_render_mode.h"
#include "foundation/display/screen_resolution.h"
#include "foundation/display/screen_resolution_manager.h"
#include "foundation/game_state.h"
#include "foundation/names.h"
#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/application.h"
#include "ui/menu_camera.h"

VELTRANE_COMPONENT(GameCamera);

namespace {

constexpr float designAspect = 0.75f;
/// How far the camera backs away on a screen twice as narrow as the design.
constexpr float narrowScreenRise = 5;
constexpr float narrowScreenRetreat = 1.5f;

constexpr float altLayoutFarPlane = 40;
constexpr float altLayoutFieldOfView = 35;
constexpr float altLayoutHeight = 14.4604f;

}  // namespace

void GameCamera::Describe(Schema& schema) {
    schema.Field("baseSpeed", baseSpeed);
    schema.Field("scriptedStartSpeed", scriptedStartSpeed);
    schema.Field("scriptedStartDuration", scriptedStartDuration);
    schema.Field("levelStartSpeed", levelStartSpeed);
    schema.Field("levelStartDuration", levelStartDuration);
    schema.Field("stopSpeed", stopSpeed);
    schema.Field("stopDuration", stopDuration);
    schema.Field("speedCurve", speedCurve).Required();
    schema.Field("extraSpeedSmoothTime", extraSpeedSmoothTime);
    schema.Field("followDistanceMin", followDistanceMin);
    schema.Field("followDistanceMax", followDistanceMax);
    schema.Field("followSmoothFast", followSmoothFast);
    schema.Field("followSmoothSlow", followSmoothSlow);
    schema.Field("viewCentreOffset", viewCentreOffset);
    schema.Field("viewHalfExtents", viewHalfExtents);
    schema.Field("swayRange", swayRange);
    schema.Field("secondCamera", secondCamera).Required();
    schema.Field("pixelCamera", pixelCamera).Required();
    schema.Field("rigTransform", rigTransform);
    schema.Field("turnRate", turnRate);
    schema.Field("turnDeadZone", turnDeadZone);
    schema.Field("zoomFactor", zoomFactor);
    schema.Field("childPrefab", childPrefab);
    schema.Field("childOffset", childOffset);
    schema.Field("cameraOffset", cameraOffset);
    schema.Method("SetSpeedFromPair", &GameCamera::SetSpeedFromPair);
    schema.Method("TakeScreenshot", &GameCamera::TakeScreenshot);
}

void GameCamera::Awake() {
    Instance = this;
    // With a factor of 0, ScaleToPixels gives 0 for every z, and distanceStep has to match it.
    if (GameState::IsMode1()) distanceFactor = 0, distanceStep = 0;
    for (const char* name : ObjectNames::switchedWithCamera) foundObjects.push_back(GameObject::Find(name));
    if (!rigTransform) rigTransform = GetTransform();
    currentSpeed = targetSpeed = baseSpeed;
    inverseRotation = Quaternion::Inverse(GetRotation());
    setupZ = GetPosition().z;
    setupX = GetPosition().x;

    const std::string& scene = SceneManager::GetActiveSceneName();
    // The scene name is lowered before the search, so the marker must hold no capitals to be
    // found. SetUpCameras already reads this flag and authoredSwayRange, so both are set before
    // it.
    fitsViewBox = !Text::Contains(Text::ToLower(scene), SceneNames::arenaMarker);
    authoredSwayRange = swayRange;
    SetUpCameras(GetNarrowness());
    TakePlanes();

    // Elsewhere the rig wakes disabled, so Update does not move it yet.
    SetEnabled(GameState::GetLevel() == 0 || scene == SceneNames::showcase);
    Subscribe();
    // Comes after SetUpCameras, because the child's place depends on the final cameraOffset.
    CreateChild();
}

// Arena mode follows the level's goal, while fitsViewBox follows the scene's name. Without a
// LevelManager it is false.
void GameCamera::Start() { arenaMode = LevelManager::Instance && LevelManager::Instance->IsKillGoalLevel(); }

void GameCamera::SetUpCameras(float narrowness) {
    ProjectionCamera = mainCamera = Camera::GetMain();
    CameraTransform = mainCamera->GetTransform();
    // Read before the alternative layout moves the camera, so heightShift covers that move as well
    // as the one for the screen's shape.
    const float authoredHeight = GetCameraPositionStatic().y;
    if (GameState::IsAltLayout()) ApplyAltLayout();
    // The copies come after ApplyAltLayout, so the other two cameras get its field of view and far
    // plane too.
    for (const Ref<Camera>& camera : {secondCamera, pixelCamera}) {
        camera->fieldOfView = mainCamera->fieldOfView;
        camera->nearClipPlane = mainCamera->nearClipPlane;
        camera->farClipPlane = mainCamera->farClipPlane;
    }
    baseFieldOfView = targetFieldOfView = mainCamera->fieldOfView;
    screenSize = Vector2(ScreenResolution::GetWidth(), ScreenResolution::GetHeight());

    // The scene's x stays, and y and z come from the shape.
    const Vector3 authoredOffset(cameraOffset.x, 0, 0);
    SetCameraPositionStatic(GetCameraPositionStatic() + authoredOffset);
    // Leaves x as already applied and y and z at 0, so ApplyNarrowness takes the right amount off
    // and does not add x twice.
    cameraOffset = authoredOffset;
    ApplyNarrowness(narrowness);
    heightShift = GetCameraPositionStatic().y - authoredHeight;
    RenderSettings::fogStartDistance += heightShift;
    RenderSettings::fogEndDistance += heightShift;

    // For a camera that is only pitched, by p degrees, the angles add up to 90 - p plus half the
    // field of view, and TiltFactor is the sine of that. With p = 90 and a field of view of 35 it
    // is sin 17.5, about 0.30.
    const Quaternion tilt = Quaternion::Euler({90, 0, 0}) * Quaternion::Inverse(CameraTransform->GetRotation()) *
                            Quaternion::Euler({baseFieldOfView / 2, 0, 0});
    TiltFactor = (tilt * Vector3::up).z;
}

// A 9:16 screen gives 0.75 / 0.5625, about 1.33. A screen wider than 3:4 gives less than 1, which
// lowers the camera.
float GameCamera::GetNarrowness() { return designAspect / (Screen::GetSize().x / Screen::GetSize().y); }

// Takes off the previous offset before adding the new one, so repeated calls do not pile up. At
// 1.33 the camera rises by about 1.67 and retreats by 0.5. The sway is scaled from the authored
// value by the cube, about 2.37.
void GameCamera::ApplyNarrowness(float narrowness) {
    const Vector3 before = cameraOffset;
    cameraOffset.y = (narrowness - 1) * narrowScreenRise;
    cameraOffset.z = (narrowness - 1) * -narrowScreenRetreat;
    SetCameraPositionStatic(GetCameraPositionStatic() + cameraOffset - before);
    if (fitsViewBox) swayRange = authoredSwayRange * narrowness * narrowness * narrowness;
    appliedNarrowness = narrowness;
}

void GameCamera::TakePlanes() {
    viewPlanes.clear();
    scrollPlanes.clear();
    SelectPlanes();
    // The side planes are tested as if the rig had never slid.
    for (Plane& plane : viewPlanes) plane.distance += plane.normal.x * (GetPosition().x - setupX);
    if (fitsViewBox) FitViewBoxToPlanes();
    UpdateViewBox();
}

void GameCamera::FitToScreen() {
    const float narrowness = GetNarrowness();
    // Only the shape counts: going from 900 x 1200 to 1200 x 1600 leaves everything as it is. The
    // static CameraTransform is null until a rig has been set up.
    if (narrowness == appliedNarrowness || !CameraTransform) return;
    const float heightBefore = GetCameraPositionStatic().y;
    ApplyNarrowness(narrowness);
    // Fog and heightShift already hold the earlier shifts, so only the change in height is added.
    const float rise = GetCameraPositionStatic().y - heightBefore;
    heightShift += rise;
    RenderSettings::fogStartDistance += rise;
    RenderSettings::fogEndDistance += rise;
    // The planes are kept where the rig stood at wake, and it has scrolled since.
    setupZ = GetPosition().z;
    TakePlanes();
}

void GameCamera::ApplyAltLayout() {
    mainCamera->farClipPlane = altLayoutFarPlane;
    mainCamera->fieldOfView = altLayoutFieldOfView;
    Vector3 position = CameraTransform->GetLocalPosition();
    position.y = altLayoutHeight;
    CameraTransform->SetLocalPosition(position);
}

void GameCamera::Subscribe() {
    LevelManager::OnLevelStarted.Add(this, &GameCamera::OnLevelStarted);
    LevelManager::OnLevelCompleted.Add(this, &GameCamera::OnLevelStopped);
    LevelManager::OnResultsSaved.Add(this, &GameCamera::OnLevelStopped);
    LevelManager::OnPlayStopped.Add(this, &GameCamera::OnLevelOver);
    AnimationCueRelay::OnCue2.Add(this, &GameCamera::OnCue2);
    ScreenResolutionManager::OnResolutionChanged.Add(this, &GameCamera::OnResolutionChanged);
    PixelRenderMode::OnModeChanged.Add(this, &GameCamera::OnPixelModeChanged);
}

void GameCamera::CreateChild() {
    if (!childPrefab) return;
    Transform& child = Instantiate(childPrefab)->GetTransform();
    child.SetParent(GetTransform());
    // The child retreats with the camera, by 0.5 on a 9:16 screen. Its world rotation is set after
    // parenting, so the rig's own rotation does not tilt it.
    child.SetLocalPosition(childOffset + Vector3::forward * cameraOffset.z);
    child.SetRotation(Quaternion::identity);
}

// Listeners hear of the switch before any camera changes. Objects that were not found at wake are
// skipped.
void GameCamera::SetCameraEnabled(bool on, bool withObjects, bool otherCameraActive) {
    OnCameraEvent.Raise(on);
    for (const Ref<Camera>& camera : {mainCamera, secondCamera, pixelCamera}) camera->SetEnabled(on);
    if (withObjects) {
        for (const Ref<GameObject>& object : foundObjects) {
            if (object) object->SetActive(on);
        }
        GetGameObject().SetActive(on);
    }

    if (!MenuCamera::Exists() || !MenuCamera::GetInstance().HasCamera()) return;
    Camera& menuCamera = *MenuCamera::GetInstance().camera;
    // With no other camera drawing, the menu camera must clear the picture to black itself.
    // Otherwise it clears depth alone and draws over what is already there.
    const bool drawsAlone = !on && !otherCameraActive;
    menuCamera.clearFlags = drawsAlone ? CameraClearFlags::SolidColor : CameraClearFlags::Depth;
    if (drawsAlone) menuCamera.backgroundColor = Color::black;
}

void GameCamera::TakeScreenshot() {
    // The count is padded to three digits and starts at 0, so the first file is screenshot000.png.
    Application::CaptureScreenshot("screenshot" + Text::ZeroPadded(screenshotCount++, 3) + ".png", 2);
}

void GameCamera::OnLevelOver() {
    SetCameraEnabled(false, true, false);
    turnRate = 0;
}

void GameCamera::OnResolutionChanged(int width, int height) {
    // Updated even when the shape is unchanged and FitToScreen returns early.
    screenSize = Vector2(width, height);
    FitToScreen();
}

// Swaps only the camera used for projection; CameraTransform stays on the main one.
void GameCamera::OnPixelModeChanged(bool on) { ProjectionCamera = on ? pixelCamera : mainCamera; }
