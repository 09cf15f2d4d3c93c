#pragma once

#include "platform/math/animation_curve.h"
#include "platform/math/gradient.h"
#include "platform/scripting.h"

class AudioClip;
class AudioSource;
class LineMesh;
class Material;
class RadialFillMesh;
class Renderer;

/// How one mood of a BeamCatchable looks on its 4 x 4 sprite sheet.
struct CatchMood {
    enum class Id { None = 0, Calling = 1, Hopeful = 2, GivenUp = 3, Dropped = 4 };

    void Describe(Schema& schema);

    Id moodId = Id::None;
    /// From 1 at the top; 0 hides the sheet.
    int sheetRowNumber = 0;
    float frameRate = 5;
};

struct BeamColourKey {
    void Describe(Schema& schema);

    /// 0 to 1 along the catch.
    float time = 0;
    Color colour = Color::white;
};

/// Someone to rescue: a ship that stays near for long enough beams them aboard. A speech bubble, the sheet, shows
/// their mood. The level does not end while one is inside its activation window.
class BeamCatchable : public Script {
public:
    static inline Event<BeamCatchable&> OnCollected;
    /// The window is taken to be open at first, so one that starts in view never raises this.
    static inline Event<BeamCatchable&> OnActivated;
    static inline Event<BeamCatchable&> OnDeactivated;
    /// Destroyed, whether caught or not.
    static inline Event<BeamCatchable&> OnRemoved;
    static inline Event<BeamCatchable&> OnExtraReward;

    void Describe(Schema& schema) override;

    /// Where the body is.
    Vector3 GetPosition() const;

    int scorePoints = 0;
    /// Keeps the catch out of the level's count of bonus objects.
    bool notCounted = true;
    /// Pays coins and stars as well.
    bool extraReward = false;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceWindow();
    void UpdateWindow();
    void Step(Vector3 shipPosition);
    void FillBeam(Vector3 shipPosition);
    void OnBeamStarted();
    void BreakBeam();
    void StopBeam();
    void PullIn(Vector3 shipPosition);
    void OnCaught();
    void SetRenderersEnabled(bool on);
    Color GetBeamColour(float progress) const;

    void StartLook();
    void RequestMood(CatchMood::Id mood, bool applyNow = false);
    void ApplyMood(CatchMood::Id mood);
    void UpdateMood();
    void UpdateSheet();
    void Turn(Vector3 fromShip);
    void PlayIdleAnimation();

    Ref<GameObject> collectEffect;
    Ref<Transform> turnPivot;
    Ref<Transform> body;
    Ref<GameObject> sheetObject;
    Vector2 appearDelayRange{4, 6};
    Vector2 warnTimeRange{4, 5};
    Gradient warnGradient;
    float warnRate = 1;
    /// For the first appearance, and after the warning.
    AnimationCurve growCurveA;
    float growRateA = 1;
    /// For a change of mood.
    AnimationCurve growCurveB;
    float growRateB = 1;
    List<CatchMood> moods;
    Vector2 leaveTimeRange{8, 10};
    Ref<GameObject> hideOnCatch;
    Ref<GameObject> extraObject;
    Ref<RadialFillMesh> beamMesh;
    Ref<LineMesh> line;
    float catchRadius = 3;
    float catchTime = 2;
    Shared<AudioClip> breakSound;
    Shared<AudioClip> startSound;
    List<BeamColourKey> beamColours;
    List<Shared<Material>> materials;
    Ref<Renderer> materialTarget;
    Vector2 turnSpeedRange{160, 180};
    Vector2 turnSmoothRange{0.4f, 0.6f};
    List<std::string> idleAnimations;
    Vector3 lineOffset{0, 0, 0.1f};

    Ref<AudioSource> loopSource;
    Ref<Renderer> beamRenderer;
    Ref<Renderer> extraRenderer;
    Ref<Renderer> lineRenderer;
    Ref<Renderer> sheetRenderer;

    bool windowActive = true;
    int activationStep = 0;
    int activationBelow = 0;
    bool inRange = false;
    bool caught = false;
    float catchRemaining = 0;
    float flickerTime = 0;
    float pullDistance = 0;
    float pullVelocity = 0;

    CatchMood::Id appliedMood = CatchMood::Id::None;
    CatchMood::Id requestedMood = CatchMood::Id::None;
    float moodDelay = 0;
    /// The sheet's age; it starts to grow in at -1.
    float lifeTime = 0;
    float warnTime = 0;
    float leaveTime = 0;
    bool growsWithCurveB = false;
    Vector3 sheetScale;
    int sheetRow = 0;
    float sheetFrame = 0;
    float sheetFrameRate = 0;
    float turnSpeed = 0;
    float turnSmooth = 0;
    float turnVelocity = 0;
};
