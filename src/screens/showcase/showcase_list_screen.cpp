/*
 * Lays a row of records over each carousel item and handles the showcase's buttons. Start finds
 * the ShowcaseScreen, gives its items their select buttons and listens to OnVariantShown, through
 * which selecting a variant fills the item's row. ShowcaseEventHolder::OnChanged keeps
 * currentIndex on the item in front, and clicks and sharing work on that row. The inspect toggle
 * reaches the carousel through OnInspectModeChanged. Leaving waits for the curtain to cover the
 * screen before it closes and asks for the next scene.
 */
#include "screens/showcase/showcase_list_screen.h"

#include "foundation/input_layer.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/material.h"
#include "platform/text/text_mesh.h"
#include "progression/player_progress.h"
#include "screens/clean_screenshot.h"
#include "screens/showcase/showcase_event_holder.h"
#include "screens/showcase/showcase_item.h"
#include "ui/controls/touch_button.h"
#include "ui/screen_curtain.h"

VELTRANE_COMPONENT(ShowcaseRow);
VELTRANE_COMPONENT(ShowcaseListScreen);

namespace {

/// This one opens with the end of the campaign.
constexpr int lastVariant = 3;
constexpr float rowSpacing = 200;

// Searches down from the hardest and stops at 0 without testing it, so 0 is also the answer for an
// item with nothing unlocked.
int GetBestVariant(const ShowcaseItem& item) {
    int variant = lastVariant;
    while (variant > 0 && !item.IsVariantUnlocked(variant)) --variant;
    return variant;
}

/// From the saved day/month/year to year-month-day, which reads the same everywhere. A kill that came without its
/// date, as from a save that never kept one, is still a kill: the date is unknown, not yet to come.
std::string FormatDate(const std::string& saved, bool beaten) {
    List<std::string> fields;
    // Each number goes in at the front, which reverses the order: 5, 3, 2014 becomes 2014, 3, 5,
    // zero-padded. A field that is no number is dropped, so the count falls short of three and the
    // fallback text is used.
    for (const std::string& field : Text::Split(saved, Formats::dateSeparator)) {
        if (const std::optional<int> number = Text::ParseInt(field))
            fields.insert(fields.begin(), Text::ZeroPadded(*number, Formats::numberDigits));
    }
    if (fields.Count() == 3) return Text::Join(fields, "-");
    return Localization::Get(beaten ? "showcase.unknownDate" : "showcase.noDate");
}

}  // namespace

void ShowcaseRow::Describe(Schema& schema) {
    schema.Field("nameText", nameText).Required();
    schema.Field("dateText", dateText).Required();
    schema.Field("counterText", counterText).Required();
    schema.Field("lockedObject", lockedObject).Required();
    schema.Field("unlockedObject", unlockedObject).Required();
    schema.Field("unlockedButtons", unlockedButtons).Required();
    schema.Field("lockedButtons", lockedButtons).Required();
}

void ShowcaseListScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("toggleRenderer", toggleRenderer).Required();
    schema.Field("inspectOffMaterial", inspectOffMaterial).Required();
    schema.Field("inspectOnMaterial", inspectOnMaterial).Required();
    schema.Field("rows", rows).Required();
    schema.Field("selectButtons", selectButtons).Required();
    schema.Field("fourthVariantShift", fourthVariantShift);
    schema.Field("screenshotHiddenObjects", screenshotHiddenObjects);
    schema.Field("positionIndicator", positionIndicator).Required();
    schema.Field("currentUnlockedObject", currentUnlockedObject).Required();
}

void ShowcaseListScreen::Start() {
    Open();
    showcase = FindObjectOfType<ShowcaseScreen>();
    // Rows, select buttons and carousel items are matched by index, so the three lists must run in
    // the same order and there must be an item and a button for each row.
    for (int i = 0; i < rows.Count(); ++i) {
        showcase->items[i]->SetSelectButton(selectButtons[i]);
        showcase->items[i]->OnVariantShown.Add(this, &ShowcaseListScreen::ShowVariant);
        RefreshItemRow(i);
    }
    // Comes after the handlers are added, because the rows are filled by the OnVariantShown events
    // that this raises.
    SelectBestVariants();
    ShowcaseEventHolder::OnChanged.Add(this, &ShowcaseListScreen::OnCurrentChanged);
    // Called by hand, since the carousel may have announced its first item before the line above
    // subscribed.
    OnCurrentChanged(*showcase, showcase->GetCurrentItem());

    ScreenCurtain::OnUncovered.Add(this, &ShowcaseListScreen::OnUncovered);
    ScreenCurtain::GetInstance().Show(false);
    // Also raises the event, so the carousel and the toggle's material start out in agreement.
    SetInspectMode(false);
    InputLayer::SetTouchEnabled(true);
}

void ShowcaseListScreen::OnUncovered() {
    ScreenCurtain::OnUncovered.RemoveAll(this);
    // SelectById takes an id below 1 as no choice, so the next visit starts at the first item
    // unless another id is saved by then.
    PrefsStore::SetInt(PrefKeys::showcaseSelection, 0);
    InputLayer::SetTouchEnabled(true);
}

void ShowcaseListScreen::Update() {
    // The rig turns backwards from 360, and a drag may pull it up to one step the other way.
    float yaw = showcase->rig->GetEulerAngles().y;
    if (yaw < showcase->stepAngle) yaw += 360;
    // With steps of 45 degrees the third item stands at a yaw of 270, which gives (270 - 360) / 45
    // * 200 = -400, two rows along. A drag back past the first item to a yaw of 30 is read as 390
    // and moves the rows about 133 the other way.
    positionIndicator->SetLocalPosition({(yaw - 360) / showcase->stepAngle * rowSpacing, 0, 0});
}

void ShowcaseListScreen::RefreshItemRow(int index) {
    const ShowcaseRow& row = *rows[index];
    for (int variant = 0; variant <= lastVariant; ++variant) {
        // The last difficulty shows neither of its buttons until it is offered; the others show
        // exactly one of the two.
        const bool offered = variant < lastVariant || PlayerProgress::IsPrefModeTwo();
        const bool unlocked = showcase->items[index]->IsVariantUnlocked(variant);
        row.unlockedButtons[variant]->SetVisible(offered && unlocked);
        row.lockedButtons[variant]->SetVisible(offered && !unlocked);
    }
    if (PlayerProgress::IsPrefModeTwo()) return;
    Transform& buttons = *row.lockedButtons[lastVariant]->GetTransform().GetParent();
    // Added to the present position, so a second call would shift the buttons again. Start calls
    // this once for each row.
    buttons.SetLocalPosition(buttons.GetLocalPosition() + fourthVariantShift);
}

void ShowcaseListScreen::SelectBestVariants() {
    for (const Ref<ShowcaseItem>& item : showcase->items) item->SelectVariant(GetBestVariant(*item));
}

void ShowcaseListScreen::OnCurrentChanged(ShowcaseScreen& screen, ShowcaseItem& item) {
    currentIndex = screen.items.IndexOf(item);
    currentUnlockedObject->SetActive(item.IsVariantUnlocked(0));
}

// Changes the row alone and not the item's model or its variant, so it accepts difficulties above
// GetMaxVariant.
void ShowcaseListScreen::ShowVariant(ShowcaseItem& item, int variant) {
    const int index = showcase->items.IndexOf(item);
    if (index < 0) return;
    const ShowcaseRow& row = *rows[index];
    const int level = item.GetItemId();
    // Looks at this difficulty's kills alone, while IsVariantUnlocked also asks for a finished
    // stage.
    const bool beaten = PrefsStore::GetScrambledInt(PrefKeys::BossKills(level, variant)) > 0;
    const std::string date =
        FormatDate(PrefsStore::GetScrambledString(PrefKeys::BossFirstKill(level, variant)), beaten);
    const int attempts = PrefsStore::GetScrambledInt(PrefKeys::BossAttempts(level, variant));
    row.nameText->SetText(Localization::Get("boss.name" + std::to_string(level)));
    row.dateText->SetText(Text::Format(Localization::Get("showcase.date"), date));
    row.counterText->SetText(Text::Format(Localization::Get("showcase.attempts"), attempts));
    // The lock follows the first difficulty, whichever one the row is showing.
    row.lockedObject->SetActive(!item.IsVariantUnlocked(0));
    row.unlockedObject->SetActive(item.IsVariantUnlocked(0));
    // Both lists are marked, since either button of a pair may be the visible one.
    for (int each = 0; each <= lastVariant; ++each) {
        row.unlockedButtons[each]->SetAlternate(each == variant);
        row.lockedButtons[each]->SetAlternate(each == variant);
    }
}

void ShowcaseListScreen::SetInspectMode(bool on) {
    inspectMode = on;
    toggleRenderer->SetMaterial(on ? inspectOnMaterial : inspectOffMaterial);
    OnInspectModeChanged.Raise(on);
}

void ShowcaseListScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == "Back") return Leave();
    if (control.GetName() == "Share") return Share();
    if (control.GetName() == "Inspect") return SetInspectMode(!inspectMode);
    const Ref<TouchButton> button = control.GetComponent<TouchButton>();
    const ShowcaseRow& row = *rows[currentIndex];
    // IndexOf gives -1 for a button that is not in the list, so the larger result is the one that
    // was found: -1 and 2 give difficulty 2, and -1 twice means it is no difficulty button of this
    // row.
    const int variant = std::max(row.unlockedButtons.IndexOf(button), row.lockedButtons.IndexOf(button));
    if (variant >= 0) return ShowVariant(showcase->GetCurrentItem(), variant);
    // A control that is no select button either gives -1, which SelectIndex ignores.
    showcase->SelectIndex(selectButtons.IndexOf(button));
}

// Leaves the screen as well as playing the sound, so it must not be called for the sound alone.
void ShowcaseListScreen::PlayClickSound() {
    Leave();
    ScreenBase::PlayClickSound();
}

// Touch goes off first so that nothing else is pressed while the curtain closes, and AddUnique
// keeps a repeated call from registering OnCovered twice.
void ShowcaseListScreen::Leave() {
    InputLayer::SetTouchEnabled(false);
    ScreenCurtain::OnCovered.AddUnique(this, &ShowcaseListScreen::OnCovered);
    ScreenCurtain::GetInstance().Show(true);
}

void ShowcaseListScreen::OnCovered() {
    ScreenCurtain::OnCovered.RemoveAll(this);
    Close();
    // Both flags are stored before the load is requested, so they are in place when the next scene
    // starts.
    PrefsStore::SetInt(PrefKeys::showMap, 1);
    PrefsStore::SetInt(PrefKeys::returnedFromLevel, 1);
    SceneLoader::GetInstance().RequestLoad(true);
}

void ShowcaseListScreen::Share() {
    // The text names the best unlocked difficulty, which need not be the one the row is showing.
    const std::string variant =
        Localization::Get("showcase.variant" + std::to_string(GetBestVariant(showcase->GetCurrentItem())));
    const std::string text =
        Text::Format(Localization::Get("showcase.share"), rows[currentIndex]->nameText->GetText(), variant);
    StartCoroutine(ShareScreenshotWithout(this, text, screenshotHiddenObjects));
}
