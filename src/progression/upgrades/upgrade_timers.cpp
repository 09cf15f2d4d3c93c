/*
 * Keeps the timers of all slots across scenes and turns a finished wait into a raised level. Awake
 * builds the timers and ties their OnDone to CompleteUpgrade, and Start loads the saved waits.
 * TickAll then runs at screen events and on pausing or resuming, but does nothing while a flight
 * is ahead or under way. Changes asked for by kind name go through Edit, which saves the timer
 * afterwards.
 */
#include "progression/upgrades/upgrade_timers.h"

#include "foundation/game_config.h"
#include "foundation/prefs_store.h"
#include "levels/hud/pause_screen.h"
#include "levels/level_manager.h"
#include "progression/items/item_store.h"
#include "progression/items/permanent_items.h"
#include "progression/items/timed_items.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "screens/stage/loading_screen.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(UpgradeTimers);

namespace {

/// From take-off until the level's end begins; a won level stays ending while its results and the map show.
bool IsLevelInPlay() {
    const Ref<LevelManager> level = LevelManager::Instance;
    return level && level->IsLevelRunning() && !level->IsLevelEnding();
}

bool IsBelowCap(UpgradeKind kind) { return PlayerProgress::GetUpgradeLevel(kind) < GetUpgradeCap(kind); }

std::string NewLevelKey(UpgradeKind kind) {
    return PrefKeys::UpgradeNewLevel(PrefKeys::UpgradeName(static_cast<int>(kind)));
}

void FillStock(int stock, int count) {
    PlayerProgress::SetStock(stock, count);
    PrefsStore::SetScrambledInt(PrefKeys::KeepStock(stock), 1);
}

/// A power-up comes fully charged.
void GrantStartingStock(UpgradeKind kind) {
    // The stock numbers do not follow the order of the kinds: U6 fills stock 2 and U7 stock 1.
    // Kinds not named here get nothing.
    if (kind == UpgradeKind::U5) FillStock(0, GameConfig::GetInstance().maxStock0);
    if (kind == UpgradeKind::U6) FillStock(2, GameConfig::GetInstance().maxStock2);
    if (kind == UpgradeKind::U7) FillStock(1, GameConfig::GetInstance().maxStock1);
}

}  // namespace

Event<>& UpgradeTimers::GetDoneEvent(UpgradeKind kind) {
    // The kind's value is the index, so the order has to match the enumerators.
    const std::array events = {&OnUpgrade0Done, &OnUpgrade1Done, &OnUpgrade2Done, &OnUpgrade3Done,
                               &OnUpgrade4Done, &OnUpgrade5Done, &OnUpgrade6Done, &OnUpgrade7Done};
    return *events.at(static_cast<std::size_t>(kind));
}

bool UpgradeTimers::AnyUpgradeBelowCap() { return std::ranges::any_of(allUpgradeKinds, IsBelowCap); }

void UpgradeTimers::ClearCompletionFlags() {
    for (const UpgradeKind kind : allUpgradeKinds) PrefsStore::SetInt(NewLevelKey(kind), 0);
}

void UpgradeTimers::Describe(Schema& schema) { schema.Field("slots", slots); }

void UpgradeTimers::Awake() {
    SingletonBehaviour::Awake();
    // An instance that was not registered stops here, so it never subscribes and cannot complete
    // an upgrade a second time.
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    for (UpgradeTimerSlot& slot : slots) {
        // GetSlot gives the first slot of a kind, so a slot that is not its own result is a
        // repeat, which look-ups by kind or name do not reach.
        if (&GetSlot(slot.kind) != &slot) Debug::LogError("Upgrade {} has two timer slots", slot.GetKindName());
        slot.timer = UpgradeTimer(slot.GetKindName(), slot.durations);
        // Added after the assignment above, which replaces the whole timer, its event included.
        slot.timer.OnDone.Add(this, [kind = slot.kind] { CompleteUpgrade(kind); });
    }
    Subscribe();
    PlayerProgress::EnsureInitialized();
}

void UpgradeTimers::Subscribe() {
    PauseScreen::OnContinue.Add(this, &UpgradeTimers::TickAll);
    LoadingScreen::OnLevelLoadStarted.Add(this, &UpgradeTimers::TickAll);
    UpgradeShopScreen::OnAdRequested.Add(this, &UpgradeTimers::TickAll);
    UiManager::OnViewRefreshing.Add(this, [this] {
        // Cleared before the tick, because TickAll returns at once while the flag is set.
        isFlightAhead = false;
        TickAll();
    });
    // Covers the stretch between the press and the moment the level runs, when IsLevelInPlay is
    // still false.
    UiManager::OnStartPressed.Add(this, [this] { isFlightAhead = true; });
    for (Event<>* end :
         {&LevelManager::OnResultsSaved, &LevelManager::OnLevelCompleted, &LevelManager::OnPlayStopped}) {
        end->Add(this, [this] { isFlightAhead = false; });
    }
    UpgradeRateItem::OnGranted.Add(this, &UpgradeTimers::ApplySpeedFactor);
    UpgradeTimedItem::OnGranted.Add(this, &UpgradeTimers::ApplySpeedFactor);
    UpgradeTimedItem::OnExpired.Add(this, &UpgradeTimers::ApplySpeedFactor);
}

void UpgradeTimers::Start() {
    // No timer is running yet, so this only stores the factor for later starts. The totals that
    // LoadAll brings back stay as they were saved, with the factor already in them.
    ApplySpeedFactor();
    LoadAll();
    TickAll();
}

void UpgradeTimers::OnApplicationPause(bool paused) {
    // Loading replaces the waits in memory with the saved ones and adds the time away, so it has
    // to precede the tick that looks for finished waits. On pausing, the tick comes first and the
    // save records its outcome.
    if (!paused) LoadAll();
    TickAll();
    if (paused) SaveAll();
}

void UpgradeTimers::CompleteUpgrade(UpgradeKind kind) {
    PlayerProgress::RaiseUpgradeLevel(kind, std::min(PlayerProgress::GetUpgradeLevel(kind) + 1, GetUpgradeCap(kind)));
    // Level 0 means the kind has just been unlocked from -1. No pip is filled yet, so there is
    // nothing to mark, and the starting stock is granted instead.
    if (PlayerProgress::GetUpgradeLevel(kind) > 0) PrefsStore::SetInt(NewLevelKey(kind), 1);
    if (PlayerProgress::GetUpgradeLevel(kind) == 0) GrantStartingStock(kind);
    // Raised last, so that listeners find the new level, its mark and any stock in place.
    GetDoneEvent(kind).Raise();
}

const UpgradeTimerSlot& UpgradeTimers::GetSlot(UpgradeKind kind) const {
    // The kind must have a slot; unlike GetTimer, this has no fallback.
    return slots[std::ranges::find(slots, kind, &UpgradeTimerSlot::kind) - slots.begin()];
}

const UpgradeTimer& UpgradeTimers::GetTimer(std::string_view kindName) const {
    // A name without a slot gets a timer that was never started, so callers read it as not
    // running, with zero seconds left.
    static const UpgradeTimer idle;
    const auto slot = std::ranges::find(slots, kindName, &UpgradeTimerSlot::GetKindName);
    return slot == slots.end() ? idle : slot->timer;
}

void UpgradeTimers::Edit(std::string_view kindName, const std::function<void(UpgradeTimer&)>& change) {
    const auto slot = std::ranges::find(slots, kindName, &UpgradeTimerSlot::GetKindName);
    if (slot == slots.end()) return;
    // Works on the slot's own timer, and an unknown name changes nothing. With FinishNow the level
    // is raised inside this call, before the timer is saved as finished.
    change(slot->timer);
    slot->timer.Save();
}

void UpgradeTimers::StartUpgrade(std::string_view kindName, int level, int cap) {
    Edit(kindName, [&](UpgradeTimer& timer) { timer.Start(level, cap); });
}

void UpgradeTimers::FinishTimerNow(std::string_view kindName) { Edit(kindName, &UpgradeTimer::FinishNow); }

void UpgradeTimers::CancelTimer(std::string_view kindName) { Edit(kindName, &UpgradeTimer::Clear); }

void UpgradeTimers::SetTimerFinished(std::string_view kindName, bool finished) {
    Edit(kindName, [&](UpgradeTimer& timer) { timer.SetFinished(finished); });
}

void UpgradeTimers::ResetAllTimers() {
    for (const UpgradeTimerSlot& slot : slots) CancelTimer(slot.GetKindName());
    // The cleared timers are no longer running, so this changes only the factor used by later
    // starts.
    ApplySpeedFactor();
}

int UpgradeTimers::GetMinRemainingSeconds() const {
    int soonest = 0;
    for (const UpgradeTimerSlot& slot : slots) {
        const int seconds = slot.timer.GetRemainingSeconds();
        // Zero stands for no wait found so far, and idle timers report zero as well: 0, 90 and 40
        // give 40.
        if (seconds > 0 && (soonest == 0 || seconds < soonest)) soonest = seconds;
    }
    return soonest;
}

bool UpgradeTimers::CanAffordKind(UpgradeKind kind, int level) const {
    return GetSlot(kind).CanAfford(level, PlayerProgress::GetStars());
}

bool UpgradeTimers::CanAffordNextLevel(const UpgradeTimerSlot& slot) const {
    // The cap is checked first, so a kind at its highest level does not count however many stars
    // there are.
    return IsBelowCap(slot.kind) && CanAffordKind(slot.kind, PlayerProgress::GetUpgradeLevel(slot.kind));
}

bool UpgradeTimers::AnyAffordableUpgrade() const {
    return std::ranges::any_of(slots, [this](const UpgradeTimerSlot& slot) { return CanAffordNextLevel(slot); });
}

bool UpgradeTimers::HasAffordableUpgrade() const {
    return std::ranges::any_of(slots, [this](const UpgradeTimerSlot& slot) {
        // Narrower than AnyAffordableUpgrade: a kind whose saved affordable mark is set no longer
        // counts.
        return CanAffordNextLevel(slot) &&
               PrefsStore::GetInt(PrefKeys::UpgradeAffordable(static_cast<int>(slot.kind))) == 0;
    });
}

int UpgradeTimers::GetDisplayPrice(UpgradeKind kind, int level) const {
    const int price = GetSlot(kind).GetPrice(level);
    const bool isFirstUpgrade = kind == UpgradeKind::U0 && PlayerProgress::GetPhase() != PlayerProgress::phaseRegular;
    // Outside the regular phase the hull's displayed price is at least the player's balance: a
    // price of 50 shows as 80 to a player with 80 stars, and as 50 to one with 30.
    return isFirstUpgrade ? std::max(price, PlayerProgress::GetStars()) : price;
}

void UpgradeTimers::SetRunning(bool run) {
    // Both showing and hiding bring a tick; repeating the present state does nothing.
    if (run == isShown) return;
    TickAll();
    isShown = run;
}

void UpgradeTimers::TickAll() {
    // A power-up bought before the level would otherwise arrive mid-flight with its charges, on a ship without it.
    if (isFlightAhead || IsLevelInPlay()) return;
    for (UpgradeTimerSlot& slot : slots) {
        // Only a completion is saved here. A wait that goes on needs no save at each tick, since
        // Load adds the time since the last one.
        if (slot.timer.Tick()) slot.timer.Save();
    }
}

void UpgradeTimers::SaveAll() const {
    for (const UpgradeTimerSlot& slot : slots) slot.timer.Save();
}

void UpgradeTimers::LoadAll() {
    for (UpgradeTimerSlot& slot : slots) slot.timer.Load();
}

void UpgradeTimers::ApplySpeedFactor() {
    const float factor = ItemStore::GetInstance().GetUpgradeTimeFactor();
    // When a bonus expires the factor rises again, but running waits keep their shortened length;
    // only later starts take the longer one.
    for (UpgradeTimerSlot& slot : slots) slot.timer.SetSpeedFactor(factor);
}
