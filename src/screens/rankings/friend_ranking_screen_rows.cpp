// The merge of the saved and the fresh ranking, the rows, and the playing of each change between them.

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/friends/friend_score_store.h"
#include "online/notifications/push_registration.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "platform/graphics/texture.h"
#include "progression/player_progress.h"
#include "screens/rankings/friend_ranking_screen.h"
#include "ui/color_holder.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/scroll_list.h"

namespace {

constexpr int maxOvertakers = 6;
// The window kept around the player: six rows above, three below.
constexpr int windowAbove = 6;
constexpr int windowBelow = 3;
// The scores asked for around the player.
constexpr int scoresAbove = 7;
constexpr int scoresBelow = 3;
// The last index asked for, not a count: a player near the top, or absent, gets places 0 to 11,
// which is twelve ids.
constexpr int scoresFromTop = 11;
/// A climber from this row on keeps the view on its way up.
constexpr int deepRow = 7;
/// The climber passes in front of the rows it overtakes.
constexpr float climberLift = 4;
constexpr const char* overtakenMessage = "overtaken";

FriendScoreStore& Store() { return FriendScoreStore::GetInstance(); }

// Searches from the last place, so a repeated id gives its lowest standing; -1 when the id is not
// there.
int IndexFromEnd(const FriendList& ranking, const std::string& id) {
    for (int i = ranking.Count() - 1; i >= 0; --i) {
        if (ranking[i]->id == id) return i;
    }
    return -1;
}

// Starts from an empty map each time, so it has to run again after the list loses entries. Records
// without an id are left out, and of two records with one id the later stays.
void Index(const FriendList& ranking, FriendMap& byId) {
    byId.clear();
    for (const Shared<FriendRecord>& entry : ranking) {
        if (!entry->id.empty()) byId[entry->id] = entry;
    }
}

void MoveZ(Transform& transform, float distance) {
    transform.SetLocalPosition(transform.GetLocalPosition() + Vector3{0, 0, distance});
}

}  // namespace

// The board takes precedence: the saved ranking gets the score only when the store has no friends.
bool FriendRankingScreen::UpdateLocalScore() {
    FriendScoreStore& store = Store();
    if (store.GetFriendCount() > 0) {
        store.UpdateLocalScore(FriendScoreStore::ComputeLocalScore());
        return true;
    }
    if (store.GetSavedCount() == 0) return false;
    store.UpdateSavedLocalScore(FriendScoreStore::ComputeLocalScore());
    return true;
}

// Both ends are inclusive. What sticks out at one end is added at the other: index 2 of 20 gives
// -4 to 5, then 0 to 9; index 18 of 20 gives 12 to 21, then 10 to 19. With fewer than ten places
// the window is the whole list, and a count of 0 gives 0 to -1, an empty range.
void FriendRankingScreen::GetWindow(int index, int count, int& first, int& last) {
    first = index - windowAbove;
    last = index + windowBelow;
    if (first < 0) {
        last -= first;
        first = 0;
    }
    if (last >= count) {
        first = std::max(0, first - (last - (count - 1)));
        last = count - 1;
    }
}

// Edits `older` in place until it holds the same friends as the fresh ranking, in the saved order,
// so that what is left to play is a matter of places and scores. CountOvertakers and
// DetectRankChange read the saved ranking through `oldRanking`, which must already point at this
// list.
void FriendRankingScreen::MergeRanking(FriendList& older, FriendList newer) {
    isFirstPhase = PlayerProgress::GetPhase() == 0;
    isHintEnabled = PrefsStore::GetInt(PrefKeys::rewardHintDue, 1) == 1;
    newRanking = std::move(newer);
    Index(older, oldById);
    Index(newRanking, newById);
    if (newById.empty()) {
        // With nothing fresh the saved ranking is shown as it was.
        newById = oldById;
        newRanking.insert(newRanking.end(), older.begin(), older.end());
    } else {
        // Friends missing from the fresh ranking go first, since no change could be played to a
        // place they no longer have. The map is then rebuilt to forget them too.
        older.RemoveIf(
            [&](const Shared<FriendRecord>& entry) { return !entry->id.empty() && !newById.Contains(entry->id); });
        Index(older, oldById);
    }
    if (older.empty()) {
        // With nothing saved both lists hold the same records, so no difference is found and
        // nothing is played.
        older = newRanking;
        Index(older, oldById);
    } else {
        // A newcomer ranked above the saved top goes to the front, the others to the end, from
        // where they climb as a played change. With saved ranks 5 and 6, newcomers ranked 3 and 4
        // give 3, 4, 5, 6, `inserted` keeping them in order; one ranked 6 is appended with rank 7.
        const int topRank = older.front()->rank;
        int inserted = 0;
        for (const Shared<FriendRecord>& fresh : newRanking) {
            if (fresh->id.empty() || oldById.Contains(fresh->id)) continue;
            // A copy, so that renumbering it leaves the fresh ranking's rank alone.
            const Shared<FriendRecord> entry = FriendRecord::CopyConstruct(*fresh);
            entry->picture = fresh->picture;
            // Entered at once, so that a second record with this id in the fresh ranking is
            // skipped.
            oldById[entry->id] = entry;
            if (entry->rank < topRank) {
                older.insert(older.begin() + inserted++, entry);
                continue;
            }
            if (older.Count() >= 2) entry->rank = older.back()->rank + 1;
            older.push_back(entry);
        }
    }
    BuildRows(older);
    // Each friend who passes the player raises `localRowIndex` and lowers `overtakerCount` by one,
    // so the sum already points at where the player ends up: row 9 with 2 overtakers still to come
    // scrolls to 10, as does row 11 with none.
    list->ScrollToIndexTop(overtakerCount + localRowIndex - 1);
    if (!rows.empty()) rows.front()->SetBackgroundVisible(false);
    // Trimming waits while there is a change to play, because rows and rankings share their
    // indices until then.
    if (!DetectRankChange()) return TrimRows(true);
    HighlightRow(changeTarget);
    if (step != Step::AwaitingRows) return;
    step = Step::Score;
    SetStepping(true);
}

void FriendRankingScreen::RequestWindowScores() {
    if (newRanking.empty()) return;
    const int count = newRanking.Count();
    const int player = [&] {
        for (int i = 0; i < count; ++i) {
            if (Store().IsLocalPlayerId(newRanking[i]->id)) return i;
        }
        return -1;
    }();
    // For a player at 12 of 30 this asks for places 5 to 15. An absent player counts as -1 and so
    // falls to the top places.
    const int first = player >= deepRow ? Mathf::Clamp(player - scoresAbove, 0, count - 1) : 0;
    const int last = Mathf::Clamp(player >= deepRow ? player + scoresBelow : scoresFromTop, 0, count - 1);
    List<std::string> ids;
    for (int i = first; i <= last; ++i) ids.push_back(newRanking[i]->id);
    Store().RequestScoresForIds(ids);
}

void FriendRankingScreen::BuildRows(const FriendList& ranking) {
    FriendScoreStore::OnFriendPictureReady.AddUnique(this, &FriendRankingScreen::OnFriendPicture);
    // Reset ahead of the empty check, so that an empty ranking leaves no index of a row from the
    // previous build.
    localRowIndex = -1;
    overtakerCount = 0;
    if (ranking.empty()) return HideRows();
    rowsById.clear();
    DestroyHint();
    for (const Ref<ListRowView>& row : rows) Destroy(row->GetGameObject());
    rows.clear();
    for (int i = 0; i < ranking.Count(); ++i) FillRow(i, AddRow(), *ranking[i]);
    // Drops the claim controls that TrimRows may have added, as they belong to the rows just
    // destroyed.
    controls = savedControls;
    ScrollList::Rows content;
    for (const Ref<ListRowView>& row : rows) content.push_back(row->GetTransform());
    list->SetContent(std::move(content));
    list->UpdateCollider(true);
    // Has to follow the filling of the rows, which is what finds `localRowIndex`.
    CountOvertakers(localRowIndex);
}

ListRowView& FriendRankingScreen::AddRow() {
    // Worked out before the new row joins `rows`, while back() is still the row above it.
    const Vector3 position = rows.empty() ? rowPrefab->GetLocalPosition()
                                          : rows.back()->GetLocalPosition() - Vector3::up * list->GetSpacing();
    ListRowView& row = *Instantiate(rowPrefab);
    rows.push_back(row);
    row.GetTransform().SetParent(rowParent, Keep::LocalPose);
    row.SetLocalPosition(position);
    return row;
}

void FriendRankingScreen::FillRow(int index, ListRowView& row, const FriendRecord& entry) {
    row.GetGameObject().SetActive(true);
    const bool isPlayer = Store().IsLocalPlayerId(entry.id);
    const int reward = isFirstPhase && !isPlayer ? PrefsStore::GetInt(PrefKeys::FriendReward(entry.id), 0) : 0;
    rowsById[entry.id] = row;
    row.SetupWithCount(entry.rank, entry.name, entry.GetShownScore(), 0, reward, entry.id);
    // The tag and the control's name keep the index the row was built with; later moves and
    // trimming do not renumber them.
    if (reward > 0) {
        row.SetIdAndTag(entry.id, index);
        if (row.claimControl) row.claimControl->GetGameObject().SetName(std::to_string(index));
    }
    row.SetIcon(entry.picture ? entry.picture : defaultPicture);
    row.SetMarkerActive(isPlayer);
    if (!isPlayer) return;
    row.SetNameColor(highlightColor->color);
    row.SetValueColor(highlightColor->color);
    localRowIndex = index;
}

// Counts the friends who stood below the player in the saved ranking and stand above in the fresh
// one. Saved A, P, B, C against fresh B, A, P, C with the player P gives 1, for B. It is 0 when
// the fresh ranking lacks the player.
void FriendRankingScreen::CountOvertakers(int localIndex) {
    if (localIndex < 0) return;
    const int player = [&] {
        for (int i = 0; i < newRanking.Count(); ++i) {
            if (Store().IsLocalPlayerId(newRanking[i]->id)) return i;
        }
        return -1;
    }();
    int count = 0;
    for (int j = 0; j < newRanking.Count(); ++j) {
        const FriendRecord& fresh = *newRanking[j];
        const bool isSame = oldRanking && oldRanking->HasIndex(j) && (*oldRanking)[j]->id == fresh.id &&
                            (*oldRanking)[j]->score == fresh.score;
        if (isSame || !oldRanking) continue;
        const int before = IndexFromEnd(*oldRanking, fresh.id);
        if (before > localIndex && j < player) ++count;
    }
    overtakerCount = Mathf::Clamp(count, 0, maxOvertakers);
}

// Finds the first place where the rankings differ and moves the friend who belongs there up to it,
// one change a call. Saved A, B, C against fresh C, A, B gives target 0 and source 2, after which
// the order agrees. FinishStep calls again until nothing differs.
bool FriendRankingScreen::DetectRankChange() {
    changeTarget = changeSource = -1;
    slideTimer = 0;
    FriendList& older = *oldRanking;
    int target = -1;
    for (int i = 0; i < newRanking.Count() && target < 0; ++i) {
        // A new score at an unchanged place counts too: source equals target, and the steps play
        // with no distance to travel.
        const bool differs =
            !older.HasIndex(i) || older[i]->id != newRanking[i]->id || older[i]->score != newRanking[i]->score;
        if (differs) target = i;
    }
    const int source = target < 0 ? -1 : IndexFromEnd(older, newRanking[target]->id);
    // Nothing to play: the badges take the fresh ranks, and both change indices stay -1.
    if (source < 0) {
        for (int j = 0; j < rows.Count() && j < newRanking.Count(); ++j) rows[j]->SetBadge(newRanking[j]->rank);
        return false;
    }
    changeTarget = target;
    changeSource = source;
    if (target == 0 && !rows.empty()) rows.front()->SetBackgroundVisible(false);
    if (source == localRowIndex) {
        localRowIndex = target;
        // Tells the friends just passed: on a climb from rank 5 to 3, those whose fresh rank is 4
        // or 5.
        const int oldRank = older[source]->rank;
        const int newRank = newRanking[target]->rank;
        if (PushRegistration::Instance) {
            for (const Shared<FriendRecord>& entry : newRanking) {
                if (newRank < entry->rank && entry->rank <= oldRank)
                    PushRegistration::Instance->PostSignedForm(entry->id, Store().GetLocalPlayerName(),
                                                               overtakenMessage);
            }
        }
    } else if (target <= localRowIndex && localRowIndex < source) {
        ++localRowIndex;
        fastForward = !list->IsEitherInView(source, target, localRowIndex, overtakerCount);
        // May fall below zero, as the count was capped at six: a seventh overtaker makes it -1,
        // which Slide takes as the sign to hold the player's row still.
        --overtakerCount;
    } else {
        fastForward = !list->IsEitherInView(source, target, localRowIndex, overtakerCount);
    }
    // Held here so that the record outlives its removal. The saved ranking, the list's items and
    // `rows` make the same move together; otherwise one index would mean different friends in
    // each.
    const Shared<FriendRecord> climber = older[source];
    older.RemoveAt(source);
    older.insert(older.begin() + target, climber);
    list->MoveItem(source, target);
    MoveRow(source, target);
    return true;
}

void FriendRankingScreen::MoveRow(int from, int to) {
    const Ref<ListRowView> row = rows[from];
    rows.RemoveAt(from);
    rows.insert(rows.begin() + to, row);
}

// The colour index set here is put back to 0 by FinishStep. An index outside the rows or the fresh
// ranking is ignored.
void FriendRankingScreen::HighlightRow(int index) {
    if (!rows.HasIndex(index) || !newRanking.HasIndex(index)) return;
    ListRowView& row = *rows[index];
    const std::string& id = newRanking[index]->id;
    const bool isPlayer = id == FacebookService::GetUserId() || id == SocialHub::GetInstance().GetPlayerId();
    const Color color = isPlayer ? highlightColor->color : normalColor;
    row.SetMarkerActive(isPlayer);
    row.SetNameColor(color);
    row.SetValueColor(color);
    row.SetColorIndex(1);
}

// Runs after the climber has moved, so the friends it passed lie just below it: for target 2 and
// source 5, places 3, 4 and 5 drop a rank.
void FriendRankingScreen::BumpRanks(int from, int to) {
    for (int i = from + 1; i <= to && oldRanking->HasIndex(i); ++i) {
        FriendRecord& entry = *(*oldRanking)[i];
        ++entry.rank;
        if (rows.HasIndex(i)) rows[i]->SetBadge(entry.rank);
    }
}

void FriendRankingScreen::FinishStep() {
    if (rows.HasIndex(changeTarget)) {
        rows[changeTarget]->SetColorIndex(0);
        rows[changeTarget]->SetBadgeText(std::to_string(newRanking[changeTarget]->rank));
        // Undoes the lift that PrepareSlide gave the climber.
        MoveZ(rows[changeTarget]->GetTransform(), climberLift);
    } else {
        Debug::LogError("Ranking: no row {} to finish its step", changeTarget);
    }
    // Must come before DetectRankChange, which overwrites both indices.
    BumpRanks(changeTarget, changeSource);
    const bool hasMore = DetectRankChange();
    SetStepping(hasMore);
    list->UpdateCollider(true);
    if (hasMore) {
        step = Step::Next;
        return;
    }
    step = Step::Idle;
    TrimRows(false);
}

void FriendRankingScreen::DestroyHint() {
    if (hintInstance) Destroy(*hintInstance);
    hintInstance = nullptr;
    hintRow = -1;
}

void FriendRankingScreen::TrimRows(bool showRewardButtons) {
    // Without a row for the player there is no window to keep, and the rows stay untrimmed.
    if (localRowIndex < 0 || localRowIndex >= rows.Count()) return;
    changeTarget = changeSource = -1;
    int first = 0, last = 0;
    GetWindow(localRowIndex, rows.Count(), first, last);
    if (isHintEnabled && hintPrefab) {
        hintRow = -1;
        // Looks from the player's row upwards first, then downwards, so a waiting reward above
        // wins over a nearer one below.
        for (int i = localRowIndex; i >= first && hintRow < 0; --i) {
            if (rows[i]->HasCount()) hintRow = i;
        }
        for (int i = localRowIndex; i <= last && hintRow < 0; ++i) {
            if (rows[i]->HasCount()) hintRow = i;
        }
        if (hintRow >= 0 && rows[hintRow]->claimControl) {
            if (hintInstance) Destroy(*hintInstance);
            hintInstance = Instantiate(hintPrefab);
            hintInstance->GetTransform().SetParent(rows[hintRow]->claimControl->GetTransform(), Keep::LocalPose);
            hintInstance->GetTransform().SetLocalPosition(hintPrefab->GetTransform().GetLocalPosition());
            // From here on this is the row's tag, its index at building, and no longer a position
            // in `rows`.
            hintRow = rows[hintRow]->GetTag();
        }
    }
    if (rows.Count() > list->GetVisibleCount()) {
        // Backwards, so that a removal does not shift the rows still to be checked.
        for (int i = rows.Count() - 1; i >= 0; --i) {
            if (i >= first && i <= last) continue;
            rowsById.Remove(rows[i]->GetRecordId());
            Destroy(rows[i]->GetGameObject());
            rows.RemoveAt(i);
        }
        // `first` rows went from above the player: at 10 of 20 the window is 4 to 13, and the
        // player's row becomes 6.
        localRowIndex -= first;
    }
    if (isFirstPhase) {
        List<Ref<TouchControlBase>> claimable;
        for (const Ref<ListRowView>& row : rows) {
            if (row->HasCount() && row->claimControl) claimable.push_back(row->claimControl);
        }
        controls = claimable;
        controls.insert(controls.end(), savedControls.begin(), savedControls.end());
    }
    ScrollList::Rows content;
    for (const Ref<ListRowView>& row : rows) content.push_back(row->GetTransform());
    list->SetContent(std::move(content));
    if (showRewardButtons) {
        for (const Ref<ListRowView>& row : rows) row->RefreshToggle();
    }
    if (!rows.empty()) rows.front()->SetBackgroundVisible(false);
}

// The steps of one change.

void FriendRankingScreen::Update() {
    // A change runs Score, BeforeSlide, Slide, Settle, then FinishStep either leads through Next
    // to another or ends at Idle. At the default half seconds that is about two seconds a change.
    // Fast forward fills the timers at once, yet each step still takes a frame.
    if (!isStepping) return;
    switch (step) {
        case Step::Idle: return SetStepping(false);
        case Step::Slide: return Slide();
        case Step::Settle:
            settleTimer = fastForward ? settleWait : settleTimer + Time::GetDeltaTime();
            if (settleTimer < settleWait) return;
            settleTimer = 0;
            return FinishStep();
        case Step::Next: step = Step::Score; return HighlightRow(changeTarget);
        case Step::Score:
            scoreTimer = fastForward ? scoreStepWait : scoreTimer + Time::GetDeltaTime();
            if (scoreTimer < scoreStepWait) return;
            scoreTimer = slideStepTimer = slideTimer = settleTimer = 0;
            // The saved score takes the fresh one here. Without that, DetectRankChange would find
            // this same place different again and the playing would not end.
            step = Step::BeforeSlide;
            (*oldRanking)[changeTarget]->score = newRanking[changeTarget]->score;
            return rows[changeTarget]->SetValueNumber(newRanking[changeTarget]->GetShownScore());
        case Step::BeforeSlide:
            slideStepTimer = fastForward ? slideStepWait : slideStepTimer + Time::GetDeltaTime();
            if (slideStepTimer < slideStepWait) return;
            return PrepareSlide();
        case Step::AwaitingRows: return;
    }
}

void FriendRankingScreen::PrepareSlide() {
    scoreTimer = slideStepTimer = slideTimer = settleTimer = 0;
    othersMoved = moverMoved = listMoved = 0;
    step = Step::Slide;
    const float spacing = list->GetSpacing();
    const float viewLength = list->GetViewLength();
    stepDistance = -spacing;
    // With a spacing of 100, a climb from 5 to 2 travels 300 up while each passed row drops 100.
    travel = spacing * static_cast<float>(changeSource - changeTarget);
    Transform& mover = rows[changeTarget]->GetTransform();
    const float y = mover.GetLocalPosition().y;
    // How far the list can come down before its first row meets the top of the view. With spacing
    // 100, a view of 400 and a climber from row 5 at y -50, the first row is at 450 and the limit
    // 300, so a travel of 500 scrolls only 300.
    const float limit = y + static_cast<float>(changeSource) * spacing - (viewLength * 0.5f - spacing * 0.5f);
    scroll = limit < travel ? -limit : -travel;
    if (changeTarget == localRowIndex && localRowIndex >= deepRow) {
        // A player who stays deep in the list ends three and a half spacings above the lower edge,
        // leaving room for three rows below: at y -150 for a view of 1000 and spacing 100.
        const float margin = 3.5f * spacing - 0.5f * viewLength;
        if (y + travel > margin) scroll = margin - (y + travel);
    }
    MoveZ(mover, -climberLift);
    if (changeTarget != 0) return;
    rows.front()->SetBackgroundVisible(false);
    // The former first row is now second and gets back the background that the top row goes
    // without.
    if (rows.Count() >= 2) rows[1]->SetBackgroundVisible(true);
}

void FriendRankingScreen::Slide() {
    slideTimer = fastForward ? slideDuration : std::min(slideTimer + Time::GetDeltaTime(), slideDuration);
    const float progress = slideCurve.Evaluate(slideTimer / slideDuration);
    // Moves by the difference between where the rows should be and what was already moved, so
    // uneven frames add up to the same distance: at progress 0.5 of a travel of 300 with 120 done,
    // the climber moves 30.
    const float othersStep = progress * stepDistance - othersMoved;
    othersMoved += othersStep;
    // The order has already changed, so the passed friends are the places after the target. The
    // range is empty when only a score changed.
    list->MoveRange(changeTarget + 1, changeSource, othersStep);
    const float moverStep = progress * travel - moverMoved;
    moverMoved += moverStep;
    list->MoveRange(changeTarget, changeTarget, moverStep);
    if (changeTarget == localRowIndex) {
        const float listStep = progress * scroll - listMoved;
        listMoved += listStep;
        // Moves the climber as well, so its own path is the travel and the scroll together.
        list->MoveRange(0, list->GetItems().Count() - 1, listStep);
    } else if (changeTarget < localRowIndex && localRowIndex >= deepRow && changeSource >= localRowIndex &&
               overtakerCount < 0 && list->CanMove(-othersStep)) {
        // The passed rows, the player's among them, have just gone down by this step; lifting the
        // whole list by as much keeps the player's row where it is on screen.
        list->MoveRange(0, list->GetItems().Count() - 1, -othersStep);
    }
    if (slideTimer < slideDuration) return;
    slideTimer = 0;
    step = Step::Settle;
}
