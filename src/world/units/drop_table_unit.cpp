/*
 * Settles what a unit will leave behind. ChooseDrop tries for an item, then for a card, and falls
 * back on the weighted table; a kind that is of no use to the player becomes None. SetReward then
 * stores the kind and clears the coin or score values that do not go with it.
 */
#include "world/units/drop_table_unit.h"

#include "foundation/game_state.h"
#include "online/notifications/reminder_scheduler.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"

VELTRANE_COMPONENT(DropTableUnit);

namespace {

// Kinds tied to an upgrade count only once the player has it. Kinds that are not listed, items and
// cards among them, pass through the default.
bool IsOfUse(PickupKind kind) {
    switch (kind) {
        case PickupKind::None: return false;
        case PickupKind::SideWeapon: return PlayerShipBase::HasUpgradeC();
        case PickupKind::Beam:
        case PickupKind::SureBeam: return PlayerProgress::IsUpgradeOwned(UpgradeKind::U5);
        case PickupKind::Shield: return PlayerProgress::IsUpgradeOwned(UpgradeKind::U6);
        case PickupKind::Magnet: return PlayerShipBase::IsMagnetAvailable();
        case PickupKind::Blast: return PlayerProgress::IsUpgradeOwned(UpgradeKind::U7);
        default: return true;
    }
}

bool IsReminderLevel() {
    return ReminderScheduler::Exists() && ReminderScheduler::GetInstance().IsActiveLevelReminder(GameState::GetLevel());
}

}  // namespace

void DropEntry::Describe(Schema& schema) {
    schema.Field("kind", kind);
    schema.Field("weight", weight);
}

void DropTableUnit::Describe(Schema& schema) {
    UnitBase::Describe(schema);
    schema.Field("dropTable", dropTable);
    schema.Field("itemDrops", itemDrops);
    schema.Field("itemDropChance", itemDropChance);
    schema.Field("cardDrops", cardDrops);
    schema.Field("cardDropChance", cardDropChance);
}

void DropTableUnit::ChooseDrop(bool boost) {
    std::optional<PickupKind> kind = DrawCollectible(boost);
    // An empty optional means that nothing was drawn, whereas None is a valid entry of the table.
    // If the table gives nothing either, the unit's reward is left untouched.
    if (!kind) kind = DrawFromTable();
    if (kind) SetReward(IsOfUse(*kind) ? *kind : PickupKind::None);
}

std::optional<PickupKind> DropTableUnit::DrawCollectible(bool boost) const {
    if (IsReminderLevel()) return std::nullopt;
    const int difficulty = GameState::GetLevelSetting();
    if (itemDrops) {
        ItemStore& items = ItemStore::GetInstance();
        // The pick is made only after a successful roll, and it can still fail; in that case the
        // card gets its chance below.
        if (items.RollItemDrop(boost, itemDropChance) && items.TryPickForDrop(difficulty, boost)) {
            return items.IsPickedItemTimed() ? PickupKind::TimedItem : PickupKind::Item;
        }
    }
    if (cardDrops) {
        CardManager& cards = CardManager::GetInstance();
        if (cards.RollCardDrop(boost, cardDropChance) && cards.PickCardForUnit(difficulty, boost))
            return PickupKind::Card;
    }
    return std::nullopt;
}

std::optional<PickupKind> DropTableUnit::DrawFromTable() const {
    float total = 0;
    for (const DropEntry& entry : dropTable) total += entry.weight;
    // An empty table ends here too, which keeps the division by the total below from dividing by
    // zero.
    if (total <= Mathf::Epsilon) {
        Debug::LogWarning("The drop table of {0} has no weights", GetName());
        return std::nullopt;
    }
    const float roll = Random::Value();
    float passed = 0;
    for (const DropEntry& entry : dropTable) {
        passed += entry.weight;
        // With weights 1 and 3 the total is 4: a roll of 0.2 lies within 1/4 and takes the first
        // entry, while 0.6 goes on to the second, whose share ends at 4/4.
        if (roll <= passed / total) return entry.kind;
    }
    return std::nullopt;
}

void DropTableUnit::SetReward(PickupKind kind) {
    // Stored before the next line may replace the local kind: a unit with None keeps None here and
    // pays either points or coins.
    dropKind = kind;
    if (kind == PickupKind::None) kind = Random::Value() < 0.5f ? PickupKind::ScoreLabel : PickupKind::Coin;
    if (kind != PickupKind::Coin) coinValue = 0;
    if (kind != PickupKind::ScoreLabel) scorePoints = 0;
    if (kind != PickupKind::Coin && kind != PickupKind::ScoreLabel) hasDrop = true;
}
