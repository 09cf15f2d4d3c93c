/*
 * Holds the rules and the display of a single power-up on sale. One table ties each power-up to
 * its upgrade, pressure mode, maximum, item bonus and ship setter, and the methods look their row
 * up there instead of branching. Stocks, stars and ownership are read from PlayerProgress at each
 * call, so the panel keeps no copy that could go stale, but its look changes only when SetSegments
 * or Refresh is called. BuildSegments has to run before segments are lit or blinked.
 */
#include "screens/shop/power_up_panel.h"

#include "effects/animation/blink_components.h"
#include "foundation/game_config.h"
#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "progression/upgrades/level_curves.h"
#include "ship/player_ship_base.h"
#include "tween/transitions/fade_transition.h"
#include "ui/color_holder.h"
#include "ui/controls/touch_button.h"
#include "ui/text/text_colors.h"

namespace {

constexpr int priceOfInvalidCount = 1000;

// The member pointers let one piece of code read a different field or call a different method for
// each power-up.
struct Traits {
    UpgradeKind upgrade;
    PressureMode pressureMode;
    int GameConfig::*maximum;
    int (ItemStore::*getBonus)() const;
    void (PlayerShipBase::*setLevel)(int);
};

// Rows follow the values of PowerUp, not the upgrade names: Blast is 1 and so finds the second
// row, U7. A value beyond the table makes at() throw.
const Traits& TraitsOf(PowerUp powerUp) {
    static constexpr std::array<Traits, PlayerProgress::stockCount> traits{{
        {UpgradeKind::U5, PressureMode::Beam, &GameConfig::maxStock0, &ItemStore::GetCountV,
         &PlayerShipBase::SetLevelU5},
        {UpgradeKind::U7, PressureMode::Blast, &GameConfig::maxStock1, &ItemStore::GetCountW,
         &PlayerShipBase::SetLevelU7},
        {UpgradeKind::U6, PressureMode::Shield, &GameConfig::maxStock2, &ItemStore::GetCountX,
         &PlayerShipBase::SetLevelU6},
    }};
    return traits.at(static_cast<std::size_t>(powerUp));
}

}  // namespace

void PowerUpPanel::Describe(Schema& schema) {
    schema.Field("powerUp", powerUp);
    schema.Field("root", root).Required();
    schema.Field("button", button).Required();
    schema.Field("lockedMarker", lockedMarker).Required();
    schema.Field("pressureMarker", pressureMarker).Required();
    schema.Field("prices", prices).Required();
    schema.Field("segmentsParent", segmentsParent).Required();
    schema.Field("litMaterial", litMaterial).Required();
    schema.Field("priceTag", priceTag).Required();
    schema.Field("shortPriceTag", shortPriceTag).Required();
    schema.Field("maximumColour", maximumColour).Required();
}

void PowerUpPanel::BuildSegments() { segments = segmentsParent->GetComponentsInChildren<Renderer>(); }

int PowerUpPanel::GetStock() const { return PlayerProgress::GetStock(static_cast<int>(powerUp)); }

void PowerUpPanel::SetStock(int count) const { PlayerProgress::SetStock(static_cast<int>(powerUp), count); }

int PowerUpPanel::GetMaximum() const { return GameConfig::GetInstance().*TraitsOf(powerUp).maximum; }

bool PowerUpPanel::IsOwned() const { return PlayerProgress::IsUpgradeOwned(TraitsOf(powerUp).upgrade); }

int PowerUpPanel::GetPrice(int count) const { return count < 0 ? priceOfInvalidCount : prices->GetAt(count); }

// The price is looked up last, so a full stock never asks for one. With a maximum of 3, only the
// prices at 0, 1 and 2 are needed.
bool PowerUpPanel::CanBuy() const {
    return IsOwned() && !IsFull() && PlayerProgress::GetStars() >= GetPrice(GetStock());
}

PressureMode PowerUpPanel::GetPressureMode() const { return TraitsOf(powerUp).pressureMode; }

void PowerUpPanel::ResetStock() const {
    const std::string keepKey = PrefKeys::KeepStock(static_cast<int>(powerUp));
    // The keep mark is used up by the call that honours it. With the mark set and 3 units held,
    // the first call clears the mark and leaves 3, and the next one sets the stock to 0.
    PrefsStore::GetScrambledInt(keepKey) != 0 ? PrefsStore::SetScrambledInt(keepKey, 0) : SetStock(0);
}

void PowerUpPanel::AddBonus() const {
    const int bonus = (ItemStore::GetInstance().*TraitsOf(powerUp).getBonus)();
    // Units beyond the maximum are dropped: 2 held and a bonus of 3 give 4 if the maximum is 4.
    if (bonus > 0) SetStock(Mathf::Clamp(PrefsStore::AddToCount(GetStock(), bonus), 0, GetMaximum()));
}

// An upgrade level below 0 is passed on as 0, while higher levels reach the ship unchanged.
void PowerUpPanel::LendTo(PlayerShipBase& ship) const {
    const Traits& traits = TraitsOf(powerUp);
    (ship.*traits.setLevel)(std::max(0, PlayerProgress::GetUpgradeLevel(traits.upgrade)));
}

void PowerUpPanel::SetSegments(FadeTransition& fade) const {
    // A stock larger than the number of segments lights just those that exist. Segments past the
    // stock are not touched.
    for (int i = 0; i < std::min(GetStock(), segments.Count()); ++i) {
        segments[i]->SetMaterial(litMaterial);
        segments[i]->GetMaterial()->SetColor(litMaterial->GetColor().WithAlpha(1));
        fade.SetRendererBaseAlpha(*segments[i], 1);
    }
}

// The index counts from 0, so a stock of 2, passed before a unit is added, means the third
// segment.
void PowerUpPanel::BlinkSegment(int index) const {
    SingleBlink& blink = *segmentsParent->GetComponent<SingleBlink>();
    blink.target = segments[index]->GetGameObject();
    blink.StartBlink();
}

void PowerUpPanel::Refresh(const std::string& maximumLabelKey) const {
    IsOwned() ? button->SetInteractable(CanBuy()) : button->ShowImmediate(false);
    lockedMarker->SetActive(!IsOwned());
    // The two tags exclude each other. A player with 50 stars facing a price of 80 sees the short
    // tag, and with 80 stars the normal one. A power-up that is neither owned nor full shows none.
    priceTag->GetGameObject().SetActive(IsFull() || CanBuy());
    shortPriceTag->GetGameObject().SetActive(IsOwned() && !IsFull() && !CanBuy());

    const std::string label = IsFull() ? Localization::Get(maximumLabelKey) : std::to_string(GetPrice(GetStock()));
    priceTag->SetText(label);
    shortPriceTag->SetText(label);
    if (IsFull()) TextMeshUtil::SetColorKeepAlpha(*priceTag, maximumColour->color);
}
