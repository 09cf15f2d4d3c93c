#pragma once

#include "platform/scripting.h"

/// The countdown of a timed level.
class HudTimer : public Script {
public:
    /// What to display: whether the text is lit (it blinks during the warning), the fraction and the seconds that are
    /// left, and the colour.
    static inline Event<bool, float, float, Color> OnTimerEvent0;
    /// The warning has begun.
    static inline Event<> OnTimerEvent1;
    /// The threshold is reached; carries the seconds over which the music fades.
    static inline Event<int> OnTimerEvent2;

    /// As "0d 1h 2m 5s 500ms".
    static std::string FormatDuration(float seconds);

    void Describe(Schema& schema) override;

    void StartTimer();
    void StopTimer() { isRunning = false; }
    void SetRunning(bool running) { isRunning = running; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void CheckLimits();
    void Report(bool pulse) const;

    float totalTime = 60;
    // These two are times left.
    float warningTime = 10;
    float thresholdTime = 5;
    int thresholdValue = 5;
    Ref<GameObject> warningObject;
    Ref<GameObject> endObject;
    Color normalColor = Color::white;
    Color warningColor = Color::red;
    /// Seconds between two reports.
    float updateStep = 0.5f;

    float timeLeft = 0;
    /// The time left at the last report, to the nearest half second.
    float lastUpdateTime = 0;
    bool isRunning = false;
    bool hasWarned = false;
    bool hasPassedThreshold = false;
    Color currentColor;
};
