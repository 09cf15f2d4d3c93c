/*
 * Builds the score rows of a page from friend records and hands their transforms to the scroll
 * list. Each build clears the old rows, adds one row for each id not yet listed, adds a separator
 * or a prompt where needed, and ends with FillList. RecordRestPosition must come before Reset,
 * which puts the root back at the recorded place.
 */
#include "ui/lists/swiper_page.h"

#include "online/friends/friend_score_store.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "platform/graphics/texture.h"
#include "screens/friends/panel_home.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/scroll_list.h"

namespace {

constexpr Vector3 promptOffset{0, -41.5f, 0};
/// Hidden rows that make the list long enough to scroll the prompt into view.
constexpr int promptFillerRows = 9;

}  // namespace

void SwiperPage::Describe(Schema& schema) {
    schema.Field("root", root).Required();
    schema.Field("highlightColor", highlightColor);
    schema.Field("rowPrefab", rowPrefab).Required();
    schema.Field("pitch", pitch);
    schema.Field("indicator", indicator).Required();
    schema.Field("indicatorStates", indicatorStates);
    schema.Field("list", list).Required();
}

void SwiperPage::SetSelected(bool selected) {
    indicatorStates[0]->SetActive(selected);
    indicatorStates[1]->SetActive(!selected);
}

void SwiperPage::Reset() {
    root->SetLocalPosition(restPosition);
    // The rows are only hidden here; the next build destroys them.
    for (const Ref<ListRowView>& row : rows) row->GetGameObject().SetActive(false);
    list->indicator.SetVisible(false);
}

void SwiperPage::BuildRowsWithPrompt(const FriendList& records, Ref<PanelHome> prompt) {
    ClearRows();
    AddRecords(records);
    if (!rows.empty() && !(FacebookService::IsSessionValid() && SocialHub::IsSignedIn())) AddPrompt(*prompt);
    FillList();
}

void SwiperPage::BuildRowsTwoSections(const FriendList& first, const FriendList& second) {
    ClearRows();
    AddRecords(first);
    if (!second.empty()) {
        ListRowView& separator = AddRow();
        separator.SetBlank();
        AddRecords(second);
        // If every id in `second` was listed already, the separator is still the last row. It is
        // hidden then, but goes on counting as a row for the scrolling.
        if (rows.back().Get() == &separator) separator.GetGameObject().SetActive(false);
    }
    FillList();
}

void SwiperPage::ClearRows() {
    for (const Ref<ListRowView>& row : rows) Destroy(row->GetGameObject());
    rows.clear();
    listedIds.clear();
}

ListRowView& SwiperPage::AddRow() {
    ListRowView& row = *Instantiate(rowPrefab)->GetComponent<ListRowView>();
    const float top = rowPrefab->GetTransform().GetLocalPosition().y;
    row.GetTransform().SetParent(root, Keep::LocalPose);
    // Uses the count before this row is added: the first row sits at the prefab's height, the
    // third two spacings below it.
    row.SetLocalPosition({0, top - static_cast<float>(rows.size()) * list->GetSpacing(), 0});
    rows.push_back(row);
    return row;
}

void SwiperPage::AddRecords(const FriendList& records) {
    for (int i = 0; i < records.Count(); ++i) {
        const FriendRecord& record = *records[i];
        if (listedIds.Contains(record.id)) continue;
        listedIds.push_back(record.id);
        ListRowView& row = AddRow();
        // The fourth value alternates 1, 0, 1 by the place in `records`, so it starts anew in each
        // section, and a skipped record uses up a turn.
        row.Setup(record.rank, record.name, static_cast<int>(record.score), (i + 1) % 2, record.id);
        if (record.picture) row.SetIcon(record.picture);
        const bool isPlayer = FriendScoreStore::Exists() && FriendScoreStore::GetInstance().IsLocalPlayerId(record.id);
        row.SetMarkerActive(isPlayer);
        if (!isPlayer) continue;
        row.SetNameColor(highlightColor);
        row.SetValueColor(highlightColor);
    }
}

void SwiperPage::AddPrompt(PanelHome& prompt) {
    // Must come before the fillers, while rows.back() is still the last record. As a child of that
    // row, the prompt scrolls with it.
    prompt.GetTransform().SetParent(rows.back()->GetTransform());
    prompt.GetTransform().SetLocalPosition(promptOffset);
    for (int i = 0; i < promptFillerRows; ++i) AddRow().GetGameObject().SetActive(false);
    prompt.Refresh();
}

// Runs even when there are no rows, so that the list lets go of those ClearRows destroyed.
void SwiperPage::FillList() {
    ScrollList::Rows content;
    for (const Ref<ListRowView>& row : rows) content.push_back(row->GetTransform());
    list->SetContent(std::move(content));
}
