#pragma once

#include "foundation/play_mode.h"
#include "platform/scripting.h"
#include "progression/drop_weights.h"

class Material;

enum class CardEffect {
    AltWeaponSetup = 0,
    StartAtLevel10 = 2,
    AltProjectiles = 4,
    ContactShield = 5,
    HalfLevelSteps = 6,
    QuickBeam = 7,
};

/// A collectible of five pieces. A complete card can be made the active one, whose look, factors and effects the ship
/// then takes. The card saves its own pieces, at every change.
class Card : public Script {
public:
    static constexpr int PiecesPerCard = 5;

    void Describe(Schema& schema) override;
    void Load();

    virtual bool IsComplete() const { return GetPieceCount() >= PiecesPerCard; }
    virtual bool HasAnyPiece() const { return GetPieceCount() > 0; }
    virtual bool CanDrop(PlayMode mode, int difficulty, int level) const;
    virtual bool IsAvailableAtLevel(int level) const;
    float GetWeight(int difficulty) const { return weights.Get(difficulty); }

    int GetPieceCount() const;
    bool HasPiece(int index) const { return pieces[index]; }
    /// True when the piece is new.
    bool AddPiece(int index);
    void CompleteAll();
    /// Piece 0 is bit 4.
    int GetPieceMask() const;
    void SetPieceMask(int mask);
    /// Like SetPieceMask, but saves only the count.
    void ApplyPieceMask(int mask);
    void SavePieceCount() const;
    /// The first piece lacking from `start` on, going round; 0 when the card is complete.
    int GetMissingPieceFrom(int start) const;
    int GetRandomMissingPiece() const;

    const std::string& GetKey() const { return key; }
    int GetNumber() const { return number; }
    /// The localised name, advantage and drawback.
    std::string GetTextA() const;
    std::string GetTextB() const;
    std::string GetTextC() const;

    float GetHealthFactor() const { return healthFactor; }
    float GetSpeedFactor() const { return speedFactor; }
    /// How far up its range of shots the main gun reaches; 1 is all the way.
    float GetWeaponValue() const { return weaponValue; }
    float GetItemDropBonus() const { return itemDropBonus; }
    bool HasEffect(CardEffect effect) const { return effects.Contains(effect); }
    int GetBonus10() const;
    float GetBeamFactor() const;

    /// The ship's four looks, from intact to wrecked. The first is also the card's face.
    const List<Shared<Material>>& GetMaterials() const { return materials; }
    const Shared<Material>& GetWingmanMaterial() const { return wingmanMaterial; }
    /// The look of an owned piece.
    const Shared<Material>& GetSlotMaterial() const { return slotMaterial; }

    /// The card that is given whole as the social reward.
    bool IsPendingCard() const { return pendingCard; }
    /// The card has a second form, with another name and the low-resolution look.
    bool HasBonusForm() const { return bonusForm; }
    /// That form shows once the player owns every item and a second card.
    bool IsInBonusForm() const;

private:
    std::string key;
    int number = 0;
    /// Names the card in its bonus form.
    int altTextNumber = 0;
    float healthFactor = 1;
    float speedFactor = 1;
    float weaponValue = 1;
    float itemDropBonus = 0;
    List<CardEffect> effects;
    DropWeights weights;
    /// Level 1 first. The card does not drop in levels beyond the list.
    List<bool> levelAvailability;
    List<Shared<Material>> materials;
    Shared<Material> wingmanMaterial;
    Shared<Material> slotMaterial;
    bool pendingCard = false;
    bool bonusForm = false;

    List<bool> pieces = List<bool>(PiecesPerCard, false);
};
