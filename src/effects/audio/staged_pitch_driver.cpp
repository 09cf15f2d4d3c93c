/*
 * Moves a pitch along a curve in stages. NextStage picks the stretch of the curve and enables the
 * component, Update walks curveTime to the end of that stretch, and the component then disables
 * itself, except after the last stage, when it stays on to follow the unit's health. Health events
 * only store followTime, which Update reads once the state is Following.
 */
#include "effects/audio/staged_pitch_driver.h"

#include "platform/audio/audio_source.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(StagedPitchDriver);

void StagedPitchDriver::Describe(Schema& schema) {
    schema.Field("unit", unit);
    schema.Field("audioSource", audioSource).Required();
    schema.Field("curve", curve);
    schema.Field("speed", speed);
    schema.Field("followFactor", followFactor);
    schema.Field("stageValues", stageValues);
    schema.Field("firstVectorTarget", firstVectorTarget);
    schema.Field("secondVectorTarget", secondVectorTarget);
    schema.Field("baseValue", baseValue);
    schema.Field("scaleValue", scaleValue);
    schema.Field("secondFactor", secondFactor);
    schema.Method("NextStage", &StagedPitchDriver::NextStage);
}

void StagedPitchDriver::Start() {
    if (unit) {
        unit->OnHealthChanged.Add(this, &StagedPitchDriver::OnUnitHealthChanged);
        unit->OnKilled.Add(this, &StagedPitchDriver::StopFollowing);
    }
    firstVector = FindFirstVector(firstVectorTarget);
    secondVector = FindFirstVector(secondVectorTarget);
    stageIndex = -1;
    // Stands for full health until the first health event arrives.
    if (!stageValues.empty()) followTime = stageValues.back();
    SetEnabled(false);
}

// Reads the component's reflected fields and returns the address of the first one inside that
// component. The pointer is only good while the component lives, which is why DriveVectors tests
// the script reference before writing through it.
Vector3* StagedPitchDriver::FindFirstVector(const Ref<Script>& script) {
    if (!script) return nullptr;
    const Schema schema = Schema::Of(*script);
    if (!schema.GetFields().empty() && schema.GetFields().front().type->info == typeid(Vector3))
        return static_cast<Vector3*>(schema.GetFields().front().value);
    Debug::LogError("{0}: the first field of a pitch driver's target must be a vector", script->GetPath());
    return nullptr;
}

void StagedPitchDriver::StopFollowing() {
    if (!unit) return;
    unit->OnHealthChanged.RemoveAll(this);
    unit->OnKilled.RemoveAll(this);
}

void StagedPitchDriver::NextStage() {
    // With stages ending at 0.3 and 0.6, the first call runs from 0 to 0.3 and the second from 0.3
    // to 0.6. A call that comes in mid-stage jumps to the end of the interrupted stage.
    const int previous = stageIndex++;
    if (stageIndex >= stageValues.Count()) return;
    curveTime = previous >= 0 ? stageValues[previous] : 0;
    targetTime = stageValues[stageIndex];
    state = State::Moving;
    SetEnabled(true);
    Debug::Log("{0}: pitch stage {1}", GetPath(), stageIndex);
}

// Maps full health to the last stage's end and zero health to 1 on the curve. With a last stage of
// 0.6, half health gives 1 - 0.4 * 0.5 = 0.8.
void StagedPitchDriver::OnUnitHealthChanged(float health, float maxHealth) {
    if (stageValues.empty()) return;
    // Kept apart from the stage's own end, so that a hit in an earlier stage does not carry it past that end.
    followTime = 1 - (1 - stageValues.back()) * health / maxHealth;
}

void StagedPitchDriver::Update() {
    if (state == State::Following) {
        // Goes a fixed share of the remaining way each frame, so the approach is faster at higher
        // frame rates. From pitch 1 towards 1.5 with a factor of 0.1, the next frame has 1.05.
        audioSource->SetPitch(Mathf::Lerp(audioSource->GetPitch(), curve.Evaluate(followTime), followFactor));
    } else if (state == State::Moving) {
        curveTime += Time::GetDeltaTime() * speed;
        audioSource->SetPitch(curve.Evaluate(curveTime));
        if (curveTime >= targetTime) {
            if (stageIndex == stageValues.Count() - 1) {
                state = State::Following;
            } else {
                // Takes back the overshoot of the last step, so that DriveVectors below leaves the
                // vectors at the exact stage end.
                curveTime = targetTime;
                state = State::Idle;
                SetEnabled(false);
            }
        }
    }
    DriveVectors();
}

void StagedPitchDriver::DriveVectors() const {
    if (!firstVectorTarget || !firstVector) return;
    *firstVector = Vector3::up * (baseValue + scaleValue * curve.Evaluate(curveTime));
    // Built from the vector just written, so the first target is needed for the second to move. If
    // the first is 40 up, a factor of -0.5 gives 20 down.
    if (secondVectorTarget && secondVector && secondFactor != 0) *secondVector = *firstVector * secondFactor;
}
