#pragma once

#include "platform/scene/event.h"
#include "progression/upgrades/upgrade_kind.h"

/// The player's lasting progress. It loads itself on first use, and every setter saves at once.
/// Nothing is clamped here: callers keep levels within their caps and counts above zero.
class PlayerProgress {
public:
    /// Raised with the new count.
    static inline Event<int> OnStock0Changed;
    static inline Event<int> OnStock1Changed;
    static inline Event<int> OnStock2Changed;

    // The phase counts down on the way to the first upgrade. Until then energy stays full.
    static constexpr int phaseFirstRun = 2;
    static constexpr int phaseFirstUpgrade = 1;
    static constexpr int phaseRegular = 0;

    static constexpr int stockCount = 3;

    PlayerProgress() = delete;

    static void EnsureInitialized();
    /// Wipes the saved game, apart from a few flags that belong to the device. Raises no event.
    static void ResetAll();

    static int GetStars();
    static int GetStarsForRun() { return GetStars(); }
    static void SetStars(int stars);
    /// For an amount from outside the game: a negative one is ignored, and the balance cannot overflow.
    static void AddGrantedStars(int amount);
    /// For coins collected in play; the end of the level saves the balance.
    static void SetStarsNoSave(int stars);

    /// upgradeNotOwned until the kind is bought.
    static int GetUpgradeLevel(UpgradeKind kind);
    static bool IsUpgradeOwned(UpgradeKind kind) { return GetUpgradeLevel(kind) > upgradeNotOwned; }
    /// Never lowers the level, so that a merge or a stale write cannot undo progress.
    static void RaiseUpgradeLevel(UpgradeKind kind, int level);
    /// The ship's fire power as one number, 100 on a first run.
    static int GetPowerRating();

    static int GetUpgradeLevel0() { return GetUpgradeLevel(UpgradeKind::U0); }
    static int GetUpgradeLevel1() { return GetUpgradeLevel(UpgradeKind::U1); }
    static int GetUpgradeLevel2() { return GetUpgradeLevel(UpgradeKind::U2); }
    static int GetUpgradeLevel3() { return GetUpgradeLevel(UpgradeKind::U3); }
    static int GetUpgradeLevel4() { return GetUpgradeLevel(UpgradeKind::U4); }
    static int GetUpgradeLevel5() { return GetUpgradeLevel(UpgradeKind::U5); }
    static int GetUpgradeLevel6() { return GetUpgradeLevel(UpgradeKind::U6); }
    static int GetUpgradeLevel7() { return GetUpgradeLevel(UpgradeKind::U7); }
    static void RaiseUpgradeLevel0(int level) { RaiseUpgradeLevel(UpgradeKind::U0, level); }
    static void RaiseUpgradeLevel1(int level) { RaiseUpgradeLevel(UpgradeKind::U1, level); }
    static void RaiseUpgradeLevel2(int level) { RaiseUpgradeLevel(UpgradeKind::U2, level); }
    static void RaiseUpgradeLevel3(int level) { RaiseUpgradeLevel(UpgradeKind::U3, level); }
    static void RaiseUpgradeLevel4(int level) { RaiseUpgradeLevel(UpgradeKind::U4, level); }
    static void RaiseUpgradeLevel5(int level) { RaiseUpgradeLevel(UpgradeKind::U5, level); }
    static void RaiseUpgradeLevel6(int level) { RaiseUpgradeLevel(UpgradeKind::U6, level); }
    static void RaiseUpgradeLevel7(int level) { RaiseUpgradeLevel(UpgradeKind::U7, level); }

    /// Charges of a power-up: stock 0 is the beam, 1 the blast, 2 the shield.
    static int GetStock(int stock);
    static void SetStock(int stock, int count);

    static int GetStock0() { return GetStock(0); }
    static int GetStock1() { return GetStock(1); }
    static int GetStock2() { return GetStock(2); }
    static void SetStock0(int count) { SetStock(0, count); }
    static void SetStock1(int count) { SetStock(1, count); }
    static void SetStock2(int count) { SetStock(2, count); }

    /// Stars spent in the upgrade shop.
    static int GetTotalSpent();
    static void SetTotalSpent(int stars);
    static int GetPhase();
    static void SetPhase(int phase);

    /// The prologue is over.
    static bool GetStartedFlag();
    static void SetStartedFlag(bool started);
    /// The server has confirmed the social card reward. It can only be turned on.
    static bool GetCardRewardFlag();
    static void SetCardRewardFlag(bool confirmed);
    /// The campaign is finished.
    static bool IsPrefModeTwo();
};
