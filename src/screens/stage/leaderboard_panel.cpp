/*
 * Decides what the event tab shows for a stage tile and keeps it up to date. A refresh first looks
 * for an obstacle and shows its view; without one, an unlocked tile gets the event view, whose
 * countdown then runs each second. The scores are asked for while none are held, and the reply is
 * filtered, sorted and cut to the rows around the player. The side of the event is read from the
 * tile on each refresh, and the title, the colour and the timeline all follow it.
 */
#include "screens/stage/leaderboard_panel.h"

#include "foundation/application_manager.h"
#include "foundation/game_config.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/names.h"
#include "levels/tiles/stage_select_panel.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "online/social/social_identity.h"
#include "platform/graphics/material.h"
#include "platform/text/text_mesh.h"
#include "progression/event_window.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/color_holder.h"
#include "ui/text/text_colors.h"

VELTRANE_COMPONENT(LeaderboardPanel);

namespace {

/// Null for a malformed element, and for somebody who is no friend.
Shared<FriendRecord> ReadEntry(const Json& element) {
    const std::optional<Json> entry = Json::Parse(element.ToText());
    if (!entry || !entry->IsObject()) {
        Debug::LogError("An event score is not a JSON object");
        return nullptr;
    }
    const FriendScoreStore& store = FriendScoreStore::GetInstance();
    std::string id = ServerJson::GetText(*entry, ServerMembers::id);
    // The id is swapped before the lookup, so the friend search here and the duplicate check in
    // OnScoresReceived both work on the linked id.
    if (store.HasLinkedId(id)) id = store.GetLinkedId(id);
    const std::optional<int> score = Text::ParseInt(ServerJson::GetText(*entry, ServerMembers::score));
    const Shared<FriendRecord> known = store.FindFriend(id);
    // The name and picture come from the friend store and only the score from the reply. A score
    // that does not parse as a number drops the entry.
    return known && score ? FriendRecord::Construct(false, id, known->name, known->pictureUrl, *score) : nullptr;
}

/// Shrinks a text that code sets to its box, when it has one.
void SetFitted(TextMesh& mesh, std::string text) {
    mesh.SetText(std::move(text));
    if (const Ref<LocalizedText> box = mesh.GetComponent<LocalizedText>()) box->FitToBounds();
}

// The Facebook record wins while its session is valid, then the Game Center record while signed
// in. The result is empty when neither applies.
std::string GetLocalId() {
    const FriendScoreStore& store = FriendScoreStore::GetInstance();
    if (FacebookService::IsSessionValid() && store.GetLocalFacebookRecord()) return store.GetLocalFacebookRecord()->id;
    return SocialHub::IsSignedIn() && store.GetLocalGameCenterRecord() ? store.GetLocalGameCenterRecord()->id : "";
}

/// -1 when there is none.
int FindIndex(const FriendList& records, const std::string& id) {
    const auto found = std::ranges::find(records, id, &FriendRecord::id);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

}  // namespace

void LeaderboardRow::Describe(Schema& schema) {
    schema.Field("rankText", rankText).Required();
    schema.Field("nameText", nameText).Required();
    schema.Field("scoreText", scoreText).Required();
}

void LeaderboardRow::Set(int rank, const std::string& name, int score) {
    rankText->SetText(std::to_string(rank));
    // A friend's name is as long as the friend chose.
    SetFitted(*nameText, Text::ToUpper(name));
    scoreText->SetText(std::to_string(score));
}

void LeaderboardRow::SetVisible(bool visible) {
    for (const Ref<TextMesh>& text : {rankText, nameText, scoreText}) text->GetGameObject().SetActive(visible);
}

void LeaderboardPanel::Describe(Schema& schema) {
    schema.Field("panelView", panelView).Required();
    schema.Field("listView", listView).Required();
    schema.Field("signedOutView", signedOutView).Required();
    schema.Field("unavailableView", unavailableView).Required();
    schema.Field("loadingView", loadingView).Required();
    schema.Field("offlineView", offlineView).Required();
    schema.Field("needFriendsView", needFriendsView).Required();
    schema.Field("updateRequiredView", updateRequiredView).Required();
    schema.Field("rowsRoot", rowsRoot).Required();
    schema.Field("titleText", titleText).Required();
    schema.Field("timeline", timeline).Required();
    schema.Field("countdownText", countdownText).Required();
    schema.Field("friendCountText", friendCountText).Required();
    schema.Field("friendHintText", friendHintText).Required();
    schema.Field("friendBar", friendBar).Required();
    schema.Field("titleKeySecondSide", titleKeySecondSide).Required();
    schema.Field("titleKeyFirstSide", titleKeyFirstSide).Required();
    schema.Field("friendHintKey", friendHintKey);
    schema.Field("colourSecondSide", colourSecondSide).Required();
    schema.Field("colourFirstSide", colourFirstSide).Required();
    schema.Field("rows", rows).Required();
}

void LeaderboardPanel::ShowForNode(StageSelectPanel& tile) {
    panelView->Show(true);
    RefreshForNode(&tile);
}

// The countdown repeats until it is cancelled, so hiding has to stop it; ShowEvent starts it
// again.
void LeaderboardPanel::HidePanel() {
    panelView->Show(false);
    CancelInvoke(&LeaderboardPanel::UpdateCountdown);
}

void LeaderboardPanel::SetShownImmediate(bool shown) { panelView->ShowImmediate(shown); }

// Evaluates the last tile again, for when the sign-in, the friends or the event have changed. A
// hidden panel needs nothing, because ShowForNode refreshes as it opens.
void LeaderboardPanel::RefreshIfPending() {
    if (panelView->IsVisible()) RefreshForNode(currentTile);
}

void LeaderboardPanel::RefreshForNode(StageSelectPanel* tile) {
    currentTile = tile;
    if (!tile) return;
    // Has to be set before ShowEvent, which picks the title, colour and direction from it.
    secondSide = tile->IsEventOpen();
    // The obstacle is checked first, so a locked tile shows it as well.
    if (!ShowObstacle() && tile->IsUnlocked()) ShowEvent();
}

void LeaderboardPanel::RefreshStateView() {
    if (!ApplicationManager::IsInternetReachable()) return ShowOffline(true);
    SocialHub::IsSignedIn() ? ShowUnavailable(true) : ShowSignedOut(true);
}

// The order of the branches is the priority: a player who is offline and also short of friends
// sees only the offline view. A true result means that the matching view is already on.
bool LeaderboardPanel::ShowObstacle() {
    if (!ApplicationManager::IsInternetReachable() || !SocialHub::IsSignedIn()) {
        RefreshStateView();
    } else if (!StageSelectPanel::HasEnoughFriends()) {
        ShowNeedFriends(true);
    } else if (EventWindow::GetInstance().IsBlocked()) {
        ShowUpdateRequired(true);
    } else if (!EventWindow::GetInstance().CanShow()) {
        ShowUnavailable(true);
    } else if (EventWindow::GetInstance().IsLoading()) {
        ShowLoading(true);
    } else {
        return false;
    }
    return true;
}

void LeaderboardPanel::ShowView(Ref<GameObject> view, bool active) {
    if (!active) return view->SetActive(false);
    // Switching off touches one view, while switching on sets the whole group in one pass. A new
    // view has to join this list, or it would stay visible beneath the others.
    for (const Ref<GameObject>& each :
         {listView, signedOutView, unavailableView, loadingView, offlineView, needFriendsView, updateRequiredView}) {
        each->SetActive(each == view);
    }
}

void LeaderboardPanel::ShowNeedFriends(bool active) {
    ShowView(needFriendsView, active);
    if (active) UpdateFriendProgress(FriendScoreStore::GetInstance().GetOtherPlayerCount());
}

void LeaderboardPanel::UpdateFriendProgress(int count) {
    const int required = GameConfig::GetInstance().friendsNeeded;
    // With 3 friends of 5 the bar stands at 0.6 of its height. The lower bound of 1 keeps a
    // requirement of zero from dividing by zero.
    friendBar->SetLocalScale({1, static_cast<float>(count) / static_cast<float>(std::max(required, 1)), 1});
    friendCountText->SetText(std::to_string(count) + Formats::countSeparator + std::to_string(required));
    SetFitted(*friendHintText, Text::Format(Localization::Get(friendHintKey), required));
}

void LeaderboardPanel::ShowEvent() {
    ShowList(true);
    SetFitted(*titleText, Localization::Get(secondSide ? titleKeySecondSide : titleKeyFirstSide));
    Vector3 scale = timeline->GetTransform().GetLocalScale();
    // Taking the absolute value first makes this repeatable: an x scale of 2 becomes -2 for the
    // second side on every refresh, where a plain negation would flip it back the next time.
    scale.x = std::abs(scale.x) * (secondSide ? -1.0f : 1.0f);
    timeline->GetTransform().SetLocalScale(scale);
    TextColorHelper::SetRgbKeepAlpha(*countdownText, secondSide ? *colourSecondSide : *colourFirstSide);

    // Called directly because the repeating call first fires after a second, and the text would be
    // out of date until then.
    UpdateCountdown();
    // Scores that have arrived are kept, so later refreshes do not ask again. After a failed or
    // empty reply the list is still empty, and the next refresh tries once more.
    if (entries.empty()) RequestScores();
    // Each refresh of a visible panel comes through here, so the earlier repeat is cancelled
    // before a new one starts; otherwise they would pile up.
    CancelInvoke(&LeaderboardPanel::UpdateCountdown);
    InvokeRepeating(&LeaderboardPanel::UpdateCountdown, 1, 1);
}

void LeaderboardPanel::UpdateCountdown() {
    EventWindow& window = EventWindow::GetInstance();
    const double left = window.GetTimeLeft();
    // Runs from -0.5 with the whole phase left, through 0 at half time, to 0.5 at the end. The
    // divisor is at least 1, which covers a phase length of zero.
    const auto offset = static_cast<float>(0.5 - left / std::max(1.0, window.GetPhaseLength()));
    // The sign follows the mirrored x scale that ShowEvent gives the second side.
    timeline->GetMaterial()->SetMainTextureOffset({secondSide ? -offset : offset, 0});

    // Rounding up keeps the last fraction of a second on display as 1. For example, 3725.2 becomes
    // 3726, which gives 1 hour, 2 minutes and 6 seconds. Hours do not wrap into days: 90000
    // seconds show as 25 hours.
    const auto seconds = static_cast<std::int64_t>(std::ceil(left));
    countdownText->SetText(
        Text::Join({std::to_string(seconds / 3600), Text::ZeroPadded(seconds / 60 % 60, Formats::numberDigits),
                    Text::ZeroPadded(seconds % 60, Formats::numberDigits)},
                   Formats::timeSeparator));
}

void LeaderboardPanel::RequestScores() {
    // Hidden before asking, so no old row stands there while the reply is on its way.
    for (LeaderboardRow& row : rows) row.SetVisible(false);
    const List<std::string> ids = GetIds(SocialHub::GetInstance().GetFriendsCopy());
    if (ids.empty()) return rowsRoot->SetActive(false);
    SocialIdentity::PostFriendQuery(EventWindow::GetInstance().GetEventId() + EventBoardSuffixes::world, ids,
                                    [panel = Ref<LeaderboardPanel>(this)](bool ok, const std::string& text) {
                                        // The reply comes later, when the panel may be gone, so
                                        // the reference is tested before it is used.
                                        if (panel) panel->OnScoresReceived(ok, text);
                                    });
}

void LeaderboardPanel::OnScoresReceived(bool ok, const std::string& text) {
    // The entries stay as they were, here and when the reply is not an array.
    if (!ok) return rowsRoot->SetActive(false);
    const std::optional<Json> reply = Json::Parse(text);
    if (!reply || !reply->IsArray()) return Debug::LogError("The event scores are not a JSON array");
    entries.clear();
    for (const Json& element : reply->GetElements()) {
        const Shared<FriendRecord> entry = ReadEntry(element);
        // Of several entries with one id the first in the reply is kept, so nobody takes two
        // places.
        if (entry && FindIndex(entries, entry->id) < 0) entries.push_back(entry);
    }
    // Sorting has to come before the rows are filled, because a rank is the position in this list.
    FriendScoreStore::SortByScore(entries);
    ShowRowsAroundPlayer();
}

// Without the player among the entries there is no place to centre on, and the whole block of rows
// is hidden.
void LeaderboardPanel::ShowRowsAroundPlayer() {
    const int place = FindIndex(entries, GetLocalId());
    rowsRoot->SetActive(place >= 0);
    if (place < 0) return;
    // Centres the player, then keeps the window inside the list. With 5 rows and 20 entries, place
    // 10 starts at 8, place 19 at 15 and place 0 at 0. With only 3 entries the upper limit is -2,
    // which is raised to 0, and the last two rows stay empty.
    const int first = std::max(0, std::min(place - rows.Count() / 2, entries.Count() - rows.Count()));
    for (int slot = 0; slot < rows.Count(); ++slot) FillRow(slot, first + slot);
}

// An index past the end hides the row. Ranks count from 1 by position, so equal scores still get
// different ranks.
void LeaderboardPanel::FillRow(int slot, int index) {
    rows[slot].SetVisible(entries.HasIndex(index));
    if (entries.HasIndex(index))
        rows[slot].Set(index + 1, entries[index]->name, static_cast<int>(entries[index]->score));
}
