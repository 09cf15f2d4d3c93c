/*
 * Drives the speech bubble, the turning and the idle clips of a BeamCatchable. lifeTime is the
 * sheet's clock: below -1 the sheet waits, from -1 it grows in, and past warnTime it takes the
 * colours of the warning. A mood goes through RequestMood, waits out moodDelay in UpdateMood and
 * takes effect in ApplyMood, which can set the clock back to -1 so that the sheet grows in anew.
 * StartLook has to run first, since it draws the times and finds the renderer.
 */
#include "platform/animation/animation.h"
#include "platform/graphics/renderer.h"
#include "world/collectibles/beam_catchable.h"

namespace {

/// The sheet has this many rows and columns.
constexpr int sheetCells = 4;
constexpr float minMoodSeconds = 0.5f;
/// The sine of the angle off the ship within which the body does not turn.
constexpr float turnTolerance = 0.3f;

float Draw(Vector2 range) { return Random::Range(range.x, range.y); }

template <class T>
const T& DrawFrom(const List<T>& choices) {
    // choices must not be empty; both callers check that first.
    return choices[Random::Range(0, choices.Count())];
}

Vector3 Level(Vector3 direction) { return Vector3(direction.x, 0, direction.z).Normalized(); }

}  // namespace

void CatchMood::Describe(Schema& schema) {
    schema.Field("moodId", moodId);
    schema.Field("sheetRowNumber", sheetRowNumber);
    schema.Field("frameRate", frameRate);
}

void BeamCatchable::StartLook() {
    if (materialTarget && !materials.empty()) materialTarget->SetMaterial(DrawFrom(materials));
    // A drawn delay of 5 starts the clock at -6, so the sheet begins to grow in 5 seconds later.
    lifeTime = -1 - Draw(appearDelayRange);
    warnTime = Draw(warnTimeRange);
    leaveTime = Draw(leaveTimeRange);
    sheetRenderer = sheetObject->GetComponent<Renderer>();
    sheetRenderer->SetEnabled(false);
    // UpdateSheet scales this stored size each frame; scaling the current one would compound.
    sheetScale = sheetObject->GetTransform().GetLocalScale();
    RequestMood(CatchMood::Id::Calling, true);
    turnSpeed = Draw(turnSpeedRange);
    turnSmooth = Draw(turnSmoothRange);
}

void BeamCatchable::RequestMood(CatchMood::Id mood, bool applyNow) {
    requestedMood = mood;
    // A wait with 0.1 seconds or more to go is kept, so of several quick requests only the last is
    // applied.
    if (moodDelay < 0.1f) moodDelay = Random::Range(0.15f, 0.25f);
    if (applyNow) ApplyMood(mood);
}

void BeamCatchable::UpdateMood() {
    if (moodDelay <= 0) return;
    moodDelay -= Time::GetDeltaTime();
    if (moodDelay <= 0 && requestedMood != appliedMood) ApplyMood(requestedMood);
}

void BeamCatchable::ApplyMood(CatchMood::Id mood) {
    if (caught) return;
    int rowNumber = 0;
    for (const CatchMood& look : moods) {
        if (look.moodId != mood) continue;
        rowNumber = look.sheetRowNumber;
        // Rows are numbered from the top but texture offsets count from the bottom: number 1 gives
        // 3, and number 4 gives 0.
        sheetRow = sheetCells - 1 - Mathf::Clamp(rowNumber - 1, 0, sheetCells);
        sheetFrameRate = look.frameRate;
    }
    appliedMood = mood;
    moodDelay = minMoodSeconds;
    sheetObject->SetActive(rowNumber != 0);

    // A sheet that is still waiting keeps its clock, so the first delay holds, and one that is
    // growing in just swaps its row. A later one grows in again, by curve B, or by curve A if the
    // warning has run for more than a second.
    if (lifeTime <= -1) growsWithCurveB = false;
    if (lifeTime < 0) return;
    growsWithCurveB = lifeTime <= warnTime + 1;
    lifeTime = -1;
}

void BeamCatchable::UpdateSheet() {
    lifeTime += Time::GetDeltaTime();
    if (lifeTime > -1) {
        const float growth = Mathf::Clamp01((lifeTime + 1) * (growsWithCurveB ? growRateB : growRateA));
        sheetRenderer->SetEnabled(true);
        sheetObject->GetTransform().SetLocalScale(sheetScale *
                                                  (growsWithCurveB ? growCurveB : growCurveA).Evaluate(growth));
    }

    Material& material = *sheetRenderer->GetMaterial();
    material.SetColor(lifeTime > warnTime ? warnGradient.Evaluate(Mathf::Clamp01((lifeTime - warnTime) * warnRate))
                                          : Color::Lerp(material.GetColor(), Color::white, Time::GetTimeScale() * 20));
    sheetFrame = Mathf::Repeat(sheetFrame + Time::GetDeltaTime() * sheetFrameRate, sheetCells);
    // Frames run from right to left: a sheetFrame of 1.6 in row 3 gives the offset 0.5, 0.75.
    material.SetMainTextureOffset(Vector2(sheetCells - 1 - Mathf::FloorToInt(sheetFrame), sheetRow) / sheetCells);
}

void BeamCatchable::Turn(Vector3 fromShip) {
    Vector3 local = Level(turnPivot->InverseTransformDirection(Level(fromShip)));
    // When the pivot faces the wrong way the sine shrinks towards 0 again, so its sign alone is
    // used, for a turn at full speed.
    if (local.z < 0) local.x = Mathf::Sign(local.x);
    // Only the velocity that this builds up is wanted.
    if (std::abs(local.x) > turnTolerance) Mathf::SmoothDampAngle(0, turnSpeed * local.x, turnVelocity, turnSmooth);
    turnPivot->Rotate(Vector3::up, turnVelocity * Time::GetDeltaTime(), Space::World);
}

void BeamCatchable::PlayIdleAnimation() {
    if (idleAnimations.empty()) return;
    Animation& animation = *body->GetComponent<Animation>();
    if (!animation.IsPlaying()) animation.Play(DrawFrom(idleAnimations));
}
