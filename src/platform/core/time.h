#pragma once

/// Frame time, in seconds. Scaled time follows the time scale, which may be 0; unscaled time does not.
class Time {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float fixedDeltaTime = 0.02f;

    /// Inside a fixed step this is the fixed step's length.
    static float GetDeltaTime() { return inFixedStep ? fixedDeltaTime : deltaTime; }
    static float GetUnscaledDeltaTime() { return unscaledDeltaTime; }
    static float GetSmoothDeltaTime() { return smoothDeltaTime; }
    static float GetFixedDeltaTime() { return fixedDeltaTime; }

    /// A float steps by a quarter of a second once a session has run for a month, so whatever takes the difference of
    /// two times, or animates by the time, takes the precise form.
    static float GetTime() { return static_cast<float>(time); }
    /// Scaled time that keeps its precision in a long session.
    static double GetPreciseTime() { return time; }
    static float GetUnscaledTime() { return static_cast<float>(unscaledTime); }
    static double GetPreciseUnscaledTime() { return unscaledTime; }
    static float GetTimeSinceLevelLoad() { return static_cast<float>(time - levelLoadTime); }
    /// Goes on while the application is paused.
    static float GetRealtimeSinceStartup() { return static_cast<float>(GetPreciseRealtimeSinceStartup()); }
    static double GetPreciseRealtimeSinceStartup();
    static int GetFrameCount() { return frameCount; }

    /// 0 while time is held.
    static float GetTimeScale() { return holds > 0 ? 0 : timeScale; }
    /// Takes effect from the next frame. A negative scale counts as 0. While time is held, the scale is kept for when
    /// the last hold is released.
    static void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 0; }
    /// Stops scaled time until as many releases, whatever scale the game sets in between, as behind a notice that
    /// waits for the player while the game's own slow motion goes on setting the scale.
    static void Hold() { ++holds; }
    static void Release() {
        if (holds > 0) --holds;
    }

    /// For tests of a long session, before the first frame: scaled and unscaled time start that far in. The clock's
    /// time since start-up is its own.
    static void StartAt(double seconds) { time = unscaledTime = fixedTime = levelLoadTime = seconds; }

private:
    friend class Engine;
    friend class SceneManager;

    static void BeginFrame(double seconds);
    /// Enters the next fixed step that is due, or leaves the last and returns false.
    static bool NextFixedStep();

    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline double fixedTime = 0;
    static inline double levelLoadTime = 0;
    static inline float deltaTime = 1.0f / framesPerSecond;
    static inline float unscaledDeltaTime = 1.0f / framesPerSecond;
    static inline float smoothDeltaTime = 1.0f / framesPerSecond;
    static inline float timeScale = 1;
    static inline int frameCount = 0;
    static inline int holds = 0;
    static inline bool inFixedStep = false;
};
