#pragma once

#include "platform/scripting.h"

class PlayerShipBase;

/// Flies the main ship with the mouse as a fair player would: it dodges, lines up on enemies and fetches pickups.
/// It thinks in the frame of the camera rig, where the scrolling is just part of how things move.
class Bot {
public:
    /// Once before each frame.
    void Play();
    void LetGo();

private:
    struct Threat {
        Vector3 position;
        Vector3 velocity;
        float radius;
    };

    void Look(const PlayerShipBase& ship);
    Vector3 ChooseMove(const PlayerShipBase& ship) const;
    float GetDanger(Vector3 from, Vector3 to) const;

    List<Threat> threats;
    std::unordered_map<Ref<Component>, Vector3> lastSeenAt;
    bool isPressing = false;
};
