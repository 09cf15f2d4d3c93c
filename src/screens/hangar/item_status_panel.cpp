/*
 * Shows the timed item that is running and hands out items granted by the reward reveal. A grant
 * passes through GrantItem, Refresh and Activate in that order: the store gets the item, Refresh
 * picks the entry and fills the panel, and Activate slides it in and starts the clock. Update then
 * redraws the time until the entry stops running, when Expire slides the panel out.
 */
#include "screens/hangar/item_status_panel.h"

#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_store.h"

VELTRANE_COMPONENT(ItemStatusPanel);

namespace {

constexpr float hideDelay = 0.5f;

}  // namespace

void ItemStatusPanel::Describe(Schema& schema) {
    schema.Field("panel", panel).Required();
    schema.Field("timeText", timeText).Required();
    schema.Field("nameText", nameText).Required();
    schema.Field("sound", sound).Required();
}

void ItemStatusPanel::Awake() {
    HidePanel();
    SetEnabled(false);
    // The subscription must work while the component is disabled, which is its state between
    // items.
    RewardRevealScreen::OnRewardGranted.Add(this, &ItemStatusPanel::OnRewardGranted);
}

std::string ItemStatusPanel::FormatTime(float seconds) {
    // Negative time counts as zero and fractions are dropped: 125.9 becomes 125 and reads 02:05.
    // Minutes do not roll over into hours, so 3600 reads 60:00.
    const int whole = Mathf::FloorToInt(std::max(seconds, 0.0f));
    return Text::Format("{:02}:{:02}", whole / 60, whole % 60);
}

int ItemStatusPanel::GetUsedCount() const { return entry && entry->IsNewlyGranted() ? 1 : 0; }

void ItemStatusPanel::Refresh() {
    // Drops a HidePanel still pending from Expire, which would otherwise hide the panel just
    // refreshed.
    CancelInvoke();
    entry = ItemStore::GetInstance().FirstRunningTimedEntry();
    panel->SetActive(entry != nullptr);
    SetEnabled(entry && !entry->IsNewlyGranted());
    if (!entry) return;
    nameText->SetText(Text::Replace(Localization::Get(entry->GetDefinition().GetNameKey()), "\n", " "));
    nameText->FitToBounds();
    UpdateTime();
}

void ItemStatusPanel::ActivateFrom(float clipFraction) {
    // One slide and one clock start per item; the flag stays set until Expire clears it.
    if (activated || !entry) return;
    activated = true;
    if (panel->IsActiveSelf()) {
        Animation& animation = *panel->GetComponent<Animation>();
        animation.Play("start");
        animation.GetState("start").SetNormalizedTime(clipFraction);
    }
    // An item whose clock already runs keeps its remaining time.
    if (!entry->IsNewlyGranted()) return;
    entry->ResetForRun();
    sound->Play();
    SetEnabled(true);
}

void ItemStatusPanel::OnRewardGranted(RewardRevealScreen::GrantKind kind, const PendingOffer& offer) {
    if (kind != RewardRevealScreen::GrantKind::CardOrItem) return;
    ItemStore::GetInstance().GrantItem(offer.object, true);
    Refresh();
    Activate();
}

void ItemStatusPanel::UpdateTime() {
    if (entry) timeText->SetText(FormatTime(entry->GetTimeLeft()));
    if (entry && entry->IsRunning()) return;
    Expire();
    SetEnabled(false);
}

void ItemStatusPanel::Expire() {
    // The exchange runs first, so the flag is cleared even if the panel is inactive, and a
    // repeated call does nothing.
    if (!std::exchange(activated, false) || !panel->IsActiveSelf()) return;
    panel->GetComponent<Animation>()->Play("end");
    Invoke(&ItemStatusPanel::HidePanel, hideDelay);
}
