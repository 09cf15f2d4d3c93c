#pragma once

#include "levels/hud/power_up_button.h"
#include "ui/screen_base.h"

class Animation;
class AutoHideColorFade;
class ColorBlink;
class ColorFade;
class PlayerShipBase;
class QuadMesh;
class TouchArea;
enum class PressureMode;

/// One step of the bar that shows the main gun's power.
struct HealthSegment {
    void Describe(Schema& schema);

    Ref<Renderer> renderer;
    Color fullColour;
    Color emptyColour;
    Ref<ColorBlink> blink;
};

/// The display and the buttons of a running level. It slows the game down while no finger steers, and offers the
/// power-ups beside the ship meanwhile. It opens when play begins.
class HudController : public ScreenBase {
public:
    // Button A fires the beam, B the blast and C raises the shield. A press carries the pointer's id, or -1.
    static inline Event<int, Ref<PlayerShipBase>> OnPowerUpAStarted;
    static inline Event<Ref<PlayerShipBase>> OnPowerUpAEnded;
    static inline Event<int, Ref<PlayerShipBase>> OnPowerUpBTriggered;
    static inline Event<int, Ref<PlayerShipBase>> OnPowerUpCStarted;
    static inline Event<Ref<PlayerShipBase>> OnPowerUpCEnded;
    static inline Event<bool> OnSlowMotionChanged;
    /// The game is being paused.
    static inline Event<> OnPausePressed;
    /// The end button was pressed after a won or lost level.
    static inline Event<> OnLevelQuit;

    void Describe(Schema& schema) override;
    void FindButtonParts();

    // Slow motion.

    static bool CanBeginTimeSlowdown();
    /// Whether slow motion may begin. It never may while the level is ending.
    void SetInteractive(bool on);
    void BeginTimeSlowdown();
    /// A button that is kept stays on screen.
    void EndTimeSlowdown(bool keepA, bool keepC);

    // Power-ups.

    void StartPowerUpA(int pointer, Ref<PlayerShipBase> ship);
    void EndPowerUpA(int pointer, Ref<PlayerShipBase> ship);
    static void TriggerPowerUpB(int pointer, Ref<PlayerShipBase> ship) { OnPowerUpBTriggered.Raise(pointer, ship); }
    void StartPowerUpC(int pointer, Ref<PlayerShipBase> ship);
    void EndPowerUpC(int pointer, Ref<PlayerShipBase> ship);

    // Pausing and leaving.

    void PressPause();
    void QuitLevel();
    void PauseOrQuit();
    void ShowPauseButton(bool show) { pauseButton->SetVisible(show); }
    void EnableEndButton() { endButton->SetInteractable(true); }
    void DisableEndButton() { endButton->SetInteractable(false); }
    void ShowFullCoins();
    void ShowCoinBadge() { coinBadge->SetActive(true); }
    /// For good: the HUD listens to nothing afterwards.
    void CloseHud();
    void CloseScreen() { Close(); }
    void ActivateTouchArea(int pointer);

    // Indicators.

    void RefreshAll();
    void ShowStockA(int count) { Group().buttonA->ShowStock(count, stockAFull, stockAEmpty); }
    void ShowStockB(int count) { Group().buttonB->ShowStock(count, stockBFull, stockBEmpty); }
    void ShowStockC(int count) { Group().buttonC->ShowStock(count, stockCFull, stockCEmpty); }
    /// The main gun's power level.
    void ShowHealthSegments(int count);
    void ShowHealthPercent(float fraction);
    void ShowStars(int total);
    void SetChainBarFill(float fill);
    void RestartChainBar();
    void ChooseButtonGroup();
    void PlaceButtonGroup();

    void PlayClickSound() override { PauseOrQuit(); }
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    bool DispatchTouchBegan(int touchId, Camera& camera, Vector3 position) override;
    bool OnTouchEnded(int touchId, Camera& camera, Vector3 position) override;

private:
    static constexpr float slowTimeScale = 0.1f;

    static bool IsAxisSteered();
    PowerUpButtonGroup& Group() { return buttonGroups[activeGroup]; }

    void SubscribeToLevel();
    void OnControlStarted();
    /// Takes up the ship's control and firing when the HUD was switched off as they began.
    void CatchUpWithShip();
    void OnLevelEnding();
    void OnPauseClosed();
    void ShowEndButton();
    void ShowEndButtonEmpty();
    void OpenEndPanel(bool won);
    void OnEndButtonShown();
    void ShowCoinBonus();
    /// An event run's score goes to the event's boards once, whether the end button is tapped or the game is paused
    /// or closed at the end panel first.
    void PostEventScore();

    void SubscribeToPowerUps();
    void SetButtonAActive(bool active);
    void SetButtonCActive(bool active);
    void OfferPowerUps();
    void WithdrawPowerUps();
    void OnPointerUpA(int pointer);
    void OnPointerUpC(int pointer);
    void OnSpecialWeaponStopped();
    void OnSpecialWeaponTick();
    void OnPowerBUsed(int remaining);
    void OnAddonStarted(Ref<PlayerShipBase> ship, bool startedBySelf);
    void OnAddonStopped() { SetButtonCActive(false); }
    void OnAddonTick();
    void OnStock0Changed(int stock);
    void OnStock2Changed(int stock);
    void OnFiringEnabledChanged(bool enabled, bool keepC);
    void OnHardPressStarted();
    void OnHardPressEnded();
    void OnPressureModeChanged(PressureMode mode);
    void CheckShortcutKey();

    void UpdateSlowMotion();
    void PlayWhoosh(bool forwards);
    void OnSlowMotionShown();
    void OnSlowMotionHidden();
    void Lock(float seconds);
    Routine LockRoutine(float seconds);

    void SubscribeToIndicators();
    void ShowStocks();
    void OnHealthChanged(PlayerShipBase&, float fraction) { ShowHealthPercent(fraction); }
    void OnWeaponLevelUp(int kind);
    void BlinkHealthSegment(int index);
    void OnChainChanged(int from, int count, int to, int tier);
    void EaseChainBar();
    void OnTimerChanged(bool show, float fill, float seconds, Color colour);
    float GetSideMargin(const PowerUpButton& outerButton, int outerStock);

    Ref<TouchButton> endButton;
    Ref<TouchButton> pauseButton;
    Ref<TextMesh> coinText;
    Ref<GameObject> coinBadge;
    /// Say over the end button whether the level was won or lost, and what the stars above it are, before and after
    /// the badge doubles them. Each is shown alone, and any may be left out.
    Ref<GameObject> wonTitle;
    Ref<GameObject> lostTitle;
    Ref<GameObject> coinCaption;
    Ref<GameObject> coinBonusCaption;
    /// A sound of the sound bank.
    Ref<GameObject> quitSound;
    /// Hidden in the prologue.
    Ref<GameObject> levelOnlyObject;
    Ref<GameObject> otherModeObject;
    /// For the arena.
    Ref<GameObject> modeOneObject;
    Ref<TouchArea> touchArea;
    bool touchAreaEnabled = false;

    List<PowerUpButtonGroup> buttonGroups;
    /// UI units.
    float groupEdgeMargin = 5;
    /// Left, right, bottom and top, as fractions of the screen. Beyond the left or the top, group 1 is used.
    Vector4 layoutEdges{0.1f, 0.9f, 0.1f, 0.9f};
    Color buttonANormal, buttonAActive, buttonBColour, buttonCNormal, buttonCActive;
    Color backgroundNormal, backgroundActive;
    Shared<Material> stockAEmpty, stockAFull, stockBEmpty, stockBFull, stockCEmpty, stockCFull;

    /// Its progress drives the time scale and the listener's volume.
    Ref<ColorFade> slowMotionFade;
    float slowMotionVolume = 0.5f;
    /// How long slow motion is refused after a power-up.
    float lockSecondsAB = 5.5f;
    float lockSecondsC = 5.5f;

    List<HealthSegment> healthSegments;
    Ref<AutoHideColorFade> healthFade;
    Ref<TextMesh> starText;
    Ref<TextMesh> chainText;
    Ref<QuadMesh> chainBar;
    float chainBarSpeed = 10;
    /// Marks a new tier. The bar stands still meanwhile.
    Ref<Animation> chainBarAnimation;
    Ref<QuadMesh> timerBar;
    Ref<TextMesh> timerText;

    int activeGroup = 0;
    int holdTouchA = noTouch;
    int holdTouchC = noTouch;
    bool buttonHeld = false;
    bool hardPressSeen = false;
    bool firingEnabled = false;
    bool keepCWhenFiringOff = false;
    bool interactive = true;
    bool endButtonShown = false;
    enum class EventScore { NotDue, Due, Posted };
    EventScore eventScore = EventScore::NotDue;
    /// 0 while paused.
    float slowMotionTimeScale = slowTimeScale;
    float healthHideDelay = 0;
    float chainBarWidth = 1;
    float timerBarWidth = 1;
    float chainShown = 0;
    float chainTarget = 0;
    /// Within the tier, as of the last change.
    float chainProgress = 0;
    int chainTier = 0;
};
