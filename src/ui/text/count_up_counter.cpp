/*
 * Counts a displayed number from a start to a target, with an optional bar, a ticking sound and
 * objects to swap at the end. Setup or SetupWithMaximum must come before Play, as it fixes the
 * values and the duration. Play enables the component, Update shows the value for the time
 * elapsed, and Finish disables it again and raises OnFinished. Time is unscaled, so a count goes
 * on while the game's time is slowed or stopped.
 */
#include "ui/text/count_up_counter.h"

#include "platform/audio/audio_source.h"
#include "platform/text/text_mesh.h"

VELTRANE_COMPONENT(CountUpCounter);

namespace {

constexpr int fullPercent = 100;
constexpr float emptyBarOffset = -0.5f;
/// Keeps the edge of the fill out of sight at the start of a count towards a maximum.
constexpr float barMargin = 0.01f;

float Fraction(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole); }

std::string GroupThousands(std::string digits, char separator) {
    const int firstDigit = digits.starts_with('-') ? 1 : 0;
    // Runs from the back, so that an inserted separator does not move the places still to come.
    // 1234567 gets one at 4 and then at 1. The sign is kept out of the count, so -123 stays whole.
    for (auto at = std::ssize(digits) - 3; at > firstDigit; at -= 3) digits.insert(at, 1, separator);
    return digits;
}

}  // namespace

void CountUpCounter::Describe(Schema& schema) {
    schema.Field("text", text);
    schema.Field("numberFormat", numberFormat);
    schema.Field("durationReference", durationReference);
    schema.Field("durationRange", durationRange);
    schema.Field("durationCurve", durationCurve);
    schema.Field("startDelay", startDelay);
    schema.Field("countCurve", countCurve);
    schema.Field("pitchCurve", pitchCurve);
    schema.Field("tickSound", tickSound);
    schema.Field("pitchRange", pitchRange);
    schema.Field("displayMode", displayMode);
    schema.Field("countingObject", countingObject);
    schema.Field("doneObject", doneObject);
    schema.Field("bar", bar);
}

void CountUpCounter::Awake() {
    SetEnabled(false);
    if (doneObject) doneObject->SetActive(false);
}

void CountUpCounter::Setup(int start, int target) {
    startValue = start;
    targetValue = target;
    const float size = Mathf::Clamp01(Fraction(target, durationReference));
    // The length depends on the target alone, not on its distance from the start. With a reference
    // of 1000, a target of 500 reads the curve at 0.5, and targets from 1000 up read it at 1.
    duration = Mathf::Lerp(durationRange.x, durationRange.y, durationCurve.Evaluate(size));
    ShowValue(start, 0);
}

void CountUpCounter::SetupWithMaximum(int start, int target, int maximum) {
    // Set before Setup, which already shows the start value and may print the maximum with it.
    maximumValue = maximum;
    Setup(start, target);
}

void CountUpCounter::Play() {
    // With nothing to count, OnFinished is raised inside this call, so listeners must be added
    // before Play.
    if (startValue == targetValue) return Finish();
    elapsed = 0;
    delayLeft = startDelay;
    SetEnabled(true);
    if (!tickSound) return;
    UpdatePitch(0);
    tickSound->SetLoop(true);
    tickSound->Play();
}

void CountUpCounter::SpeedUp(float factor) {
    // The time elapsed is kept, so the count jumps ahead. At 1 of 4 seconds, a factor of 2 leaves
    // 1 of 2, halfway instead of a quarter. The factor must not be 0.
    duration /= factor;
    startDelay = 0;
}

void CountUpCounter::Update() {
    if (delayLeft > 0) {
        delayLeft -= Time::GetUnscaledDeltaTime();
        return;
    }
    elapsed += Time::GetUnscaledDeltaTime();
    const bool isOver = elapsed >= duration;
    // Testing isOver first also keeps a duration of 0 from being divided by. The count ends on its
    // target only if the curve ends at 1.
    const float progress = countCurve.Evaluate(isOver ? 1 : elapsed / duration);
    // In double precision, or a score of eight digits would end beside its target.
    const double counted = std::nearbyint(static_cast<double>(progress) * (targetValue - startValue));
    ShowValue(startValue + static_cast<int>(counted), progress);
    // Measured against durationRange.y and not this count's own duration, so a shorter count stops
    // partway along the pitch curve.
    if (tickSound) UpdatePitch(elapsed / durationRange.y);
    // Last, because a handler may set up the next count.
    if (isOver) Finish();
}

void CountUpCounter::UpdatePitch(float progress) {
    tickSound->SetPitch(Mathf::Lerp(pitchRange.x, pitchRange.y, pitchCurve.Evaluate(progress)));
}

void CountUpCounter::Finish() {
    // Disabled before OnFinished is raised, so that a handler can call Play again without being
    // switched off afterwards.
    SetEnabled(false);
    if (tickSound) {
        tickSound->SetLoop(false);
        tickSound->Stop();
    }
    if (countingObject && doneObject && IsComplete()) {
        countingObject->SetActive(false);
        doneObject->SetActive(true);
    }
    OnFinished.Raise();
}

// A percentage is complete only at a target of 100, so a count that ends at 80 keeps
// countingObject showing.
bool CountUpCounter::IsComplete() const {
    switch (displayMode) {
        case CounterMode::Number: return true;
        case CounterMode::Percent:
        case CounterMode::PercentLeft: return targetValue == fullPercent;
        case CounterMode::OutOfMaximum: return targetValue == maximumValue;
    }
    return false;
}

void CountUpCounter::ShowValue(int value, float progress) {
    if (text) text->SetText(GetText(value));
    if (bar) ShowBar(value, progress);
}

std::string CountUpCounter::GetText(int value) const {
    const std::string number = FormatNumber(displayMode == CounterMode::PercentLeft ? fullPercent - value : value);
    switch (displayMode) {
        case CounterMode::Percent:
        case CounterMode::PercentLeft: return number + "%";
        case CounterMode::OutOfMaximum: return Text::Format("{}/{}", number, maximumValue);
        default: return numberFormat == scoreFormat ? GroupThousands(number, ' ') : number;
    }
}

std::string CountUpCounter::FormatNumber(int value) const {
    // The zeros in the format set the least number of digits. With "0,000", 42 is padded to 0042
    // and grouped to 0,042.
    const std::string digits = Text::ZeroPadded(value, static_cast<int>(std::ranges::count(numberFormat, '0')));
    return Text::Contains(numberFormat, ",") ? GroupThousands(digits, ',') : digits;
}

void CountUpCounter::ShowBar(int value, float progress) {
    float fill = Mathf::Clamp01(Fraction(value, targetValue));
    if (displayMode == CounterMode::OutOfMaximum) {
        // Follows progress instead of the value, so the bar starts empty whatever the start. The
        // fill is -0.01 at progress 0. At progress 1, a target of half the maximum gives 0.51 -
        // 0.01 = 0.5, and a full one is clamped to 1 and gives 0.99.
        fill = Mathf::Clamp01((Fraction(targetValue, maximumValue) + barMargin) * progress) - barMargin;
    } else if (displayMode == CounterMode::Percent || displayMode == CounterMode::PercentLeft) {
        fill = Mathf::Clamp01(Fraction(value, fullPercent));
        bar->SetEnabled(value > 0);
    }
    // The offset runs from -0.5 for an empty bar to 0.5 for a full one.
    bar->GetMaterial()->SetMainTextureOffset({emptyBarOffset + fill, 0});
}
