#pragma once

#include "world/units/unit_base.h"

struct DropEntry {
    void Describe(Schema& schema);

    /// `Coin` pays coins only, `ScoreLabel` points only, and `None` one of the two at even odds.
    PickupKind kind = PickupKind::None;
    float weight = 1;
};

/// A unit whose reward is drawn before it dies: an item, a card, or an entry of a weighted table.
class DropTableUnit : public UnitBase {
public:
    void Describe(Schema& schema) override;

    /// `boost` marks the level's last chance of an item or a card.
    void ChooseDrop(bool boost);

private:
    std::optional<PickupKind> DrawCollectible(bool boost) const;
    std::optional<PickupKind> DrawFromTable() const;
    void SetReward(PickupKind kind);

    List<DropEntry> dropTable;
    bool itemDrops = false;
    float itemDropChance = 0;
    bool cardDrops = false;
    float cardDropChance = 0;
};
