#pragma once

#include <string>

#include "platform/scene/event.h"

enum class LoadSceneMode { Single, Additive };

/// A scene load in progress. A coroutine can await it.
class AsyncOperation {
public:
    /// Where progress waits until the scene may be activated.
    static constexpr float readyProgress = 0.9f;

    float GetProgress() const { return progress; }
    bool IsDone() const { return progress == 1; }

    bool allowSceneActivation = true;

private:
    friend class SceneManager;

    float progress = 0;
};

/// Loads `assets/scenes/NAME.yaml`. A scene that is missing or faulty is logged, and the open one stays.
class SceneManager {
public:
    /// After the scene has woken and before any of it starts.
    static inline Event<const std::string&> OnSceneLoaded;
    /// When a scene that replaces the open one is about to wake, once the old one is gone.
    static inline Event<> OnSceneChanging;
    /// When a scene cannot be built, with its name and the error that was logged, which names the file.
    static inline Event<const std::string&, const std::string&> OnSceneFailed;

    /// Happens when the current frame has ended. The old scene is destroyed before the new one wakes.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static Shared<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys, at the frame's end, a scene that was loaded additively. False when there is none of that name.
    static bool UnloadScene(const std::string& name);

    static const std::string& GetActiveSceneName();
    static bool SceneExists(const std::string& name);

private:
    friend class Engine;
    struct Load;

    static void AdvanceLoads();
    static void Activate(const Load& load);

    static std::vector<Load> loads;
    /// Rises with every scene that becomes active.
    static inline int activations = 0;
};
