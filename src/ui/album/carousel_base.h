#pragma once

#include "platform/scripting.h"

class Camera;
class CarouselCard;
class Collider;
class PanGestureRecognizer;
class ParticleSystem;
class PinchGestureRecognizer;
class Renderer;
class TimedTouchRecognizer;
class Tween;

/// An album of item cards in a grid. A tap or a pinch zooms onto a card, and the others then line up in a row through
/// it. The kinds differ in the row's direction, their limits and their close button.
class CarouselBase : public Script {
public:
    enum class Mode { Grid = 0, Zoomed = 2 };

    void Describe(Schema& schema) override;

    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }
    int GetFocusIndex() const { return focusIndex; }
    const List<Ref<CarouselCard>>& GetCards() const { return cards; }
    /// The index of the card nearest to the point in x and y, or -1 when none is within the limit.
    int FindNearestCard(Vector3 point, float limit) const;
    /// Fades to black and leaves for the map.
    void Close();

protected:
    static constexpr float tapReach = 1.5f;

    struct Style {
        Vector3 rowDirection;
        /// How far from a card a pinch may begin.
        float pinchReach;
        /// A released pinch zooms in from the first amount up, and stays zoomed above the second.
        float zoomInAmount;
        float stayZoomedAmount;
    };

    explicit CarouselBase(Style style) : style(style) {}

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual float GetRowSpacing() const = 0;
    virtual Vector3 GetGridOffset() const = 0;
    virtual Ref<GameObject> GetCardPrefab(int /*index*/) const { return cardPrefab; }
    virtual void UpdateCardZoom() = 0;
    virtual void OnClosePressed() = 0;
    virtual void OnCloseReleased() {}
    virtual void PlayFlipSound() const = 0;
    virtual void SetFocusIndex(int index) { focusIndex = index; }
    virtual void EnterRow();
    virtual void LeaveRow();
    virtual void OnCoverFaded();

    void ShowClosePressed(bool pressed) const;
    /// Back to the grid or, from there, out of the album.
    void StepBack();

    Ref<Camera> albumCamera;
    float cellWidth = 1;
    float overviewZoom = 10;
    float zoomedSize = 2.5f;
    /// From the camera to the card that it is zoomed on.
    Vector3 cameraOffset;

    List<Ref<CarouselCard>> cards;
    /// 0 in the grid, 1 on a card.
    float zoomAmount = 0;
    bool closeArmed = true;

private:
    void CreateCards();
    void AddRecognizers();
    void FadeCover(float alpha, void (CarouselBase::*onFaded)());
    void HideCover();
    void WatchCloseButton();
    void WatchBackKey();

    Vector3 GetCellOffset(int index) const;
    Vector3 GetCellPosition(int index) const;
    Vector3 GetCameraPlaceOn(int index) const;
    Vector3 ToWorld(Vector2 screenPoint) const;
    bool FocusNear(Vector3 point, float limit);
    void SetZoom(float amount);
    void ZoomIn();
    void ZoomOut();

    void OnTap();
    void OnPinchChanged();
    void BeginPinch();
    void OnPinchEnded();
    void OnPanMoved();
    void OnPanEnded();

    const Style style;
    int columns = 8;
    int rows = 3;
    float cellHeight = 1;
    Ref<GameObject> cardPrefab;
    /// Made once and kept hidden.
    Ref<GameObject> overlayPrefab;
    Ref<GameObject> startHidden;
    Ref<Camera> buttonCamera;
    Ref<Collider> closeButton;
    Ref<GameObject> pressedLook, normalLook;
    Ref<ParticleSystem> pressBurst;
    Ref<Renderer> cover;
    /// Left running, it would outlive the cover when the scene closes during a fade.
    Shared<Tween> coverFade;

    Shared<PinchGestureRecognizer> pinchRecognizer;
    /// Registered only while zoomed.
    Shared<PanGestureRecognizer> panRecognizer;
    Shared<TimedTouchRecognizer> tapRecognizer;
    bool panActive = false;
    bool pinchStarted = false;
    bool panStarted = false;

    Mode mode = Mode::Grid;
    /// -1 for none.
    int focusIndex = 0;
    // Camera positions: over the grid, on the focused card, and where it is easing to.
    Vector3 overviewPosition, focusTarget, cameraTarget;
    float zoomTarget = 0;
    /// Where the first card of the row lies.
    Vector3 rowStart;
};
