/*
 * Turns the YAML file named by a setting into a list of players. Only the lenient entry point
 * catches content errors, so a caller that goes straight to the strict one gets the exception.
 */
#include "platform/services/local/stand_in_players.h"

#include "platform/assets/content_node.h"
#include "platform/assets/resources.h"
#include "platform/core/debug.h"
#include "platform/core/text.h"
#include "platform/services/service_settings.h"

List<StandInPlayer> StandInPlayer::LoadConfigured() {
    // Read outside the try, so an error about the setting itself reaches the caller; only errors
    // in the file are logged here.
    const std::string path = ServiceSettings::Get("testPlayers");
    if (path.empty()) return {};
    try {
        return Load(path);
    } catch (const ContentError& error) {
        Debug::LogError("{}", error.what());
        return {};
    }
}

List<StandInPlayer> StandInPlayer::Load(std::string_view path) {
    const std::optional<std::filesystem::path> file = Resources::FindFile(path);
    if (!file) throw ContentError(Text::Format("{}: the file is missing", path));
    const ContentNode root = ContentNode::ParseFile(*file);
    List<StandInPlayer> players;
    for (const ContentNode& entry : root.AsList()) {
        StandInPlayer& player = players.emplace_back();
        player.id = entry.Require("id").AsText();
        player.name = entry.Require("name").AsText();
        if (const ContentNode* bests = entry.Find("bests")) {
            for (const ContentNode& best : bests->AsMap()) player.bests[best.GetKey()] = best.AsLong();
        }
        // The new player is already in the list and counts itself once. With the ids a, b, a, the
        // third entry gives 2 and is the one reported.
        if (player.id.empty() || std::ranges::count(players, player.id, &StandInPlayer::id) > 1)
            entry.Require("id").Fail("must be there once");
    }
    return players;
}
