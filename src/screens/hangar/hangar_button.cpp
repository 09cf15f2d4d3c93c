/*
 * Supplies the popup handling and routine restart that the self-managing menu buttons share.
 */
#include "screens/hangar/hangar_button.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "screens/popups/quit_confirm_popup.h"
#include "screens/popups/reward_ad_popup.h"

bool HangarButton::HasReturnedFromLevel() { return PrefsStore::GetInt(PrefKeys::returnedFromLevel) != 0; }

void HangarButton::FollowRewardPopup() { RewardAdPopup::OnClosed.Add(this, &HangarButton::Unblock); }

void HangarButton::FollowQuitPopup() {
    QuitConfirmPopup::OnOpened.Add(this, [this] {
        // A button that was already unusable must not subscribe, since Unblock would make it
        // interactable on close.
        if (!IsVisibleInHierarchy() || !IsInteractable()) return;
        QuitConfirmPopup::OnClosed.AddUnique(this, &HangarButton::Unblock);
        SetInteractable(false);
    });
}

void HangarButton::RestartRoutine(Routine routine) {
    // Stopping comes first, even when an inactive object means nothing new starts.
    StopAllCoroutines();
    if (GetGameObject().IsActiveInHierarchy()) StartCoroutine(std::move(routine));
}
