#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/list.h"
#include "platform/core/ordered_map.h"

/// Somebody else in the world of the local stand-ins: the local game service counts them among the player's friends,
/// and the stand-in of the game's server holds their scores. Nobody is there unless the `testPlayers` setting names a
/// file of them.
struct StandInPlayer {
    std::string id;
    std::string name;
    /// The best score on each leaderboard or server board that they have one on.
    OrderedMap<std::string, std::int64_t> bests;

    /// The players of the file that the setting names now. A faulty file is logged and gives nobody.
    static List<StandInPlayer> LoadConfigured();
    /// A YAML list of {id, name, bests: {board: score}}, a file of the content folder. Throws ContentError.
    static List<StandInPlayer> Load(std::string_view path);
};
