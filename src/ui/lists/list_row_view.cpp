/*
 * Fills the parts of one row, each of them optional: setters skip a missing part, and the text,
 * colour and icon getters fall back to an empty string, white or null. Setup goes through the
 * single setters, where a negative badge or value hides its text. The record id links the row to
 * its stored reward, which Claim clears as it pays the count out.
 */
#include "ui/lists/list_row_view.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/text/text_mesh.h"
#include "progression/player_progress.h"
#include "ui/controls/touch_control_base.h"

VELTRANE_COMPONENT(ListRowView);

namespace {

constexpr int valueDigits = 9;

std::string Grouped(int value) {
    std::string digits = Text::ZeroPadded(value, valueDigits);
    // Going from the right keeps the positions still to come valid: 000012345 gets spaces at 6 and
    // then 3, giving "000 012 345". The index is signed and stops at 0, so no space lands in
    // front.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, " ");
    return digits;
}

std::string TextOf(const Ref<TextMesh>& mesh) { return mesh ? mesh->GetText() : ""; }

Color ColorOf(const Ref<TextMesh>& mesh) { return mesh ? mesh->GetColor() : Color::white; }

void Write(const Ref<TextMesh>& mesh, const std::string& text) {
    if (mesh) mesh->SetText(text);
}

void WriteOrHide(const Ref<TextMesh>& mesh, bool isShown, const std::string& text) {
    if (mesh) mesh->GetGameObject().SetActive(isShown);
    // A hidden text keeps its former string, which the text getters still return.
    if (isShown) Write(mesh, text);
}

}  // namespace

void ListRowView::Describe(Schema& schema) {
    schema.Field("colors", colors);
    schema.Field("icon", icon);
    schema.Field("marker", marker);
    schema.Field("firstTint", firstTint);
    schema.Field("secondTint", secondTint);
    schema.Field("background", background);
    schema.Field("nameText", nameText);
    schema.Field("valueText", valueText);
    schema.Field("badgeText", badgeText);
    schema.Field("countText", countText);
    schema.Field("claimControl", claimControl);
}

// Leaves the icon, marker, tag, count and claim control alone, so a reused row keeps those until
// they are set separately.
void ListRowView::Setup(int badge, const std::string& name, int value, int colorIndex, const std::string& recordId) {
    SetBackgroundVisible(true);
    recordKey = recordId;
    SetBadge(badge);
    SetText(name);
    SetValueNumber(value);
    SetColorIndex(colorIndex);
}

void ListRowView::SetupWithCount(int badge, const std::string& name, int value, int colorIndex, int pendingCount,
                                 const std::string& recordId) {
    Setup(badge, name, value, colorIndex, recordId);
    SetCount(pendingCount);
}

void ListRowView::SetBlank() {
    // Passing the row's own key keeps its id, while -1 hides the badge and value. The count and
    // icon stay as they were.
    Setup(-1, "", -1, 0, recordKey);
    SetMarkerActive(false);
}

void ListRowView::SetBackgroundVisible(bool visible) {
    if (background) background->SetEnabled(visible);
}

Shared<Texture> ListRowView::GetIcon() const { return icon ? icon->GetMaterial()->GetMainTexture() : nullptr; }

void ListRowView::SetIcon(Shared<Texture> texture) {
    if (icon) icon->GetMaterial()->SetMainTexture(std::move(texture));
}

bool ListRowView::IsMarkerActive() const { return marker && marker->IsActiveSelf(); }

void ListRowView::SetMarkerActive(bool active) {
    if (marker) marker->SetActive(active);
}

void ListRowView::SetColorIndex(int index) {
    // Without the first tint the second is not coloured either.
    if (!firstTint || index >= colors.Count()) return;
    firstTint->GetMaterial()->SetColor(colors[index]);
    if (secondTint) secondTint->GetMaterial()->SetColor(colors[index]);
}

std::string ListRowView::GetText() const { return TextOf(nameText); }
void ListRowView::SetText(const std::string& text) { Write(nameText, text); }
Color ListRowView::GetNameColor() const { return ColorOf(nameText); }

void ListRowView::SetNameColor(Color color) {
    if (nameText) nameText->SetColor(color);
}

std::string ListRowView::GetValueText() const { return TextOf(valueText); }
Ref<Transform> ListRowView::GetValueTransform() const {
    return valueText ? Ref<Transform>(valueText->GetTransform()) : nullptr;
}

void ListRowView::SetValueText(const std::string& text) { Write(valueText, text); }
void ListRowView::SetValueNumber(int value) { WriteOrHide(valueText, value >= 0, Grouped(value)); }
Color ListRowView::GetValueColor() const { return ColorOf(valueText); }

void ListRowView::SetValueColor(Color color) {
    if (valueText) valueText->SetColor(color);
}

std::string ListRowView::GetBadgeText() const { return TextOf(badgeText); }
void ListRowView::SetBadgeText(const std::string& text) { Write(badgeText, text); }
void ListRowView::SetBadge(int badge) { WriteOrHide(badgeText, badge >= 0, std::to_string(badge)); }

void ListRowView::SetCount(int pendingCount) {
    count = pendingCount;
    // The number is rewritten only for a positive count, so at zero the text keeps its last
    // number.
    if (HasCount()) Write(countText, std::to_string(count));
    if (claimControl) claimControl->ShowImmediate(false);
}

void ListRowView::RefreshToggle() {
    if (claimControl) claimControl->ShowImmediate(HasCount());
}

// Needs the record id to be set, as it names the stored reward. SetCount comes last because it
// overwrites the count being paid out; a second call then adds 0.
void ListRowView::Claim() {
    PrefsStore::SetInt(PrefKeys::FriendReward(recordKey), 0);
    PlayerProgress::SetStars(PrefsStore::AddToCount(PlayerProgress::GetStars(), count));
    SetCount(0);
}

// Changes nothing on screen. A later Setup replaces the id but keeps the tag.
void ListRowView::SetIdAndTag(const std::string& recordId, int rowTag) {
    recordKey = recordId;
    tag = rowTag;
}
