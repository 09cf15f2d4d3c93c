#pragma once

#include "platform/graphics/screen.h"
#include "platform/scripting.h"

/// Starts the outside services, and watches the connection and the screen's orientation. The first scene holds one.
class ApplicationManager : public Script {
public:
    static constexpr int executionOrder = -200;

    static inline Event<> OnReachabilityCheckStarted;
    /// After a resume: true as soon as there is a connection, false when three seconds have brought none.
    static inline Event<bool> OnReachabilityChecked;
    /// A menu screen's signal, to which nothing listens.
    static inline Event<> OnEvent2;
    static inline Event<ScreenOrientation> OnOrientationChanged;

    static bool IsInternetReachable();
    /// Whether the operating system's version is at least `minimum`, where 9.3.1 counts as 9.31.
    static bool ParseOsVersion(float minimum);
    static void InvokeEvent2() { OnEvent2.Raise(); }

    bool IsPortrait() const;
    bool IsLandscape() const { return !IsPortrait(); }
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    /// Signs in a player who is past the prologue and has not declined.
    void Start() override;
    void Update() override;

private:
    Routine WaitForConnection();

    ScreenOrientation orientation = ScreenOrientation::Portrait;
};
