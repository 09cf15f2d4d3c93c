/*
 * Counts a level's time down from totalTime and publishes it through static events. LevelManager's
 * events start and stop it, Update lowers timeLeft each frame, and once updateStep has passed
 * CheckLimits handles the warning, the threshold and the end before Report sends the new state.
 */
#include "levels/hud/hud_timer.h"

#include <chrono>

#include "levels/level_manager.h"
#include "platform/audio/audio_source.h"

VELTRANE_COMPONENT(HudTimer);

std::string HudTimer::FormatDuration(float seconds) {
    using namespace std::chrono_literals;
    const int whole = Mathf::FloorToInt(seconds);
    // Adding the parts as one duration carries the rounding: 5.9996 gives 5 s and 1000 ms, which
    // prints as 6s 0ms.
    const auto time = whole * 1s + Mathf::RoundToInt((seconds - static_cast<float>(whole)) * 1000) * 1ms;
    return Text::Format("{}d {}h {}m {}s {}ms", time / 24h, time % 24h / 1h, time % 1h / 1min, time % 1min / 1s,
                        time % 1s / 1ms);
}

void HudTimer::Describe(Schema& schema) {
    schema.Field("totalTime", totalTime);
    schema.Field("warningTime", warningTime);
    schema.Field("thresholdTime", thresholdTime);
    schema.Field("thresholdValue", thresholdValue);
    schema.Field("warningObject", warningObject);
    schema.Field("endObject", endObject);
    schema.Field("normalColor", normalColor);
    schema.Field("warningColor", warningColor);
    schema.Field("updateStep", updateStep);
}

void HudTimer::OnEnable() {
    LevelManager::OnLevelStarted.AddWhileEnabled(this, &HudTimer::StartTimer);
    for (Event<>* end : {&LevelManager::OnLevelCompleted, &LevelManager::OnResultsSaved, &LevelManager::OnPlayStopped,
                         &LevelManager::OnLevelEnding}) {
        end->AddWhileEnabled(this, &HudTimer::StopTimer);
    }
    currentColor = normalColor;
}

void HudTimer::StartTimer() {
    lastUpdateTime = timeLeft = totalTime;
    Report(true);
    isRunning = true;
}

void HudTimer::Update() {
    if (!isRunning) return;
    const int wholeSecondsBefore = Mathf::FloorToInt(timeLeft);
    timeLeft -= Time::GetDeltaTime();
    if (lastUpdateTime - timeLeft < updateStep) return;
    // Rounding to the half second keeps late frames from adding up: a report at 59.49 stores 59.5,
    // so the next is due at 59.0, not 58.99.
    lastUpdateTime = static_cast<float>(Mathf::RoundToInt(timeLeft * 2)) / 2;

    // In the warning, a frame that crosses a whole second is lit, and the report between is dark
    // and ticks. From 9.01 to 8.99 the floor drops from 9 to 8, so it is lit; at 8.49 it stays 8.
    const bool isOffBeat = hasWarned && Mathf::FloorToInt(timeLeft) >= wholeSecondsBefore;
    if (const Ref<AudioSource> tickSound = GetComponent<AudioSource>(); tickSound && isOffBeat) tickSound->Play();
    CheckLimits();
    Report(!isOffBeat);
}

void HudTimer::CheckLimits() {
    if (timeLeft <= 0) {
        // Clamped before Report runs, so the last report shows zero and not a negative time.
        lastUpdateTime = timeLeft = 0;
        isRunning = false;
        if (endObject) endObject->SetActive(true);
    }
    if (!hasWarned && timeLeft <= warningTime) {
        hasWarned = true;
        currentColor = warningColor;
        if (warningObject) {
            OnTimerEvent1.Raise();
            warningObject->SetActive(true);
        }
    }
    if (!hasPassedThreshold && timeLeft <= thresholdTime) {
        hasPassedThreshold = true;
        OnTimerEvent2.Raise(thresholdValue);
    }
}

void HudTimer::Report(bool pulse) const {
    // A totalTime of zero reports an empty fraction instead of dividing by zero.
    OnTimerEvent0.Raise(pulse, totalTime > 0 ? Mathf::Clamp01(timeLeft / totalTime) : 0, timeLeft, currentColor);
}
