#pragma once

#include "progression/upgrades/upgrade_panel_look.h"

class AudioClip;
class ColorBlink;
class ParticleSystem;
class Renderer;
class TextMesh;
class TouchButton;
class UpgradePriceTable;
class UpgradeShopScreen;

/// Shows one kind of upgrade in the shop and names its price; the screen does the charging.
/// Enabled only while the kind's timer runs. `stars` is always the player's balance.
class UpgradeShopPanel : public Script {
public:
    void Describe(Schema& schema) override;

    /// Each time the shop opens, before anything else.
    void Init(int newLevel, int newCap, UpgradeShopScreen& shop, int stars);
    void Refresh(int stars);
    /// The kind has reached a new level: plays its sound and redraws.
    void Select(int newLevel, int pending, int stars);
    void SetLevel(int stars, int newLevel);
    void AddPendingLevel(int stars);
    void RemovePendingLevel(int stars);

    /// Of going on from this level.
    int GetPrice(int atLevel) const;
    bool CanBuy(int stars, int atLevel) const { return stars >= GetPrice(atLevel) && !IsUpgrading(); }
    float GetPriceMultiplier() const { return priceMultiplier; }
    void SetPriceMultiplier(float value) { priceMultiplier = value; }

    void PlayEffects();
    /// Also lets the effect play again.
    void StopPipEffect();
    bool IsActive() const { return GetGameObject().IsActiveSelf(); }
    void SetActive(bool active) { GetGameObject().SetActive(active); }
    void Disable() { SetEnabled(false); }

    std::string kindName;
    Ref<UpgradePriceTable> priceTable;
    /// What the info popup shows for this kind.
    Ref<GameObject> modelPrefab;
    Ref<TouchButton> unlockButton, buyButton, finishNowButton;

protected:
    void Update() override;

private:
    bool IsUpgrading() const;
    const UpgradePanelLook& GetLook() const;

    void ShowUpgrading(int stars);
    void ShowProgress(int stars);
    void ShowMaxed();
    void ShowOffer(int stars);
    void StopHighlight(Color resting);
    void SetPriceVisible(bool visible);
    void SetPriceTexts(int price, const UpgradePanelLook::Price& look);
    void ShowSalePrice(bool onSale, int atLevel);

    void CreateEffects();
    void SetLevelBarVisible(bool visible);
    void RefreshLevelBar();
    void ShowGroup(int group);
    void MarkNewLevel();
    void UpdateNewestPip(int blinkPhase);

    Ref<Renderer> background;
    Ref<TextMesh> titleText;

    Ref<TextMesh> priceText, secondPriceText;
    Ref<Renderer> priceIcon;

    Ref<GameObject> saleBadge;
    /// Holds the struck-through regular price, to the left of the price.
    Ref<Transform> saleGroup;
    Ref<TextMesh> regularPriceText;
    Ref<Renderer> regularPriceIcon;
    Ref<Transform> strikeLine;
    float strikeMargin = 0.5f;
    float saleGap = 2;

    /// One for each level of a group, which is GameConfig::levelsPerStep levels.
    List<Ref<Renderer>> pips;
    Ref<GameObject> levelBar;
    Ref<TextMesh> groupNumberText;
    Ref<Transform> groupEffectAnchor;
    Ref<GameObject> groupEffectPrefab;

    Ref<TextMesh> timeLeftText, finishNowCostText;
    Ref<Renderer> progressBar;
    Ref<ColorBlink> highlightBlink;
    Color notOwnedBlinkFirst, notOwnedBlinkSecond, ownedBlinkFirst, ownedBlinkSecond;
    Color normalHighlight, maxedHighlight;

    List<Ref<ParticleSystem>> selectEffects;
    Shared<AudioClip> levelUpSound, unlockSound;

    Ref<UpgradeShopScreen> screen;
    int level = 0;
    int pendingLevels = 0;
    int cap = 0;
    float priceMultiplier = 1;
    List<Ref<ParticleSystem>> pipEffect, groupEffect;
    bool pipEffectArmed = true;
};
