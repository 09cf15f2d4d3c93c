#pragma once

#include "tween/ease_functions.h"
#include "tween/tween_base.h"

class TweenConfig;

/// Animates properties of one target. It runs once TweenUpdater or a collection has it; hold it as a Shared.
class Tween : public TweenBase {
public:
    /// Throws std::invalid_argument without a live target. `onComplete` replaces the configuration's.
    /// A duration of 0 completes in the first step in which any time passes.
    Tween(TweenTarget target, float duration, const TweenConfig& config, TweenCallback onComplete = {});
    ~Tween() override { ClearProperties(); }

    bool Update(float deltaTime) override;
    void Seek(float time, bool skipDelay = true) override;
    void Destroy() override;
    bool IsValid() const override { return target.IsSet(); }

    /// Leaves out a property that does not suit the target or equals one that is there, and copies one that is in use.
    void AddProperty(Shared<TweenProperty> property);
    bool RemoveProperty(const TweenProperty& property) override;
    void ClearProperties();
    List<Shared<TweenProperty>> AllProperties() const override { return properties; }
    List<Shared<Tween>> TweensWithTarget(const TweenTarget& sought) override;

    const TweenTarget& GetTarget() const { return target; }
    /// Properties that were added before stay with the old target.
    void SetTarget(TweenTarget value) { target = std::move(value); }
    float GetDelay() const { return delay; }
    void SetDelay(float seconds) { delay = seconds; }
    /// Runs from the configured values to the ones that the target has.
    bool IsFrom() const { return isFrom; }
    void SetFrom(bool value) { isFrom = value; }
    EaseType GetEaseType() const { return easeType; }
    void SetEaseType(EaseType type);

protected:
    void FireInit() override;

private:
    /// True when the step went to the delay.
    bool SpendOnDelay(float deltaTime);
    void EndWithoutTarget();
    template <class Action>
    void ForEachProperty(Action action);

    TweenTarget target;
    List<Shared<TweenProperty>> properties;
    float delay;
    float delayElapsed = 0;
    EaseType easeType;
    bool isFrom;
    const std::type_info* targetType = nullptr;
};
