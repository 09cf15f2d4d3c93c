#pragma once

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/scene/engine.h"
#include "platform/scripting.h"

/// The base of tests that run the engine. Static game state lasts for the process, so ctest gives each test its own.
/// A test fails when an error is logged that it did not take with TakeErrors.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    /// Shuts the engine down while the fixture still stands. An override calls it.
    void TearDown() override;

    static void RunFrames(int count = 1);
    /// Unscaled seconds, rounded to whole frames.
    static void RunSeconds(float seconds);
    /// False when the condition still does not hold after `maxSeconds` of frames.
    static bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30);

    /// Writes a content file that hides any real one, such as "prefabs/probe.yaml".
    void WriteAsset(const std::string& path, const std::string& text);
    /// Wakes an object that is written as a prefab file would be. Its name gets no suffix.
    GameObject& Spawn(const std::string& yaml);
    /// The same, giving the first `T` on it or below it.
    template <class T>
    T& Spawn(const std::string& yaml) {
        return *Spawn(yaml).GetComponentInChildren<T>(Search::IncludeInactive);
    }
    /// A `T` with default fields on a new object.
    template <class T>
    static T& Add() {
        return GameObject::Create(NameOfType(typeid(T))).AddComponent<T>();
    }
    /// Runs one frame, at whose end the scene wakes.
    static void LoadScene(const std::string& name);

    List<std::string> TakeErrors() { return std::exchange(errors, {}); }
    List<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

    /// Deleted when the test ends.
    const std::filesystem::path scratchFolder;
    const Shared<SteppedClock> clock = std::make_shared<SteppedClock>();

private:
    List<std::string> errors;
    List<std::string> warnings;
    /// For the whole process: the assets keep each spawned prefab under its name, also for the tests that follow.
    static inline int spawnCount = 0;
};

/// Counts the raises of an event.
class EventCounter {
public:
    template <class... Args>
    explicit EventCounter(Event<Args...>& event) {
        event.Add(this, [count = count] { ++*count; });
    }

    int Count() const { return *count; }

private:
    Shared<int> count = std::make_shared<int>(0);
};

MATCHER_P2(IsNearVector, expected, tolerance, "") { return (arg - expected).Magnitude() <= tolerance; }

inline auto IsNear(Vector3 expected, float tolerance = 1e-3f) { return IsNearVector(expected, tolerance); }
inline auto IsNear(Vector2 expected, float tolerance = 1e-3f) { return IsNearVector(expected, tolerance); }

void PrintTo(const Vector2& vector, std::ostream* out);
void PrintTo(const Vector3& vector, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);
