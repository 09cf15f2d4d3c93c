/*
 * Shows the timed reward button in one of four looks, each with its own group of objects. Refresh
 * chooses the look and switches the groups, and it is called by reward events, by a lost
 * connection and when the shop is left. Update leaves the look alone and just rewrites the
 * countdown while the button is waiting. After a failed ad the refresh comes two seconds later.
 */
#include "ui/widgets/text_panel.h"

#include "foundation/application_manager.h"
#include "foundation/localization/localization.h"
#include "online/ads/ad_event_hub.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/text/text_mesh.h"
#include "progression/reward_manager.h"
#include "screens/shop/upgrade_shop_screen.h"

VELTRANE_COMPONENT(TextPanel);

namespace {

constexpr float refreshDelay = 2;

// The order matters: being offline hides the question of server time, and without server time
// readiness is not asked at all.
TextPanel::Look ChooseLook() {
    if (!ApplicationManager::IsInternetReachable()) return TextPanel::Look::Offline;
    const RewardManager& rewards = RewardManager::GetInstance();
    if (!rewards.HasServerTime()) return TextPanel::Look::Unavailable;
    return rewards.IsReady() ? TextPanel::Look::Ready : TextPanel::Look::Waiting;
}

}  // namespace

void TextPanel::Describe(Schema& schema) {
    TouchButton::Describe(schema);
    schema.Field("timeTexts", timeTexts);
    schema.Field("waitingObjects", waitingObjects);
    schema.Field("readyObjects", readyObjects);
    schema.Field("offlineObjects", offlineObjects);
    schema.Field("unavailableObjects", unavailableObjects);
    schema.Field("clipA", clipA);
    schema.Field("clipB", clipB);
    schema.Field("label", label);
    schema.Field("labelKey", labelKey);
    schema.Method("PlayClipA", &TextPanel::PlayClipA);
    schema.Method("PlayClipB", &TextPanel::PlayClipB);
}

void TextPanel::Init() {
    TouchButton::Init();
    for (Event<>* event :
         {&RewardManager::OnTimerElapsed, &RewardManager::OnRewardGranted, &RewardManager::OnRewardAvailable,
          &RewardManager::OnTimeResynced, &UpgradeShopScreen::OnLeaving}) {
        event->Add(this, &TextPanel::Refresh);
    }
    ApplicationManager::OnReachabilityChecked.Add(this, [this](bool reachable) {
        if (!reachable) Refresh();
    });
    AdEventHub::OnAdFailed.Add(this, [this] {
        // Restarts the delay on each failure: failures at 0 and 1 seconds give one refresh, at 3
        // seconds. It stops every coroutine of this component, so one added later would end here
        // too.
        StopAllCoroutines();
        // An inactive button starts no delayed refresh.
        if (GetGameObject().IsActiveInHierarchy()) StartCoroutine(RefreshLater());
    });
    Refresh();
}

void TextPanel::Update() {
    if (look == Look::Waiting) ShowTimeLeft();
}

void TextPanel::Refresh() {
    look = ChooseLook();
    ShowLook();
    // Fills in the time at once, so the newly shown texts do not keep an old value until the next
    // Update.
    if (look == Look::Waiting) ShowTimeLeft();
    if (label && Localization::Exists()) label->SetText(Localization::Get(labelKey));
}

void TextPanel::ShowLook() {
    // The order must match the Look enum, whose value is the index: Waiting 0, Ready 1, Offline 2,
    // Unavailable 3. A look added without a group makes at() throw.
    const std::array groups = {&waitingObjects, &readyObjects, &offlineObjects, &unavailableObjects};
    const List<Ref<GameObject>>& shown = *groups.at(static_cast<std::size_t>(look));
    for (const List<Ref<GameObject>>* group : groups) {
        // Tests membership in the shown group, not which group is being walked, so an object
        // listed under both Waiting and Ready stays on in either look.
        for (const Ref<GameObject>& object : *group) object->SetActive(shown.Contains(object));
    }
}

void TextPanel::ShowTimeLeft() {
    for (const Ref<TextMesh>& text : timeTexts) text->SetText(RewardManager::GetInstance().GetTimeLeftText());
}

void TextPanel::PlayOnce(const Shared<AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

Routine TextPanel::RefreshLater() {
    co_await WaitForSeconds{refreshDelay};
    // Checked after the wait, as the button may have been hidden in the meantime.
    if (IsVisibleInHierarchy()) Refresh();
}
