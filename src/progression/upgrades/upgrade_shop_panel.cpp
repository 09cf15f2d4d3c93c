/*
 * Draws one upgrade kind in the shop in one of three states: waiting on its timer, at the cap, or
 * on offer at a price. The calls that change the level or the pending count store the numbers and
 * end in Refresh, which picks the state afresh. Init has to come first, because it supplies the
 * screen whose look the drawing reads. Refresh leaves the script enabled only while the timer
 * runs; Update then redraws the progress, and once the timer has stopped it makes a full Refresh,
 * which disables the script again.
 */
#include "progression/upgrades/upgrade_shop_panel.h"

#include "effects/animation/blink_components.h"
#include "foundation/game_state.h"
#include "foundation/prefs_store.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_store.h"
#include "progression/upgrades/upgrade_price_table.h"
#include "progression/upgrades/upgrade_timers.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "ui/controls/touch_button.h"
#include "ui/menu_camera.h"
#include "ui/text/text_colors.h"

VELTRANE_COMPONENT(UpgradeShopPanel);

namespace {

// Skips a part that the panel does not have, so callers can pass optional parts unchecked.
void Show(Ref<Component> part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

void Write(Ref<TextMesh> label, const std::string& text, Color color) {
    if (!label) return;
    label->SetText(text);
    TextMeshUtil::SetColorKeepAlpha(*label, color);
}

float WidthOf(Ref<Renderer> renderer) { return renderer ? renderer->GetBounds().GetSize().x : 0; }

}  // namespace

// The required fields are used below without a test. The optional ones are tested first or go
// through Show, Write or WidthOf, so a field that stops being required needs such a test wherever
// it is used.
void UpgradeShopPanel::Describe(Schema& schema) {
    schema.Field("kindName", kindName).Required();
    schema.Field("priceTable", priceTable).Required();
    schema.Field("pips", pips).Required();
    schema.Field("levelBar", levelBar).Required();
    schema.Field("groupNumberText", groupNumberText).Required();
    schema.Field("background", background).Required();
    schema.Field("titleText", titleText).Required();
    schema.Field("buyButton", buyButton).Required();
    schema.Field("priceText", priceText).Required();
    schema.Field("priceIcon", priceIcon).Required();
    schema.Field("saleGroup", saleGroup).Required();
    schema.Field("regularPriceText", regularPriceText).Required();
    schema.Field("strikeLine", strikeLine).Required();
    schema.Field("secondPriceText", secondPriceText);
    schema.Field("modelPrefab", modelPrefab);
    schema.Field("saleBadge", saleBadge);
    schema.Field("regularPriceIcon", regularPriceIcon);
    schema.Field("strikeMargin", strikeMargin);
    schema.Field("saleGap", saleGap);
    schema.Field("unlockButton", unlockButton);
    schema.Field("finishNowButton", finishNowButton);
    schema.Field("finishNowCostText", finishNowCostText);
    schema.Field("timeLeftText", timeLeftText);
    schema.Field("progressBar", progressBar);
    schema.Field("highlightBlink", highlightBlink);
    schema.Field("notOwnedBlinkFirst", notOwnedBlinkFirst);
    schema.Field("notOwnedBlinkSecond", notOwnedBlinkSecond);
    schema.Field("ownedBlinkFirst", ownedBlinkFirst);
    schema.Field("ownedBlinkSecond", ownedBlinkSecond);
    schema.Field("normalHighlight", normalHighlight);
    schema.Field("maxedHighlight", maxedHighlight);
    schema.Field("groupEffectAnchor", groupEffectAnchor);
    schema.Field("groupEffectPrefab", groupEffectPrefab);
    schema.Field("selectEffects", selectEffects);
    schema.Field("levelUpSound", levelUpSound);
    schema.Field("unlockSound", unlockSound);
}

void UpgradeShopPanel::Init(int newLevel, int newCap, UpgradeShopScreen& shop, int stars) {
    // Read again at each opening, so a multiplier given to SetPriceMultiplier lasts only until the
    // next Init.
    priceMultiplier = ItemStore::GetInstance().GetPriceFactor();
    cap = newCap;
    // The old value is empty only on the first call, so the effects are created once however often
    // the shop opens. The screen is already stored by the time CreateEffects asks GetLook for a
    // prefab.
    if (!std::exchange(screen, shop)) {
        CreateEffects();
        // A wait keeps the ground it finds, and one that is running at the first showing, as after a restart, would
        // find the plate's own white.
        background->SetMaterial(GetLook().ownedBackground);
    }
    SetLevel(stars, newLevel);
}

void UpgradeShopPanel::Select(int newLevel, int pending, int stars) {
    // A kind that is not owned stands at -1, so arriving at 0 is the unlocking and any other level
    // is a raise. Without a clip for the case nothing is played.
    if (const Shared<AudioClip>& sound = newLevel == 0 ? unlockSound : levelUpSound) {
        AudioSource::PlayClipAtPoint(sound, MenuCamera::GetInstance().GetTransform().GetPosition(),
                                     GameState::GetVolumeA());
    }
    level = newLevel;
    pendingLevels = pending;
    Refresh(stars);
}

void UpgradeShopPanel::SetLevel(int stars, int newLevel) {
    level = newLevel;
    pendingLevels = 0;
    Refresh(stars);
}

void UpgradeShopPanel::AddPendingLevel(int stars) {
    // The first purchase moves the level itself from -1 to 0 and leaves nothing pending. After
    // that the level stays and the count grows: level 4 with two pending is priced as level 6.
    if (level < 0) {
        level = 0;
    } else {
        ++pendingLevels;
    }
    Refresh(stars);
}

void UpgradeShopPanel::RemovePendingLevel(int stars) {
    --pendingLevels;
    Refresh(stars);
}

int UpgradeShopPanel::GetPrice(int atLevel) const {
    return Mathf::RoundToInt((atLevel < 0 ? priceTable->GetBaseValue() : priceTable->GetValue(atLevel)) *
                             priceMultiplier);
}

bool UpgradeShopPanel::IsUpgrading() const { return UpgradeTimers::GetInstance().IsTimerRunning(kindName); }

const UpgradePanelLook& UpgradeShopPanel::GetLook() const { return screen->panelLook; }

void UpgradeShopPanel::Update() {
    // Without a screen there is no look to draw with. The Refresh inside Init enables the script
    // again if the timer is running.
    if (!screen) return Disable();
    if (IsUpgrading()) {
        ShowProgress(PlayerProgress::GetStars());
    } else {
        // Draws from the level stored here; a raised one reaches the panel through Select or
        // SetLevel.
        Refresh(PlayerProgress::GetStars());
    }
}

void UpgradeShopPanel::Refresh(int stars) {
    const bool upgrading = IsUpgrading();
    const bool owned = level >= 0;
    // Pending levels count towards the cap: with a cap of 20, level 18 and two pending is already
    // maxed.
    const bool maxed = owned && level + pendingLevels >= cap;
    SetEnabled(upgrading);
    if (saleBadge) saleBadge->SetActive(priceTable->IsOnSale());
    Show(finishNowButton, upgrading);
    Show(buyButton, !upgrading && !maxed);
    // A kind not yet owned shows this button together with the buy button, as it cannot be maxed.
    Show(unlockButton, !upgrading && !owned);

    if (upgrading) {
        ShowUpgrading(stars);
    } else if (maxed) {
        ShowMaxed();
    } else {
        ShowOffer(stars);
    }
    SetLevelBarVisible(owned);
    // Has to follow the drawing of the state, which starts or stops the highlight: the level bar
    // chooses its group by whether that is blinking.
    if (owned) RefreshLevelBar();
}

void UpgradeShopPanel::ShowUpgrading(int stars) {
    // With the mark cleared, the level bar drawn after this no longer points out the last level
    // reached. The effect is stopped here as well because the level bar is not refreshed for a
    // kind that is not owned.
    PrefsStore::SetInt(PrefKeys::UpgradeNewLevel(kindName), 0);
    StopPipEffect();
    ShowProgress(stars);
    if (level < 0) background->SetMaterial(GetLook().notOwnedBackground);
}

void UpgradeShopPanel::ShowProgress(int stars) {
    // Without a time text nothing of the wait is drawn, the blink included.
    if (!timeLeftText) return;
    // This runs again and again during the wait, so the blink is started only when it is not yet
    // running. Its object is shown first because ShowOffer hides it for a kind not owned.
    if (highlightBlink && !highlightBlink->IsRunning()) {
        Show(highlightBlink, true);
        highlightBlink->Start(level < 0 ? notOwnedBlinkFirst : ownedBlinkFirst,
                              level < 0 ? notOwnedBlinkSecond : ownedBlinkSecond);
    }
    const UpgradeTimers& timers = UpgradeTimers::GetInstance();
    timeLeftText->SetText(timers.GetTimeLeftText(kindName));
    const int cost = timers.GetFinishNowCost(kindName);
    Write(finishNowCostText, std::to_string(cost),
          (stars >= cost ? GetLook().buyPrice : GetLook().unaffordablePrice).color);
    if (finishNowButton) finishNowButton->SetInteractable(stars >= cost);
    // The screen's selected index serves as the blink phase: zero gives the empty pip, anything
    // else the blinking one.
    UpdateNewestPip(screen->GetSelectedIndex());
    // The offset goes from -0.5 with the whole wait left to 0.5 with none left; a quarter left
    // gives 0.25.
    if (progressBar)
        progressBar->GetMaterial()->SetMainTextureOffset({0.5f - timers.GetRemainingFraction(kindName), 0});
}

void UpgradeShopPanel::ShowMaxed() {
    StopHighlight(maxedHighlight);
    SetPriceVisible(false);
    TextMeshUtil::SetColorKeepAlpha(*titleText, GetLook().maxedTitle);
    background->SetMaterial(GetLook().maxedBackground);
}

void UpgradeShopPanel::ShowOffer(int stars) {
    const UpgradePanelLook& look = GetLook();
    const bool owned = level >= 0;
    const int price = GetPrice(owned ? level + pendingLevels : level);
    const bool affordable = stars >= price;
    const bool onSale = priceTable->IsOnSale();

    buyButton->SetInteractable(affordable);
    StopHighlight(normalHighlight);
    if (!owned) Show(highlightBlink, false);
    SetPriceVisible(true);
    // Too few stars outweighs a sale, and a sale outweighs ownership, so a reduced price that is
    // still out of reach gets the unaffordable look.
    SetPriceTexts(price, !affordable ? look.unaffordablePrice
                         : onSale    ? look.salePrice
                         : owned     ? look.buyPrice
                                     : look.unlockPrice);
    // Comes after the price is written, because the sale group is placed by the width of that
    // text.
    ShowSalePrice(onSale, owned ? level + pendingLevels : level);
    TextMeshUtil::SetColorKeepAlpha(*titleText, !owned       ? look.notOwnedTitle
                                                : affordable ? look.canBuyTitle
                                                             : look.cannotAffordTitle);
    background->SetMaterial(owned ? look.ownedBackground : look.notOwnedBackground);
}

void UpgradeShopPanel::StopHighlight(Color resting) {
    if (!highlightBlink) return;
    highlightBlink->Stop();
    // Paints the resting colour over whatever the blink left on its targets.
    for (const Ref<Renderer>& target : highlightBlink->renderers) target->GetMaterial()->SetColor(resting);
}

void UpgradeShopPanel::SetPriceVisible(bool visible) {
    Show(priceText, visible);
    Show(secondPriceText, visible);
    Show(priceIcon, visible);
}

void UpgradeShopPanel::SetPriceTexts(int price, const UpgradePanelLook::Price& look) {
    Write(priceText, std::to_string(price), look.color);
    Write(secondPriceText, std::to_string(price), look.color);
    priceIcon->SetMaterial(look.icon);
}

// The price that the same level costs once the sale is over: twice an odd price's half would be a star short of it.
void UpgradeShopPanel::ShowSalePrice(bool onSale, int atLevel) {
    saleGroup->GetGameObject().SetActive(onSale);
    if (!onSale) return;
    const int regular = atLevel < 0 ? priceTable->GetBaseValue() : priceTable->GetRegularValue(atLevel);
    regularPriceText->SetText(std::to_string(Mathf::RoundToInt(regular * priceMultiplier)));

    Vector3 scale = strikeLine->GetLocalScale();
    // Measured after the regular price is written, so the line fits the new digits. A margin of
    // 0.5, a text 3 wide and an icon 1 wide give a scale of 4.5; a missing icon adds nothing.
    scale.x = strikeMargin + WidthOf(regularPriceText) + WidthOf(regularPriceIcon);
    strikeLine->SetLocalScale(scale);

    Vector3 position = saleGroup->GetPosition();
    // A price at x 10 that is 4 wide, with a gap of 2, puts the group at 4, so a longer price
    // pushes it further left.
    position.x = priceText->GetTransform().GetPosition().x - WidthOf(priceText) - saleGap;
    saleGroup->SetPosition(position);
}
