/*
 * Keeps two growing bonuses and a count of dropless runs for one kind of drop. The owner reports
 * draws and drops as they happen and then calls EndRun, which reads and clears the mark that
 * NoteDrop left. Changes stay in memory until Save.
 */
#include "progression/drop_luck.h"

#include "foundation/prefs_store.h"
#include "online/settings/settings_store.h"

float DropLuck::TuneChance(const char* setting, float chance) {
    const float tuned = SettingsStore::GetInstance().GetFloatValue(setting);
    return tuned > 0 ? tuned : chance;
}

float DropLuck::TuneRoll(const char* setting, float roll) {
    const float tuned = SettingsStore::GetInstance().GetFloatValue(setting);
    return tuned > 0 ? 1 - tuned : roll;
}

void DropLuck::Describe(Schema& schema) {
    schema.Field("luckStep", luckStep);
    schema.Field("luckCap", luckCap);
    schema.Field("chanceStep", chanceStep);
    schema.Field("chanceCap", chanceCap);
    schema.Field("badLuckLimit", badLuckLimit);
}

void DropLuck::Load() {
    luckBonus = PrefsStore::GetScrambledFloat(keys.luckBonus);
    chanceBonus = PrefsStore::GetScrambledFloat(keys.chanceBonus);
    runsWithoutDrop = PrefsStore::GetScrambledInt(keys.runsWithoutDrop);
}

void DropLuck::Save() const {
    PrefsStore::SetScrambledFloat(keys.luckBonus, luckBonus);
    PrefsStore::SetScrambledFloat(keys.chanceBonus, chanceBonus);
    PrefsStore::SetScrambledInt(keys.runsWithoutDrop, runsWithoutDrop);
}

bool DropLuck::Roll(float chance) const { return Random::Value() <= chance + chanceBonus; }

void DropLuck::NoteEmptyDraw() { luckBonus = Mathf::Clamp(luckBonus + luckStep, 0.0f, luckCap); }

// Leaves luckBonus alone, which the owner changes through SetLuckBonus.
void DropLuck::NoteDrop() {
    runsWithoutDrop = 0;
    chanceBonus = 0;
    droppedInRun = true;
}

void DropLuck::EndRun(bool dropsEnabled) {
    if (dropsEnabled && !droppedInRun) {
        runsWithoutDrop = PrefsStore::AddToCount(runsWithoutDrop);
        // With a step of 0.005, three dropless runs add 0.015, so Roll treats a chance of 0.1 as
        // 0.115.
        chanceBonus = Mathf::Clamp(chanceBonus + chanceStep, 0.0f, chanceCap);
    }
    droppedInRun = false;
}
