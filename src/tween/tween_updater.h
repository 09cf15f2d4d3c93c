#pragma once

#include "tween/tween.h"
#include "tween/tween_config.h"

/// What happens when a new tween animates the same thing as one that is registered. Collections are exempt.
enum class DuplicatePropertyRule { Allow, RemoveOld, KeepOld };

/// Each level adds its own lines to those of the levels before it.
enum class TweenLogLevel { None, Info, Warning, Error };

/// Steps every registered tween and collection, newest first. It makes its own object, which survives scene loads.
///
///     TweenUpdater::To(GetTransform(), 0.5f,
///                      TweenConfig().Position(goal).SetEaseType(EaseType::CubicInOut).OnComplete(this, &Card::Land));
class TweenUpdater : public Script {
public:
    // A configuration copies the defaults when it is made.
    static inline EaseType DefaultEaseType = EaseType::Linear;
    static inline LoopType DefaultLoopType = LoopType::Restart;
    static inline UpdateType DefaultUpdateType = UpdateType::Update;
    static inline DuplicatePropertyRule DuplicateRule = DuplicatePropertyRule::Allow;
    static inline TweenLogLevel LogLevel = TweenLogLevel::Warning;
    /// Ends a tween whose target is destroyed. Otherwise its timeline and callbacks run on without it.
    static inline bool ValidateTargets = true;

    /// Unset once the application is quitting.
    static Ref<TweenUpdater> Instance();
    static bool IsQuitting() { return isQuitting; }

    /// From the values that the target has at the tween's first update to the configured ones.
    static Shared<Tween> To(TweenTarget target, float duration, TweenConfig& config);
    /// The other way round. Without a delay the target jumps to the configured values inside this call.
    static Shared<Tween> From(TweenTarget target, float duration, TweenConfig& config);

    static void AddTween(const Shared<TweenBase>& tween);
    /// False when it was not registered.
    static bool RemoveTween(TweenBase& tween);
    static bool RemoveTween(const Shared<TweenBase>& tween) { return tween && RemoveTween(*tween); }

    /// Nothing when there is no match.
    static std::optional<List<Shared<TweenBase>>> TweensWithId(int id);
    static List<Shared<Tween>> TweensWithTarget(const TweenTarget& target, bool searchCollections = false);
    /// Inside collections too.
    static void KillAllWithTarget(const TweenTarget& target);

    /// Written at every log level.
    static void LogInfo(std::string_view message, const auto&... arguments) { Debug::Log(message, arguments...); }
    static void LogWarning(std::string_view message, const auto&... arguments) {
        if (LogLevel >= TweenLogLevel::Warning) Debug::LogWarning(message, arguments...);
    }
    static void LogError(std::string_view message, const auto&... arguments) {
        if (LogLevel >= TweenLogLevel::Error) Debug::LogError(message, arguments...);
    }

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;

private:
    static Shared<Tween> Launch(TweenTarget target, float duration, const TweenConfig& config);
    static void Dispatch(UpdateType type, float deltaTime);
    static void Advance(Shared<TweenBase> tween, float deltaTime);
    static void CloseGaps();
    /// True when the new tween must give way.
    static bool HandleDuplicates(const Tween& tween);
    Routine RunRealTime();

    /// In order of registration. Removal leaves a null, so that callbacks may remove any tween during a pass.
    static inline List<Shared<TweenBase>> tweens;
    static inline int gapCount = 0;
    /// Passes nest when a callback starts the real-time loop.
    static inline int passDepth = 0;
    static inline Ref<TweenUpdater> instance;
    static inline bool isQuitting = false;

    bool isRealTimeRunning = false;
};
