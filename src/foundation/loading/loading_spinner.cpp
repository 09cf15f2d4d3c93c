/*
 * Scales a mark by a running progress value while an angle turns it. Show sets the progress and
 * the sign of its speed, and Update steps both until a hide runs out and switches the object off.
 */
#include "foundation/loading/loading_spinner.h"

VELTRANE_COMPONENT(LoadingSpinner);

void LoadingSpinner::Describe(Schema& schema) {
    schema.Field("startAngle", startAngle);
    schema.Field("spinSpeed", spinSpeed);
    schema.Field("growCurve", growCurve);
    schema.Field("showSpeed", showSpeed);
    schema.Field("hideSpeed", hideSpeed);
    schema.Field("visual", visual).Required();
}

void LoadingSpinner::Awake() {
    DontDestroyOnLoad(GetGameObject());
    angle = startAngle;
    speed = showSpeed;
    baseScale = visual->GetLocalScale();
    SetActive(false);
}

void LoadingSpinner::Show(bool show) {
    progress = show ? 0 : 1;
    speed = show ? showSpeed : -hideSpeed;
    isHiding = !show;
    if (!show) return;
    // Sets the starting scale before the object appears, so the size left by the last hide is not
    // seen.
    Step();
    SetActive(true);
}

void LoadingSpinner::Update() {
    Step();
    if (isHiding && progress < 0) SetActive(false);
}

void LoadingSpinner::Step() {
    // Growing follows the curve and shrinking is linear: with a hideSpeed of 2, progress falls
    // from 1 to 0 in half a second.
    visual->SetLocalScale(baseScale * (speed > 0 ? growCurve.Evaluate(progress) : Mathf::Clamp01(progress)));
    progress += speed * Time::GetDeltaTime();
    angle += spinSpeed * Time::GetDeltaTime();
    visual->SetEulerAngles({0, 0, angle});
}
