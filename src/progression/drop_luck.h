#pragma once

#include "platform/scripting.h"

/// Bad-luck protection for one kind of rare drop: every run without a drop makes the next one likelier, and every
/// draw that comes up empty lowers the bar for the next draw.
class DropLuck {
public:
    struct Keys {
        const char* luckBonus;
        const char* chanceBonus;
        const char* runsWithoutDrop;
    };

    explicit DropLuck(Keys keys) : keys(keys) {}

    /// A server setting above 0 replaces the chance, or fixes the roll at 1 minus its value.
    static float TuneChance(const char* setting, float chance);
    static float TuneRoll(const char* setting, float roll);

    /// Adds the tuning to the owner's own fields.
    void Describe(Schema& schema);
    void Load();
    void Save() const;

    /// Added to a candidate's weight in a draw.
    float GetLuckBonus() const { return luckBonus; }
    void SetLuckBonus(float bonus) { luckBonus = bonus; }
    /// So many runs went by without a drop that luck no longer decides.
    bool IsAtLimit() const { return runsWithoutDrop >= badLuckLimit; }
    bool HasDroppedInRun() const { return droppedInRun; }
    bool Roll(float chance) const;

    void NoteEmptyDraw();
    void NoteDrop();
    /// A run only counts as unlucky when something could have dropped in it.
    void EndRun(bool dropsEnabled);

private:
    Keys keys;

    float luckStep = 0.1f;
    float luckCap = 0.5f;
    float chanceStep = 0.005f;
    float chanceCap = 0.6f;
    int badLuckLimit = 100;

    float luckBonus = 0;
    float chanceBonus = 0;
    int runsWithoutDrop = 0;
    bool droppedInRun = false;
};
