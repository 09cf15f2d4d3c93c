/*
 * Shows and hides a set of pages together, glides their content towards `target`, and keeps the
 * tabs in step. The glide runs only while the component is enabled: Awake and a landing finger
 * switch it off, and Update does so itself on arrival. `currentPage` is the page being headed for;
 * `shownPage` catches up with it when the content comes near or a finger lands, and that is when
 * the highlight moves. The tab methods read medals and missions from a level tile and pass the
 * outcome on to the pages.
 */
#include "ui/missions/paged_view_base.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/tiles/level_tile.h"
#include "platform/audio/audio_source.h"

VELTRANE_COMPONENT(PagedViewBase);

namespace {

constexpr int medalCount = LevelTile::medalCount;

bool HasUnseenMedal(const LevelTile& tile, int column) { return tile.HasMedal(column) && !tile.IsMedalShown(column); }

}  // namespace

void PagedViewBase::Describe(Schema& schema) {
    TouchControlBase::Describe(schema);
    schema.Field("frameTransition", frameTransition);
    schema.Field("content", content).Required();
    schema.Field("markerPrefab", markerPrefab);
    schema.Field("pages", pages).Required();
    schema.Field("moveSpeed", moveSpeed);
    schema.Field("pageSwitchDistance", pageSwitchDistance);
    schema.Field("arriveDistance", arriveDistance);
    schema.Field("visible", visible);
    schema.Field("overscroll", overscroll);
    schema.Field("contentMin", contentMin);
    schema.Field("contentMax", contentMax);
    schema.Field("pageSpacing", pageSpacing);
    schema.Field("twoPageOffset", twoPageOffset);
}

void PagedViewBase::Awake() {
    HookChildEvents();
    SetEnabled(false);
    contentStart = content->GetLocalPosition();
    for (PagedViewPage& page : pages) page.BuildRows(*content, markerPrefab);
    // The first page's transition speaks for all of them, so that showing or hiding the whole view
    // is reported once. The list therefore needs at least one page.
    pages.front().transition->OnShown.Add(this, &PagedViewBase::OnShown);
    pages.front().transition->OnHidden.Add(this, &PagedViewBase::OnHidden);
}

void PagedViewBase::OnHidden() {
    TouchControlBase::OnHidden();
    OnEventA.Raise();
}

bool PagedViewBase::IsVisibleInHierarchy() const { return pages[currentPage].transition->IsVisible(); }

void PagedViewBase::ShowPages(void (ShowHideTransition::*change)(bool), bool show) {
    visible = show;
    for (const PagedViewPage& page : pages) {
        if (page.IsEnabled()) std::invoke(change, *page.transition, show);
    }
    if (frameTransition) std::invoke(change, *frameTransition, show);
}

void PagedViewBase::ShowFrame(bool show) {
    if (frameTransition) frameTransition->Show(show);
}

bool PagedViewBase::OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                                 Vector3 position) {
    // A finger cannot land twice, so its release went elsewhere.
    if (trackedTouchId == touchId) trackedTouchId = noTouch;
    if (!visible || IsTracking()) return false;
    if (!TouchControlBase::OnTouchBegan(ray, touchId, camera, handler, position)) return false;
    HighlightCurrentPage();
    lastPointer = position;
    // Aiming at where the content stands now drops the rest of a glide. The highlight is brought
    // up to date above because Update, once disabled, can no longer do it.
    target = content->GetLocalPosition();
    SetEnabled(false);
    return true;
}

void PagedViewBase::Update() {
    // Each frame covers a share of the way left: at speed 5 and a frame of 0.02 seconds that is a
    // tenth, so 10 units become 9, then 8.1. The steps shrink without quite landing, hence the
    // snap to `target` within `arriveDistance`.
    content->SetLocalPosition(Vector3::Lerp(content->GetLocalPosition(), target, moveSpeed * Time::GetDeltaTime()));
    const float distance = Vector3::Distance(content->GetLocalPosition(), target);
    if (shownPage != currentPage && distance < pageSwitchDistance) {
        HighlightCurrentPage();
        PlayArrivalSound();
    }
    if (distance >= arriveDistance) return;
    content->SetLocalPosition(target);
    SetEnabled(false);
}

void PagedViewBase::HighlightCurrentPage() {
    // Off comes before on: when both are the same page, its tab must end up highlighted.
    pages[shownPage].SetTabActive(false);
    pages[currentPage].SetTabActive(true);
    shownPage = currentPage;
}

void PagedViewBase::PlayArrivalSound() const {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source) return;
    source->SetPitch(pages[currentPage].pitch);
    source->Play();
}

void PagedViewBase::SaveLevelSetting(int difficulty) const {
    GameState::SetLevelSetting(difficulty);
    PrefsStore::SetInt(PrefKeys::ChosenDifficulty(GameState::GetMode(), stageIndex), GameState::GetLevelSetting());
}

void PagedViewBase::UpdateTabs(const LevelTile& tile, int column, bool playSound) {
    if (HasUnseenMedal(tile, column)) {
        pages[column].SetTabCalling(true);
    } else {
        // ClearTab passes over columns that have no page, so this may run through every medal.
        for (int index = 0; index < medalCount; ++index) ClearTab(index);
    }
    if (!tile.IsMissionColumnComplete(column)) return;
    if (playSound) PlayPageSound(GameState::GetLevelSetting());
    pages[column].SetColours(true);
}

void PagedViewBase::RefreshTabs() {
    for (int column = 0; levelTile && column < medalCount; ++column) {
        if (HasUnseenMedal(*levelTile, column)) return pages[column].SetTabCalling(true);
    }
}

void PagedViewBase::ClearTab(int index) {
    if (pages.HasIndex(index)) pages[index].SetTabCalling(false);
}

void PagedViewBase::HideAllMarkers() {
    for (PagedViewPage& page : pages) page.HideMarkers();
}
