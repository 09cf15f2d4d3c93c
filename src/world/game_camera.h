#pragma once

#include "platform/math/animation_curve.h"
#include "platform/math/geometry.h"
#include "platform/scripting.h"

class Camera;
class PlayerShipBase;

/// The camera rig of a level. It scrolls along +z, slides after the ship (or turns, in an arena), and answers what is
/// in view and where a point falls on the play plane, y = 0. The main camera is one of its children.
class GameCamera : public Script {
public:
    static constexpr int executionOrder = -50;

    static inline Ref<GameCamera> Instance;
    /// Leaves out the extra speed, and keeps its last value while the rig stands.
    static inline Vector3 ScrollVelocity;
    static inline Ref<Transform> CameraTransform;
    /// Turns a depth below the play plane into a shift along z.
    static inline float TiltFactor = 0;
    /// The main camera, or the pixel camera in the low-resolution mode.
    static inline Ref<Camera> ProjectionCamera;
    /// The gameplay cameras are about to be switched on or off.
    static inline Event<bool> OnCameraEvent;

    void Describe(Schema& schema) override;

    Vector3 GetPosition() const { return GetTransform().GetPosition(); }
    void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
    Vector3 GetLocalPosition() const { return GetTransform().GetLocalPosition(); }
    void SetLocalPosition(Vector3 position) { GetTransform().SetLocalPosition(position); }
    Quaternion GetRotation() const { return GetTransform().GetRotation(); }
    /// The point from which the ship measures touch offsets.
    Vector3 GetRigPosition() const { return rigTransform->GetPosition(); }
    /// Carries the ship.
    Ref<Transform> GetRigTransform() const { return rigTransform; }
    /// The inverse of the rig's rotation.
    Quaternion GetBaseRotation() const { return inverseRotation; }
    /// The rig's position, except that it goes on advancing after the level is completed.
    Vector3 GetTrackedPosition() const { return trackedPosition; }
    /// How far the camera was moved to make up for the shape of the screen.
    Vector3 GetCameraOffset() const { return cameraOffset; }
    /// The main camera.
    Ref<Camera> GetTargetObject() const { return mainCamera; }
    /// The projection camera.
    static Ref<Camera> GetStaticRef() { return ProjectionCamera; }
    static Vector3 GetCameraPositionStatic() { return CameraTransform->GetPosition(); }
    static void SetCameraPositionStatic(Vector3 position) { CameraTransform->SetPosition(position); }

    float GetScrollSpeed() const { return currentSpeed * speedMultiplier + extraSpeed; }
    float GetExtraSpeedTarget() const { return extraSpeedTarget; }
    void SetExtraSpeedTarget(float speed) { extraSpeedTarget = speed; }
    /// Eases to the speed; in 0.1 s or less it jumps.
    void SetSpeed(float target, float duration);
    /// The target and the duration.
    void SetSpeedFromPair(const List<float>& values) { SetSpeed(values[0], values[1]); }
    /// Keeps the target within 0 to 2, and the timing of the running transition.
    void AddTargetSpeed(float amount);

    /// Asks, for one frame, for a field of view `t` of the way to `wide`. The narrowest request wins.
    void LerpTracked(float wide, float t, float smoothTime);
    void SetFieldOfView(float degrees);
    /// `withObjects` also switches the rig and the scene's sea, light and weather.
    void SetCameraEnabled(bool on, bool withObjects, bool otherCameraActive);
    void TakeScreenshot();

    /// The scroll planes are the top and bottom of the view; without the flag its sides count too.
    bool IsInsideView(Vector3 point, float margin, bool useScrollPlanes) const;
    /// Between the top and bottom of the view, and within the width of the view box.
    bool IsInScrollRange(Vector3 point) const;
    bool IsInsideBounds(Vector3 point) const { return IsInsideBoundsWithMargin(point, 0, 0); }
    bool IsInsideBoundsWithMargin(Vector3 point, float margin, float farMargin) const;
    /// True when the point has fallen more than `margin` behind the *bottom* of the screen.
    bool IsBelowTopEdge(Vector3 point, float margin) const { return point.z < viewMin.z - margin; }

    /// A world z as a distance step; always 0 in an arena.
    int ScaleToPixels(float z) const { return Mathf::RoundToInt(distanceFactor * z); }
    /// The depth correction for a height below the play plane.
    static float ScaleNegativeScroll(float y);
    /// The depth correction for a height below -5.9.
    static float ScaleBelowEdge(float y);

    /// Where the line from the camera through the point meets the play plane.
    static Vector3 ProjectToPlayPlane(Vector3 point);
    /// Projects onto the play plane and keeps 2 % inside the screen.
    static Vector3 ClampToScreen(Vector3 point);
    /// Margins are fractions of the screen.
    static Vector3 ClampToScreenWithMargin(Vector3 point, float margin);
    /// Moves a point down the screen, where needed, so that it lies no higher than `topShare` below the top edge.
    static Vector3 KeepBelowTop(Vector3 point, float topShare);
    /// Moves a point up the screen, where needed, so that what reaches `clearance` world units behind it along the rig
    /// still lies above the floor of play.
    static Vector3 KeepAboveFloor(Vector3 point, float clearance);
    /// Moves a point across the screen, where needed, so that what reaches `halfWidth` world units to either side of it
    /// along the rig still lies between the left and right edges.
    static Vector3 KeepWithinSides(Vector3 point, float halfWidth);
    /// Pixels above the bottom of the screen that play leaves to the HUD's bar. 0 while no bar claims them.
    static inline float playAreaFloor = 0;
    /// Turns back a velocity that is about to leave by the left, right or bottom edge.
    Vector3 BounceOffScreenEdges(Vector3 position, Vector3 velocity, float margin) const;
    /// A random velocity on the play plane, of at most `speed`, that does not lead off the screen.
    static Vector3 DrawScatter(Vector3 position, float speed);
    /// Keeps something that must be read upright while the rig turns.
    static void AlignInArena(Transform& sign);

    void OnDrawGizmos() override;

    /// The rig's z in whole units, for cheap comparisons with ScaleToPixels.
    int distanceStep = -100;
    /// How far the camera was raised to make up for the shape of the screen.
    float heightShift = 0;
    /// The corners of the view box. It follows the rig in y and z only.
    Vector3 viewMin;
    Vector3 viewMax;
    Vector3 viewCentreOffset{0, 0, 2};
    Vector3 viewHalfExtents{7.5f, 2.5f, 6};
    /// The furthest that the rig slides to either side.
    float swayRange = 0;
    Ref<Camera> secondCamera;
    Ref<Camera> pixelCamera;

protected:
    void Awake() override;
    void Start() override;
    void Update() override { StepFrame(); }

private:
    /// 1 on a 3:4 screen and more on a narrower one.
    static float GetNarrowness();
    void SetUpCameras(float narrowness);
    /// Raises or lowers the camera from where it was for the shape before, and sizes the sway to the new one.
    void ApplyNarrowness(float narrowness);
    /// Takes the view's planes from the camera as it is now, moved to where the rig stood at wake.
    void TakePlanes();
    /// The picture has changed its shape: the camera keeps the width of play in view, as it does at wake.
    void FitToScreen();
    void ApplyAltLayout();
    void SelectPlanes();
    void FitViewBoxToPlanes();
    void Subscribe();
    void CreateChild();
    void UpdateViewBox();
    Vector3 GetViewCentre() const;
    bool IsInsidePlanes(const List<Plane>& planes, Vector3 point, float margin) const;

    void StepFrame();
    Vector3 GetLookPoint(const PlayerShipBase& ship) const;
    void UpdateLens(float shipHeightOnScreen);
    void StandStill(const PlayerShipBase& ship, float shipAcrossScreen);
    void Scroll();
    void Turn(float shipAcrossScreen);
    void Sway(float shipAcrossScreen);
    void UpdateSpeed();
    void BurstFrom(float speed, float duration);
    void SetLocalX(float x);

    void OnLevelStarted();
    /// The level was won or lost: the scroll eases to a stop.
    void OnLevelStopped();
    /// Play has been left for the menus.
    void OnLevelOver();
    void OnCue2();
    void OnResolutionChanged(int width, int height);
    void OnPixelModeChanged(bool on);

    float baseSpeed = 0;
    float scriptedStartSpeed = 4;
    float scriptedStartDuration = 3;
    float levelStartSpeed = 4;
    float levelStartDuration = 3;
    float stopSpeed = 0;
    float stopDuration = 1;
    AnimationCurve speedCurve;
    float extraSpeedSmoothTime = 0.25f;
    float followDistanceMin = 0.25f;
    float followDistanceMax = 1;
    float followSmoothFast = 0.15f;
    float followSmoothSlow = 0.4f;
    Ref<Transform> rigTransform;
    /// Degrees a second with the ship at the edge of an arena's screen.
    float turnRate = 20;
    float turnDeadZone = 0.25f;
    /// Scales an arena's field of view with the ship at the top of the screen.
    float zoomFactor = 0.7f;
    Ref<GameObject> childPrefab;
    Vector3 childOffset;
    Vector3 cameraOffset;

    Ref<Camera> mainCamera;
    List<Ref<GameObject>> foundObjects;
    /// Both sets stay where they were at wake; a tested point is moved back instead.
    List<Plane> viewPlanes;
    List<Plane> scrollPlanes;
    float setupZ = 0;
    /// The rig's x at wake, from which the side planes were taken.
    float setupX = 0;
    /// What the scene gave, before the shape of the screen scaled it.
    float authoredSwayRange = 0;
    float appliedNarrowness = 1;
    /// Outside arenas the view box spans the visible depth, and the sway grows on narrow screens.
    bool fitsViewBox = true;
    Vector2 screenSize;
    float distanceFactor = 1;
    bool arenaMode = false;

    float currentSpeed = 0;
    float speedMultiplier = 1;
    float targetSpeed = 0;
    float speedStart = 0;
    float speedDuration = 1;
    float speedElapsed = 1;
    float extraSpeed = 0;
    float extraSpeedTarget = 0;
    float extraSpeedVelocity = 0;
    float lateralVelocity = 0;
    Vector3 trackedPosition;
    Quaternion inverseRotation;

    float baseFieldOfView = 0;
    float targetFieldOfView = 0;
    float fieldOfViewSmoothTime = 0.5f;
    float lensVelocity = 0;
    int screenshotCount = 0;
};
