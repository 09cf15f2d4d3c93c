/*
 * Chooses what fills the wait for a level and carries the choice across the scene change.
 * ShowForLevelLoad runs ShowContent animated, which picks an item hint, a friend's message, a
 * rival comparison or an ordinary hint, keeps hint texts in static fields and leads to the
 * scheduled load. In the next scene Start, when showMap is stored as 0, runs ShowContent without
 * animation, and the static fields bring the same hint back. CoverAndClose leaves through the
 * curtain, and OnCurtainCovered closes the screen and raises OnDismissed.
 */
#include "screens/stage/loading_screen.h"

#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/social/social_data_service.h"
#include "platform/scene/scene_manager.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_store.h"
#include "ui/screen_curtain.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(LoadingScreen);

namespace {

constexpr float loadDelay = 0.5f;
/// Once every hint has been shown in turn.
constexpr float randomHintChance = 0.1f;

bool HasItemWithHint() { return ItemStore::GetInstance().HasItemA(); }

}  // namespace

void LoadingScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("loadingIndicator", loadingIndicator).Required();
    schema.Field("continueButton", continueButton).Required();
    schema.Field("spareObjects", spareObjects);
    schema.Field("hintPanel", hintPanel).Required();
    schema.Field("hintText", hintText).Required();
    schema.Field("itemHintKey", itemHintKey).Required();
    schema.Field("hintKeys", hintKeys);
    schema.Field("extraHintKeys", extraHintKeys);
    schema.Field("dragHintKey", dragHintKey);
    schema.Field("hintHeading", hintHeading).Required();
    schema.Field("hintTitleKey", hintTitleKey).Required();
    schema.Field("messageTitleKey", messageTitleKey).Required();
    schema.Field("messageKeys", messageKeys).Required();
    DescribeComparison(schema);
}

void LoadingScreen::OnEnable() {
    ScreenBase::OnEnable();
    // A stored 0 is needed to show the screen on start; with nothing stored, the default of 1
    // leaves it closed.
    showOnStart = PrefsStore::GetInt(PrefKeys::showMap, 1) == 0;
    UiManager::OnLeaveAfterCover21.AddWhileEnabled(this, &LoadingScreen::ShowForLevelLoad);
}

void LoadingScreen::Start() {
    if (showOnStart) ShowOnStart();
}

void LoadingScreen::ShowOnStart() {
    OpenImmediate();
    continueButton->SetActive(true);
    InputLayer::SetTouchEnabled(true);
    ShowContent(false);
}

void LoadingScreen::ShowForLevelLoad() {
    OpenImmediate();
    continueButton->SetActive(false);
    ShowContent(true);
    ScreenCurtain::GetInstance().Show(false);
}

void LoadingScreen::ShowContent(bool animated) {
    // The static flag still holds the last load's result, so a new choice has to clear it; the
    // unanimated pass needs it as it stands.
    if (animated) hintVisible = false;
    bool showsRival = false;
    if (HasItemWithHint() && PrefsStore::GetInt(PrefKeys::itemHintDue, 1) == 1) {
        SetHint(itemHintKey);
        PrefsStore::SetInt(PrefKeys::itemHintDue, 0);
    } else if (animated && ShowFriendMessage()) {
    } else if (SocialDataService::GetOrCreate().GetRival() &&
               PrefsStore::GetInt(PrefKeys::nextLoadingHint) >= hintKeys.Count()) {
        // With five hint keys, showing the last stores 5, so the next scene's pass arrives here
        // too; hintVisible is still true then and keeps that hint on screen instead of a
        // comparison.
        showsRival = !hintVisible;
    } else if (animated) {
        PickHint();
    } else if (!hintVisible) {
        continueButton->SetActive(false);
        CoverAndClose();
    }

    loadingIndicator->SetActive(animated);
    for (const Ref<GameObject>& object : spareObjects) object->SetActive(false);
    hintPanel->SetActive(hintVisible);
    hintText->SetText(hint);
    // The longest hints, in the wider languages, would otherwise run past the panel's edges.
    if (const Ref<LocalizedText> fit = hintText->GetGameObject().GetComponent<LocalizedText>()) fit->FitToBounds();
    hintHeading->key = hintIsMessage ? messageTitleKey : hintTitleKey;
    hintHeading->Refresh();
    rivalPanel->SetActive(showsRival);
    // The animated comparison schedules the load itself once its last tween ends, so returning
    // here keeps it from being scheduled twice.
    if (showsRival) return ShowComparison(animated);
    if (animated) ScheduleLevelLoad();
}

void LoadingScreen::SetHint(const std::string& key) {
    hintVisible = true;
    hint = Localization::Get(key);
    hintIsMessage = false;
}

// ShowContent calls this only when animated; the next scene's pass reuses the formatted text in
// the static fields. A kind without an entry in messageKeys counts as no message.
bool LoadingScreen::ShowFriendMessage() {
    const std::optional<SocialDataService::FriendMessage> message =
        SocialDataService::GetOrCreate().TakeFriendMessage();
    if (!message || !messageKeys.HasIndex(message->kind)) return false;
    hintVisible = true;
    hint = Text::Format(Localization::Get(messageKeys[message->kind]), message->senderName);
    hintIsMessage = true;
    return true;
}

// With three keys the stored index runs 0, 1, 2 and stops at 3. From then on a draw of 0.1 or more
// shows nothing, so about nine calls in ten choose no hint.
void LoadingScreen::PickHint() {
    const int next = PrefsStore::GetInt(PrefKeys::nextLoadingHint);
    if (hintKeys.HasIndex(next)) {
        PrefsStore::SetInt(PrefKeys::nextLoadingHint, next + 1);
        return SetHint(hintKeys[next]);
    }
    if (Random::Value() >= randomHintChance) return;
    List<std::string> keys = hintKeys;
    for (const std::string& key : extraHintKeys) keys.push_back(key);
    if (GameState::GetControlMode() != ControlMode::Absolute)
        keys.RemoveIf([this](auto& key) { return key == dragHintKey; });
    if (HasItemWithHint()) keys.push_back(itemHintKey);
    if (!keys.empty()) SetHint(keys[Random::Range(0, keys.Count())]);
}

void LoadingScreen::ScheduleLevelLoad() { Invoke(&LoadingScreen::LoadLevel, loadDelay); }

void LoadingScreen::LoadLevel() {
    SceneManager::LoadSceneAsync(GameState::GetSceneName());
    OnLevelLoadStarted.Raise();
}

void LoadingScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == continueButton->GetName()) CoverAndClose();
}

void LoadingScreen::CoverAndClose() {
    ScreenCurtain::OnCovered.AddUnique(this, &LoadingScreen::OnCurtainCovered);
    ScreenCurtain::GetInstance().Show(true);
}

void LoadingScreen::OnCurtainCovered() {
    // OnCovered is shared, so a handler left on it would also run at covers asked for by other
    // screens.
    ScreenCurtain::OnCovered.RemoveAll(this);
    Close();
    OnDismissed.Raise();
}
