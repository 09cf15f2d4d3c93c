#pragma once

#include "platform/scripting.h"

/// Flies the ship as a player does, by holding the mouse button and moving the pointer.
class Bot {
public:
    enum class Style {
        /// Dodges, lines up on enemies and collects pickups.
        Careful,
        /// Flies into whatever can hurt it.
        Reckless,
    };

    /// The last heading seen of each enemy shot.
    using Headings = std::unordered_map<std::uint64_t, Vector3>;
    /// Where each gun below the play plane was at the last look, on the screen.
    using Places = std::unordered_map<std::uint64_t, Vector3>;

    explicit Bot(Style style) : style(style) {}

    /// Call before each frame.
    void Steer();
    void LetGo();

private:
    Style style;
    /// Where the ship is heading, relative to the camera rig.
    Vector3 goal;
    int framesToNextLook = 0;
    Headings shotHeadings;
    Places gunPlaces;
    float lastLookTime = 0;
};
