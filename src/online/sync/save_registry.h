#pragma once

#include "foundation/play_mode.h"
#include "online/server_json.h"

/// How a value from outside is folded into the device's. The first two are stored plain, the rest scrambled.
enum class MergeKind {
    RaiseInt,
    MissionResult,
    RaiseScrambledInt,
    UpgradeLevel,
    ItemValue,
    /// A card's mask of pieces.
    SlotValue,
    /// A boss record, where the smaller count or the earlier date wins.
    StageStatistic,
    /// Stars from the server, added at every merge.
    StarBonus,
};

/// The saved values that travel to and from one outside store. They travel as the preference store holds them, so the
/// keys and values of scrambled entries are scrambled.
class SaveRegistry {
public:
    static constexpr int missionCount = 4;
    static constexpr int itemCount = 30;
    static constexpr int cardCount = 9;

    struct Entry {
        bool IsScrambled() const { return kind != MergeKind::RaiseInt && kind != MergeKind::MissionResult; }

        std::string plainKey;
        MergeKind kind = MergeKind::RaiseInt;
    };

    /// Adding a key again changes nothing.
    void Add(std::string plainKey, MergeKind kind);
    /// Its state and its missions.
    void AddStage(PlayMode mode, int level);
    /// Upgrades, items and cards.
    void AddBelongings();

    /// Null for a key that does not travel.
    const Entry* Find(const std::string& storedKey) const { return entries.Find(storedKey); }
    /// Those that the device holds, in the order added.
    ServerJson::TextTable CollectValues() const;

private:
    OrderedMap<std::string, Entry> entries;
};
