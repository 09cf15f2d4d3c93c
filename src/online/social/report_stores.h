#pragma once

#include "platform/scripting.h"

/// Reports that wait for the social service to confirm them, and what else the hub keeps from run to run.
struct ReportStores {
    struct Request {
        std::string json;
        std::string extra;
    };

    void KeepHigherScore(const std::string& leaderboardId, std::int64_t score);
    /// False, changing nothing, when the achievement was complete already.
    bool RecordAchievement(const std::string& id, float percent);
    void ClearRequests();

    /// An empty store writes nothing, so what it saved earlier comes back with the next Load.
    void Save() const;
    void Load();

    /// By leaderboard.
    OrderedMap<std::string, std::int64_t> pendingScores;
    /// Percentages by achievement.
    OrderedMap<std::string, float> achievementProgress;
    OrderedMap<std::string, float> completedAchievements;
    OrderedMap<std::string, Request> requests;

    // These only carry along what earlier versions saved.
    OrderedMap<std::string, int> counters;
    OrderedMap<std::string, int> values;
    List<std::string> markers;
};
