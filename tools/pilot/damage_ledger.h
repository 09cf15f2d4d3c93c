#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/core/list.h"
#include "platform/scene/object.h"

class ProjectileBase;

/// Tells who hurt the ship in the level that runs, to weigh a stage's threats. An enemy shot is put down to the unit
/// whose gun was nearest where it was first seen, by the name of the outermost unit that holds that gun; the ship's
/// health that goes in a frame without a shot's hit is put down to the hazard it is in, or else to "something else".
class DamageLedger {
public:
    struct Shooter {
        /// The outermost unit that holds the gun, to which the damage is put down.
        std::string unit;
        /// The unit that carries the gun itself, which is a part of `unit` or `unit` itself.
        std::string part;

        std::string Describe() const { return part == unit ? unit : part + " of " + unit; }
    };

    static DamageLedger& Get();

    /// Call after each frame.
    void Tally();
    /// The health lost since the level started, to one source or, for an empty name, to all.
    float Lost(const std::string& source = {}) const;
    /// One line for each source, and the frame in which the most shots struck.
    void Report(std::ostream& out) const;

    /// Prints the report whenever a level ends.
    bool reports = false;

private:
    struct Crowd {
        int hits = 0;
        float lost = 0;
        float distance = 0;
        std::string sources;
    };

    void Begin();
    void NoteNewShots(const List<Ref<ProjectileBase>>& seenShots);
    void OnDespawned(std::uint64_t key, bool hit, float damage);

    bool isListening = false;
    /// Set when a level has just ended.
    std::string outcome;
    std::unordered_map<std::uint64_t, Shooter> shooters;
    /// The hits of the frame that runs, with their damage.
    std::map<std::string, float> frameHits;
    int frameHitCount = 0;
    std::map<std::string, float> lost;
    /// The shots seen from each gun, and those of them that struck.
    std::map<std::string, std::pair<int, int>> shots;
    /// What was close enough at the last tally to hurt the ship without a shot.
    std::string nearby;
    float lastHealth = -1;
    float firstHealth = -1;
    Crowd worst;
};
