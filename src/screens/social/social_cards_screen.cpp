/*
 * Compares the local player's stage scores with a friend's and reveals them card by card. Prepare
 * runs when a friend is picked: it resets the screen and gathers the local scores, then
 * GatherFriendScores fetches the friend's, and the run ends in ShowResults or ShowError. A
 * player's scores come from one server lookup or from SocialHub one stage at a time. Both ways,
 * and the reveal afterwards, share stageIndex, so these phases must follow one another. Opening is
 * separate from loading and waits for the list or ranking to raise its event.
 */
#include "screens/social/social_cards_screen.h"

#include "foundation/application_manager.h"
#include "foundation/game_state.h"
#include "foundation/names.h"
#include "foundation/utilities/text_util.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "online/social/social_identity.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/text/text_mesh.h"
#include "screens/friends/friend_list_screen.h"
#include "screens/friends/friend_list_screen_alt.h"
#include "screens/rankings/friend_ranking_screen.h"
#include "ui/menu_camera.h"
#include "ui/screen_curtain.h"

VELTRANE_COMPONENT(SocialCardsScreen);

namespace {

constexpr const char* backButton = "Back";
/// In both totals until the scores are in.
constexpr const char* totalPlaceholder = "-";
/// Steps of one player's scores from the game service, a stage each, and from the server, all at once.
constexpr int stepsByStage = GameState::stageCount;
constexpr int stepsByLookup = 1;

bool IsOnline() { return ApplicationManager::IsInternetReachable(); }
FriendScoreStore& Store() { return FriendScoreStore::GetInstance(); }
SocialHub& Hub() { return SocialHub::GetInstance(); }

// Stages count from 1 here, so callers pass stageIndex + 1.
int GetSavedBest(int stage) { return SocialIdentity::GetStageBest(stage); }

/// The total that the friends' ranking shows for this player, so that the header agrees with the list that the cards
/// were opened from. Empty when the ranking does not hold them.
std::optional<int> GetRankedTotal(const std::string& id) {
    const Shared<FriendRecord> ranked = id.empty() ? nullptr : Store().FindFriend(id);
    // A negative score in the ranking counts as no total, and the caller falls back to its own
    // sum.
    if (!ranked || ranked->score < 0) return {};
    return static_cast<int>(ranked->score);
}

}  // namespace

void SocialCardsScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("defaultPicture", defaultPicture).Required();
    schema.Field("localPicture", localPicture).Required();
    schema.Field("friendPicture", friendPicture).Required();
    schema.Field("localNameText", localNameText).Required();
    schema.Field("friendNameText", friendNameText).Required();
    schema.Field("ellipsis", ellipsis);
    schema.Field("localTotalText", localTotalText).Required();
    schema.Field("friendTotalText", friendTotalText).Required();
    schema.Field("cards", cards);
    schema.Field("loadingPanel", loadingPanel).Required();
    schema.Field("resultsPanel", resultsPanel).Required();
    schema.Field("errorPanel", errorPanel).Required();
    schema.Field("progressBar", progressBar).Required();
}

// The root stays active, so these two run once at wake and once when the screen is destroyed.

void SocialCardsScreen::OnEnable() {
    ScreenBase::OnEnable();
    // The field is not required in the schema, so an empty one gets the shared default.
    if (ellipsis.empty()) ellipsis = Formats::ellipsis;
    // Scores are written to cards by stage index, so each stage needs a card of its own.
    if (cards.Count() < GameState::stageCount)
        Debug::LogError("The social cards screen has {} cards for {} stages", cards.Count(), GameState::stageCount);
    // Any of the three lists can pick the friend; Prepare starts loading at once, before this
    // screen opens.
    FriendListScreen::OnFriendTapped.AddWhileEnabled(this, &SocialCardsScreen::Prepare);
    FriendListScreenAlt::OnFriendTapped.AddWhileEnabled(this, &SocialCardsScreen::Prepare);
    FriendRankingScreen::OnFriendPicked.AddWhileEnabled(this, &SocialCardsScreen::Prepare);
}

void SocialCardsScreen::OnDisable() {
    RemoveOpenHandlers();
    RemoveScoreHandlers();
    ScreenCurtain::OnCovered.Remove(this, &SocialCardsScreen::OnCoveredForDismissal);
    ScreenBase::OnDisable();
}

// Starts out closed, but goes on listening for a picked friend.
void SocialCardsScreen::Start() { Close(); }

void SocialCardsScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == backButton) Dismiss();
}

void SocialCardsScreen::PlayClickSound() {
    Dismiss();
    ScreenBase::PlayClickSound();
}

// Opening and leaving.

void SocialCardsScreen::Prepare(const std::string& id, const std::string& name) {
    // Makes answers to earlier lookups stale: one asked in round 4 is dropped once the round is 5.
    ++round;
    // Whichever of these events comes first opens the screen, and OpenFor then removes all three
    // handlers.
    FriendListScreen::OnFriendCardsRequested.AddUnique(this, &SocialCardsScreen::OpenFromList);
    FriendListScreenAlt::OnFriendCardsRequested.AddUnique(this, &SocialCardsScreen::OpenFromList);
    FriendRankingScreen::OnOpened.AddUnique(this, &SocialCardsScreen::OpenFromRanking);
    errorPanel->SetActive(false);
    friendId = id;
    friendName = name;
    stepsDone = 0;
    const bool hasFacebook = FacebookService::IsSessionValid();
    // With a Facebook session and a Facebook friend the bar has 2 steps. With neither it has one
    // for each stage of each player.
    stepsTotal = (hasFacebook ? stepsByLookup : stepsByStage) +
                 (Store().IsFacebookFriend(friendId) ? stepsByLookup : stepsByStage);

    progressBar->SetLocalScale({0, 1, 1});
    localPicture->GetMaterial()->SetMainTexture(defaultPicture);
    friendPicture->GetMaterial()->SetMainTexture(defaultPicture);
    // The totals stay hidden until ShowResults has real numbers for them.
    for (const Ref<TextMesh>& total : {localTotalText, friendTotalText}) {
        total->SetText(totalPlaceholder);
        total->GetGameObject().SetActive(false);
    }
    resultsPanel->SetActive(false);
    loadingPanel->SetActive(true);
    FitName(*localNameText, Store().GetLocalPlayerName());
    FitName(*friendNameText, friendName);

    stageIndex = localTotal = friendTotal = 0;
    for (StageCard& card : cards) card.HideImmediate();
    // Needs a connection and at least one of the two services. The open handlers stay in place, so
    // the screen still opens and shows the error panel.
    if (!IsOnline() || !(Hub().IsAuthenticated() || hasFacebook)) return ShowError();

    // Added before anything is requested, so that a quick answer is not missed.
    FriendScoreStore::OnFriendPictureReady.AddUnique(this, &SocialCardsScreen::OnPictureLoaded);
    if (hasFacebook) {
        // With a Facebook session the local scores come in a single lookup, so the stage-by-stage
        // handlers below are not needed for this player.
        LookUpStageBests(FacebookService::GetUserId(), &SocialCardsScreen::OnLocalScoresReceived);
        Store().RequestScoresForIds({FacebookService::GetUserId(), friendId});
        return;
    }
    SocialHub::OnPlayerScoreReady.AddUnique(this, &SocialCardsScreen::OnLocalScoreArrived);
    SocialHub::OnPlayerScoreFailed.AddUnique(this, &SocialCardsScreen::OnLocalScoreFailed);
    // Asks for the first stage only. Each answer then requests the next.
    RequestStageScore(Hub().GetPlayerId());
    Store().RequestScoresForIds({Hub().GetPlayerId(), friendId});
}

void SocialCardsScreen::RemoveOpenHandlers() {
    FriendListScreen::OnFriendCardsRequested.Remove(this, &SocialCardsScreen::OpenFromList);
    FriendListScreenAlt::OnFriendCardsRequested.Remove(this, &SocialCardsScreen::OpenFromList);
    FriendRankingScreen::OnOpened.Remove(this, &SocialCardsScreen::OpenFromRanking);
}

void SocialCardsScreen::OpenFor(bool fromFriendList) {
    RemoveOpenHandlers();
    // Remembered until the screen is left, when it decides which event is raised.
    backToFriendList = fromFriendList;
    Open();
    ScreenCurtain::GetInstance().Show(false);
}

// Stops the work in progress as well as leaving: the new round drops late lookup answers, the
// score handlers go, and no further card is revealed.
void SocialCardsScreen::Dismiss() {
    ++round;
    ScreenCurtain::OnCovered.AddUnique(this, &SocialCardsScreen::OnCoveredForDismissal);
    ScreenCurtain::GetInstance().Show(true);
    RemoveScoreHandlers();
    // Once the last card is revealed stageIndex equals the number of cards, so it has to be
    // checked before use.
    if (cards.HasIndex(stageIndex)) cards[stageIndex].OnRevealed.Remove(this, &SocialCardsScreen::OnCardRevealed);
}

void SocialCardsScreen::OnCoveredForDismissal() {
    ScreenCurtain::OnCovered.Remove(this, &SocialCardsScreen::OnCoveredForDismissal);
    // Waits for the curtain, so the player does not see the screen vanish.
    Close();
    backToFriendList ? OnDismissedToFriendList.Raise() : OnDismissed.Raise();
}

// Gathering the scores.

void SocialCardsScreen::Advance() {
    ++stepsDone;
    // One step of two gives 0.5. The clamp keeps the bar within its full length if more steps are
    // counted than planned.
    const float share = Mathf::Clamp01(static_cast<float>(stepsDone) / static_cast<float>(stepsTotal));
    progressBar->SetLocalScale({share, 1, 1});
}

// Shows the error itself, so a caller that gets false just returns.
bool SocialCardsScreen::CheckGameCenter() {
    if (IsOnline() && Hub().IsAuthenticated()) return true;
    ShowError();
    return false;
}

void SocialCardsScreen::RequestStageScore(const std::string& playerId) const {
    // stageIndex counts from 0 and the leaderboards from 1, so index 0 asks for stage 1.
    Hub().LoadPlayerScore(LeaderboardIds::Stage(stageIndex + 1), playerId);
}

// The answer arrives later, through whichever method the caller passes, so one function serves
// both players.
void SocialCardsScreen::LookUpStageBests(const std::string& id,
                                         void (SocialCardsScreen::*answer)(bool, const ServerJson::TextTable&)) {
    FriendScoreStore::PostIdLookup(RequestKinds::stageBests, {id},
                                   [screen = Ref<SocialCardsScreen>(this), asked = round, answer](
                                       bool succeeded, const ServerJson::TextTable& byId) {
                                       // The screen may have been destroyed, or another friend
                                       // picked, while the request was under way. In either case
                                       // the answer is dropped without a word.
                                       if (screen && screen->round == asked) (screen.Get()->*answer)(succeeded, byId);
                                   });
}

// Files the score under the current stageIndex, which must be a valid card. Scores of 500, 0 and
// -1 put 500, -1 and -1 on the cards and add 500, 0 and 0 to the total.
void SocialCardsScreen::EnterScore(Side side, int score) {
    // Older versions reported the 0 that an unlocked stage holds before it is flown, which is no score to beat.
    const int flown = score > 0 ? score : -1;
    StageCard& card = cards[stageIndex];
    (side == Side::local ? card.localScore : card.friendScore) = flown;
    (side == Side::local ? localTotal : friendTotal) += std::max(flown, 0);
}

bool SocialCardsScreen::ParseScores(const std::string& text, Side side) {
    const std::optional<Json> scores = ServerJson::ParseObject(text, "a player's stage scores");
    if (!scores) return false;
    // Loops with the member itself because EnterScore reads it, and leaves it at stageCount. A
    // stage that is missing or holds no number is entered as -1.
    for (stageIndex = 0; stageIndex < GameState::stageCount; ++stageIndex) {
        const Json* score = scores->Find(LeaderboardIds::Stage(stageIndex + 1));
        // What the game posts has -1 for a stage that was never played, which counts for nothing.
        EnterScore(side, score ? Text::ParseInt(score->ToText()).value_or(-1) : -1);
    }
    return true;
}

// A failed lookup, a missing entry or an empty one falls back to the scores saved on the device.
// Text that is there but cannot be parsed is an error.
void SocialCardsScreen::OnLocalScoresReceived(bool succeeded, const ServerJson::TextTable& byId) {
    Advance();
    const std::string* entry = succeeded ? byId.Find(FacebookService::GetUserId()) : nullptr;
    // The server answers with the empty text for a player whose scores it has never been sent.
    if (!entry || entry->empty()) return UseSavedLocalScores();
    if (!ParseScores(*entry, Side::local)) return ShowError();
    GatherFriendScores();
}

void SocialCardsScreen::UseSavedLocalScores() {
    // Even the saved scores are used only while online and signed in to the game service;
    // otherwise the error panel is shown.
    if (!CheckGameCenter()) return;
    // EnterScore adds to the total, so the sum has to start from 0.
    localTotal = 0;
    for (stageIndex = 0; stageIndex < GameState::stageCount; ++stageIndex)
        EnterScore(Side::local, GetSavedBest(stageIndex + 1));
    GatherFriendScores();
}

// The score is filed under stageIndex, not under a stage named in the record. That is why the
// index moves on after the score is entered, and why the next request waits for this answer.
void SocialCardsScreen::OnLocalScoreArrived(const Shared<FriendRecord>& record) {
    EnterScore(Side::local, static_cast<std::int32_t>(record->score));
    Advance();
    ++stageIndex;
    if (!CheckGameCenter()) return;
    if (stageIndex >= GameState::stageCount) return GatherFriendScores();
    RequestStageScore(Hub().GetPlayerId());
}

void SocialCardsScreen::OnLocalScoreFailed() {
    // Checked first, so a lost connection or sign-in ends in the error panel instead of a string
    // of saved scores.
    if (!CheckGameCenter()) return;
    // One failed stage does not stop the run: the saved best stands in and the next stage is
    // requested.
    EnterScore(Side::local, GetSavedBest(stageIndex + 1));
    Advance();
    if (++stageIndex >= GameState::stageCount) return GatherFriendScores();
    RequestStageScore(Hub().GetPlayerId());
}

void SocialCardsScreen::GatherFriendScores() {
    // The local handlers must go before the friend's stages are requested, or the friend's scores
    // would be entered for the local player too.
    SocialHub::OnPlayerScoreReady.Remove(this, &SocialCardsScreen::OnLocalScoreArrived);
    SocialHub::OnPlayerScoreFailed.Remove(this, &SocialCardsScreen::OnLocalScoreFailed);
    // The local run left the index at stageCount; the friend's run starts again at the first
    // stage.
    stageIndex = 0;
    // Friends from the game service are asked about stage by stage, and the others through one
    // server lookup.
    if (!Store().IsGameCenterFriend(friendId))
        return LookUpStageBests(friendId, &SocialCardsScreen::OnFriendScoresReceived);
    SocialHub::OnPlayerScoreReady.AddUnique(this, &SocialCardsScreen::OnFriendScoreArrived);
    SocialHub::OnPlayerScoreFailed.AddUnique(this, &SocialCardsScreen::OnFriendScoreFailed);
    RequestStageScore(friendId);
}

void SocialCardsScreen::OnFriendScoresReceived(bool succeeded, const ServerJson::TextTable& byId) {
    Advance();
    const std::string* entry = succeeded ? byId.Find(friendId) : nullptr;
    // Unlike the local player, the friend has no saved scores to fall back on, so a missing or
    // unreadable entry is an error.
    if (!entry || !ParseScores(*entry, Side::remote)) return ShowError();
    ShowResults();
}

// Same chain as for the local player: enter, move on, then request the next stage or finish.
void SocialCardsScreen::OnFriendScoreArrived(const Shared<FriendRecord>& record) {
    EnterScore(Side::remote, static_cast<std::int32_t>(record->score));
    Advance();
    ++stageIndex;
    if (!CheckGameCenter()) return;
    if (stageIndex >= GameState::stageCount) return ShowResults();
    RequestStageScore(friendId);
}

void SocialCardsScreen::OnFriendScoreFailed() {
    if (!CheckGameCenter()) return;
    // A failed stage shows as not played and adds nothing to the friend's total.
    cards[stageIndex].friendScore = -1;
    Advance();
    if (++stageIndex >= GameState::stageCount) return ShowResults();
    RequestStageScore(friendId);
}

// Showing them.

void SocialCardsScreen::ShowResults() {
    loadingPanel->SetActive(false);
    resultsPanel->SetActive(true);
    // The ranking is searched by id, and which id the local player has depends on the service in
    // use.
    const Shared<FriendRecord> local =
        FacebookService::IsSessionValid() ? Store().GetLocalFacebookRecord() : Store().GetLocalGameCenterRecord();
    // The ranking's total wins over the sum of the cards: 1200 in the ranking and 1100 on the
    // cards shows 1200. Without a local record the id is empty and the sum is used.
    localTotalText->SetText(TextUtil::FormatScore(GetRankedTotal(local ? local->id : "").value_or(localTotal)));
    friendTotalText->SetText(TextUtil::FormatScore(GetRankedTotal(friendId).value_or(friendTotal)));
    for (const Ref<TextMesh>& total : {localTotalText, friendTotalText}) total->GetGameObject().SetActive(true);
    // Comes after both players' scores are entered, so each card is refreshed with the full pair.
    for (StageCard& card : cards) card.Refresh();
    // From here on the index counts revealed cards, not requested stages.
    stageIndex = 0;
    cards[0].OnRevealed.Remove(this, &SocialCardsScreen::OnCardRevealed);
    cards[stageIndex].OnRevealed.AddUnique(this, &SocialCardsScreen::OnCardRevealed);
    cards[stageIndex].Show(true);
    // The hub's events are shared, so later scores must not be entered here once the results are
    // up.
    SocialHub::OnPlayerScoreReady.Remove(this, &SocialCardsScreen::OnFriendScoreArrived);
    SocialHub::OnPlayerScoreFailed.Remove(this, &SocialCardsScreen::OnFriendScoreFailed);
}

// Each card starts the next when it has been revealed. The handler moves along with the index, so
// one card at a time is listened to, and the chain ends when the index passes the last card.
void SocialCardsScreen::OnCardRevealed() {
    cards[stageIndex].OnRevealed.Remove(this, &SocialCardsScreen::OnCardRevealed);
    if (!cards.HasIndex(++stageIndex)) return;
    cards[stageIndex].OnRevealed.AddUnique(this, &SocialCardsScreen::OnCardRevealed);
    cards[stageIndex].Show(true);
}

void SocialCardsScreen::ShowError() {
    loadingPanel->SetActive(false);
    errorPanel->SetActive(true);
    // Keeps a late score or picture from carrying on a run that has already failed.
    RemoveScoreHandlers();
}

void SocialCardsScreen::RemoveScoreHandlers() {
    // RemoveAll clears the handlers of whichever player's run was under way.
    SocialHub::OnPlayerScoreReady.RemoveAll(this);
    SocialHub::OnPlayerScoreFailed.RemoveAll(this);
    FriendScoreStore::OnFriendPictureReady.Remove(this, &SocialCardsScreen::OnPictureLoaded);
}

void SocialCardsScreen::OnPictureLoaded(const std::string& id, const Shared<Texture2D>& picture) {
    // Without a picture the default one set in Prepare stays.
    if (!picture) return;
    if (Store().IsLocalPlayerId(id)) return localPicture->GetMaterial()->SetMainTexture(picture);
    // Pictures of other players may arrive through the same event and are ignored.
    if (id == friendId) friendPicture->GetMaterial()->SetMainTexture(picture);
}

// Names.

void SocialCardsScreen::FitName(TextMesh& text, const std::string& name) const {
    text.SetText(name);
    // Works on whole characters instead of bytes, so a letter stored in several bytes is never cut
    // in half.
    std::u32string characters = Text::ToCharacters(name);
    bool isShortened = false;
    while (!characters.empty() && !FitsOnScreen(text)) {
        characters.pop_back();
        // The shorter text has to be set on the mesh each time, because FitsOnScreen measures the
        // mesh itself.
        text.SetText(Text::FromCharacters(characters));
        isShortened = true;
    }
    if (!isShortened) return;
    // Makes room for the ellipsis: a name cut to 9 characters loses 3 more for an ellipsis of 3.
    // The minimum keeps the unsigned size from going below zero, so with 2 characters left just
    // the ellipsis remains.
    characters.resize(characters.size() - std::min(characters.size(), Text::ToCharacters(ellipsis).size()));
    text.SetText(Text::FromCharacters(characters) + ellipsis);
}

// Lays the full width of the text off to both sides of its position, which covers it whether it is
// anchored left, right or centre. If the position is at pixel 400 and the text is 300 pixels wide,
// the span from 100 to 700 must be on the screen.
bool SocialCardsScreen::FitsOnScreen(const TextMesh& text) {
    const Vector3 size = text.GetBounds().GetSize();
    const Vector3 place = text.GetTransform().GetPosition();
    const Camera& camera = *MenuCamera::GetInstance().camera;
    const Vector3 left = camera.WorldToScreenPoint({place.x - size.x, place.y, place.z});
    const Vector3 right = camera.WorldToScreenPoint({place.x + size.x, place.y, place.z});
    return left.x >= 0 && right.x <= static_cast<float>(Screen::GetWidth());
}
