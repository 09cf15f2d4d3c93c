#pragma once

#include "platform/scripting.h"

class PlayerShipBase;
class Renderer;

/// A full-view overlay that reddens when a ship is hurt and fades back, and pulses while the weakest ship it tracks
/// is at a quarter of its health or less. It is disabled while there is nothing to show.
class LowHealthOverlay : public Script {
public:
    /// Health fractions at or below this pulse.
    static constexpr float pulseBelow = 0.25f;

    void Describe(Schema& schema) override;

    void Bump();
    void TrackShips();
    void UntrackShip(PlayerShipBase& ship);
    /// From now on the overlay rises to full and stays there.
    void RampToFull() { rampToFull = true; }
    /// For good: play is over.
    void Hide();

    float GetOverlayLevel() const { return overlayLevel; }

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnShipDamaged(PlayerShipBase&) { Bump(); }
    float GetWeakestHealth() const;

    Ref<Renderer> overlayRenderer;
    /// Per second.
    float fadeSpeed = 0;
    /// What a hit adds to the level.
    float bumpAmount = 0;
    /// Radians a second of the pulse; the ramp to full climbs at 0.45 of it.
    float pulseSpeed = 1;
    Color calmColour = Color::black;
    Color alarmColour = Color::red;
    Vector3 altLayoutScale;
    bool rampToFull = false;
    /// 0 shows the calm colour, 1 the alarm colour.
    float overlayLevel = 0;
    bool alwaysPulse = false;
    /// How far from its middle, in its width, the overlay's picture is clear, as its square stretched; 0 draws it
    /// all. That middle is then left out of the drawing.
    float clearRadius = 0;

    List<Ref<PlayerShipBase>> trackedShips;
};
