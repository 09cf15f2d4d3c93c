#pragma once

#include "platform/scripting.h"

class ColorHolder;
class FadeTransition;
class IntListAsset;
class Material;
class PlayerShipBase;
class Renderer;
class TextMesh;
class TouchButton;
enum class PressureMode;

/// The numbers are those of the stocks in PlayerProgress.
enum class PowerUp { Beam = 0, Blast = 1, Shield = 2 };

/// One power-up on sale before a level.
class PowerUpPanel {
public:
    void Describe(Schema& schema);
    void BuildSegments();

    int GetStock() const;
    void SetStock(int count) const;
    int GetMaximum() const;
    bool IsFull() const { return GetStock() >= GetMaximum(); }
    bool IsOwned() const;
    /// Of the next unit, for a player who holds `count`.
    int GetPrice(int count) const;
    bool CanBuy() const;
    PressureMode GetPressureMode() const;

    /// Empties the stock, unless it is to be kept this once.
    void ResetStock() const;
    /// Adds the free units that items give.
    void AddBonus() const;
    /// Lets the ship use the power-up in this run even when it is not owned.
    void LendTo(PlayerShipBase& ship) const;

    /// Lights a segment for each unit. `fade` is the screen's.
    void SetSegments(FadeTransition& fade) const;
    void BlinkSegment(int index) const;
    void Refresh(const std::string& maximumLabelKey) const;

    PowerUp powerUp = PowerUp::Beam;
    Ref<GameObject> root;
    Ref<TouchButton> button;
    Ref<GameObject> lockedMarker;
    Ref<GameObject> pressureMarker;

private:
    /// By the units held.
    Shared<IntListAsset> prices;
    /// Its children are the segments, in order, and it has a SingleBlink.
    Ref<Transform> segmentsParent;
    Shared<Material> litMaterial;
    Ref<TextMesh> priceTag;
    /// Takes the price tag's place when the player has too few stars.
    Ref<TextMesh> shortPriceTag;
    Shared<ColorHolder> maximumColour;

    List<Ref<Renderer>> segments;
};
