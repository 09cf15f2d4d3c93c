/*
 * Fills one page with the missions of a stage and shows which are done, through text colours, icon
 * materials, a count and a medal. BuildRows has to run first, because it stores the authored look
 * that Refresh and Paint later overwrite and go back to. Refresh then redraws the whole page for a
 * tile, while RevealNextNew turns a single new mission to its done look per call. The goals come
 * from SaveKeys and are looked up afresh each time, for the current play mode.
 */
#include "ui/missions/paged_view_page.h"

#include "effects/materials/material_color.h"
#include "effects/materials/material_swap.h"
#include "foundation/game_state.h"
#include "levels/tiles/level_tile.h"
#include "platform/audio/audio_source.h"
#include "platform/text/text_mesh.h"
#include "screens/hangar/drawer_buttons.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/color_holder.h"
#include "ui/missions/save_keys.h"
#include "ui/missions/saved_state_widget.h"
#include "ui/text/text_colors.h"

namespace {

// A stage without a mission set gives an empty list, so callers must check an index against it and
// not just against the rows.
List<Ref<SavedStateWidget>> GetGoals(int stageIndex) {
    const MissionSet* set = SaveKeys::GetInstance().GetMissionSet(stageIndex, GameState::GetMode());
    return set ? set->goals : List<Ref<SavedStateWidget>>();
}

}  // namespace

void PagedViewRow::Describe(Schema& schema) {
    schema.Field("text", text).Required();
    schema.Field("icon", icon).Required();
}

void PagedViewRow::SetMarker(bool on) {
    if (!marker) return;
    marker->SetActive(on);
    if (const Ref<AudioSource> sound = marker->GetComponent<AudioSource>(); sound && on) sound->Play();
}

void PagedViewPage::Describe(Schema& schema) {
    schema.Field("root", root).Required();
    schema.Field("transition", transition).Required();
    schema.Field("audioSource", audioSource);
    schema.Field("medalRenderers", medalRenderers);
    schema.Field("medalObject", medalObject);
    schema.Field("medalText", medalText);
    schema.Field("countText", countText);
    schema.Field("doneColour", doneColour).Required();
    schema.Field("notDoneColour", notDoneColour).Required();
    schema.Field("medalColour", medalColour);
    schema.Field("tabButton", tabButton);
    schema.Field("pageControl", pageControl);
    schema.Field("pitch", pitch);
    schema.Field("tabTransform", tabTransform);
    schema.Field("tabStates", tabStates);
    schema.Field("rows", rows);
    schema.Field("enabled", enabled);
}

void PagedViewPage::BuildRows(Transform& parent, Ref<GameObject> markerPrefab) {
    restPosition = root->GetLocalPosition();
    // The authored text has to be kept before Refresh replaces it. A second run after that would
    // take a filled-in count such as "3/4" for the format.
    if (countText) countFormat = countText->GetText();
    for (PagedViewRow& row : rows) {
        row.originalMaterial = row.icon->GetMaterial();
        if (!markerPrefab) continue;
        // The prefab's own position serves as the offset from the icon: an icon at (2, 1, 0) and a
        // prefab at (0, 0, -1) put the marker at (2, 1, -1).
        const Vector3 place = row.icon->GetTransform().GetPosition() + markerPrefab->GetTransform().GetPosition();
        row.marker = Instantiate(markerPrefab, place, Quaternion());
        row.SetMarker(false);
        row.marker->GetTransform().SetParent(parent);
    }
}

void PagedViewPage::Refresh(const LevelTile& tile, int column) {
    const List<Ref<SavedStateWidget>> goals = GetGoals(tile.GetLevelIndex());
    bool allDone = true;
    for (int i = 0; i < rows.Count(); ++i) {
        rows[i].text->GetGameObject().SetActive(goals.HasIndex(i));
        // A row without a goal has no say in `allDone`, so three finished goals on a page of four
        // rows complete it.
        if (!goals.HasIndex(i)) continue;
        const bool isDone = tile.IsMissionDone(i, column) && !tile.IsMissionNew(i, column);
        rows[i].text->SetText(goals[i]->GetLabel());
        Paint(rows[i], *goals[i], isDone);
        allDone = allDone && isDone;
    }
    if (countText) countText->SetText(Text::Format(countFormat, tile.CountDone(column)));
    // The first column's medal is shown only if the tile has it; the other columns show theirs in
    // any case.
    ShowMedal(column != 0 || tile.HasMedal1());
    SetColours(allDone);
}

void PagedViewPage::Paint(PagedViewRow& row, const SavedStateWidget& goal, bool isDone) const {
    TextColorHelper::SetRgbKeepAlpha(*row.text, isDone ? *doneColour : *notDoneColour);
    // The row's own material is put back when the mission is not done, since the same row may have
    // shown a finished one for another stage.
    MaterialSwap::ReplaceKeepingColor(row.icon, isDone ? goal.doneMaterial : row.originalMaterial);
}

void PagedViewPage::ShowMedal(bool show) {
    for (const Ref<Renderer>& medal : medalRenderers) medal->GetGameObject().SetActive(show);
    if (medalText) medalText->GetGameObject().SetActive(show);
    if (medalObject) medalObject->SetActive(show);
}

void PagedViewPage::SetColours(bool allDone) {
    // Filled on the first call, before the loop below writes to the same materials. Reading them
    // again later could pick up the earned colour. The colours are matched to the renderers by
    // index.
    if (unearnedColours.empty()) {
        for (const Ref<Renderer>& medal : medalRenderers) unearnedColours.push_back(medal->GetMaterial()->GetColor());
    }
    // A medal not yet earned keeps its own look, also after the stage before had earned it.
    const Color earned = (medalColour ? medalColour : doneColour)->color;
    for (int i = 0; i < medalRenderers.Count(); ++i)
        MaterialColor::SetKeepAlpha(*medalRenderers[i]->GetMaterial(), allDone ? earned : unearnedColours[i]);
    if (medalText) TextColorHelper::SetRgbKeepAlpha(*medalText, allDone ? *doneColour : *notDoneColour);
}

bool PagedViewPage::RevealNextNew(LevelTile& tile, int stageIndex) {
    const List<Ref<SavedStateWidget>> goals = GetGoals(stageIndex);
    const int column = GameState::GetLevelSetting();
    for (int i = 0; i < std::min(rows.Count(), goals.Count()); ++i) {
        if (!tile.IsMissionNew(i, column)) continue;
        Paint(rows[i], *goals[i], true);
        // Marking it here, in the same step as the painting, lets the next call go on to the
        // following new mission. With the first and third new, two calls reveal them in turn and
        // another returns false. The count and the medal's colour are left as they are.
        tile.MarkMissionSeen(i, column);
        rows[i].SetMarker(true);
        return true;
    }
    return false;
}

void PagedViewPage::HideMarkers() {
    for (PagedViewRow& row : rows) row.SetMarker(false);
}

void PagedViewPage::PlaySound() const {
    if (audioSource) audioSource->Play();
}

void PagedViewPage::SetEnabled(bool on) {
    enabled = on;
    root->GetGameObject().SetActive(on);
    if (pageControl) pageControl->SetVisible(on);
}

void PagedViewPage::SetTabActive(bool on) {
    if (tabStates[0]) tabStates[0]->SetActive(on);
    if (tabStates[1]) tabStates[1]->SetActive(!on);
}

void PagedViewPage::SetTabCalling(bool on) {
    if (!tabButton) return;
    on ? tabButton->SetAnimatorBoolOn() : tabButton->SetAnimatorBoolOff();
    tabButton->SetMarkerActive(on);
}

// Adds to the present position, so repeated calls build up until ResetPosition. A disabled page
// stays where it is.
void PagedViewPage::Offset(Vector3 offset) {
    if (enabled) root->SetLocalPosition(root->GetLocalPosition() + offset);
}
