#pragma once

#include "foundation/singleton_behaviour.h"

/// The interval of the timed free reward, which the server may change. Other tuned values are in SettingsStore.
class RemoteSettings : public SingletonBehaviour<RemoteSettings> {
public:
    static constexpr int executionOrder = -100;

    /// A document has arrived, whether or not it changed anything.
    static inline Event<> OnLoaded;

    void Describe(Schema& schema) override;
    void OnApplicationPause(bool paused) override;

    /// Seconds between two free rewards.
    int GetInterval() const { return interval; }
    /// Whether the timed free reward is offered. This hides the component's own enabled flag.
    bool IsEnabled() const { return rewardEnabled; }
    /// Whether the player may be asked for a review.
    static bool IsFeatureOn() { return true; }

    /// The named member, which is also saved under its name, or `current` when it is missing or malformed.
    static int ParseIntInto(const Json& document, std::string_view name, int current);
    static bool ParseBoolInto(const Json& document, std::string_view name, bool current);

protected:
    void Awake() override;

private:
    Routine Download();

    int defaultInterval = 3600;
    int interval = 0;
    bool rewardEnabled = true;
};
