#pragma once

#include "progression/items/item_base.h"

/// What the player has of one item.
class ItemEntry {
public:
    /// The time of a timed item has run out.
    Event<ItemEntry&> OnExpired;

    ItemEntry(int count, ItemBase& definition, float timeLeft = 0);

    ItemBase& GetDefinition() const { return *definition; }
    const std::string& GetKey() const { return definition->GetKey(); }
    bool IsTimed() const { return definition->IsTimed(); }
    bool IsMaxed() const { return definition->IsMaxed(); }
    float GetDuration() const { return definition->GetDuration(); }

    /// A timed item counts 1 from its first grant on, running or not.
    int GetCount() const { return count; }
    void SetCount(int value) { count = value; }
    float GetTimeLeft() const { return static_cast<float>(timeLeft); }
    void SetTimeLeft(float seconds) { timeLeft = std::max(seconds, 0.0f); }
    float GetTimeFraction() const;
    bool IsRunning() const { return timeLeft > 0; }
    bool IsActive() const { return IsTimed() ? IsRunning() : count > 0; }
    /// The strength of all units together; 0 once a timed item has run out.
    float GetEffectValue() const;

    /// Granted and not yet taken into a level. This is never saved.
    bool IsNewlyGranted() const { return newlyGranted; }
    void SetNewlyGranted(bool value) { newlyGranted = value; }

    void AddUnit();
    void Tick(float seconds);
    /// Gives a timed item its whole duration as it is taken into its first level.
    void ResetForRun();
    void ClearState();

private:
    Ref<ItemBase> definition;
    int count;
    /// A float would drift, taking a frame at a time from several hours.
    double timeLeft = 0;
    bool newlyGranted = false;
};
