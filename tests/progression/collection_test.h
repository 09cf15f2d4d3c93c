#pragma once

#include "foundation/game_config.h"
#include "foundation/pending_offer_slots.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "online/settings/settings_store.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/reward_manager.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

/// The game's real items and cards, with the managers that they lean on.
class CollectionTest : public GameTest {
protected:
    CollectionTest() {
        Add<GameConfig>();
        Add<SettingsStore>();
        Add<PendingOfferSlots>();
        Add<RewardManager>();
        Reload();
    }

    static ItemStore& Items() { return ItemStore::GetInstance(); }
    static CardManager& Cards() { return CardManager::GetInstance(); }
    static Shared<PendingOffer> GiftOffer() {
        return PendingOfferSlots::GetInstance().GetSlot(PendingOfferSlots::giftSlot);
    }

    /// Replaces both managers, so that only what they saved is left.
    void Reload(const std::string& itemStore = "prefab: managers/item_store") {
        if (ItemStore::Exists()) DestroyImmediate(Items().GetGameObject());
        if (CardManager::Exists()) DestroyImmediate(Cards().GetGameObject());
        Spawn(itemStore);
        Spawn("prefab: managers/card_manager");
    }

    /// Starts the last stage with the two stages that unlock drops done.
    static void StartUnlockedLevel() {
        GameState::MarkLevelDone(PlayMode::Campaign, 1);
        GameState::MarkLevelDone(PlayMode::Campaign, 2);
        GameState::SetLevel(GameState::stageCount);
        UiManager::OnStartPressed.Raise();
    }

    static void WinLevel() { LevelManager::OnResultsSaved.Raise(); }
    static void LoseLevel() { LevelManager::OnLevelCompleted.Raise(); }

    static void FixChance(float value) {
        Random::SetSource([value] { return value; });
    }
};
