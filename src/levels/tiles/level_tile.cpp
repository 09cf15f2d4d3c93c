/*
 * Does the work that the kinds of map tile share: finding parts by path under the root, switching
 * between looks, and keeping the marker, the highlight and the mission grid. Init comes before the
 * rest, since it sets the owner, button and looks that other methods use. The counts, medals and
 * score multiplier are worked out from the grid on each call, so they follow any change to it.
 */
#include "levels/tiles/level_tile.h"

#include "effects/lifetime/effect_auto_destroy.h"
#include "effects/materials/material_color.h"
#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/particles/particle_system.h"
#include "ui/color_holder.h"
#include "ui/controls/touch_button.h"
#include "ui/ui_manager.h"

namespace {

// An even number, so the target ends as it began: 10 toggles, 0.2 seconds apart, are five full
// blinks in about two seconds.
constexpr int blinkToggles = 10;
constexpr float blinkSeconds = 0.2f;

void Switch(Ref<GameObject> object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void LevelTile::Look::SetActive(bool active) const { Switch(frame, active); }

void LevelTile::Look::SetOpen(bool isOpen) const { ShowOnly(isOpen ? open : closed); }

void LevelTile::Look::ShowOnly(Ref<GameObject> shown) const {
    // If the wanted child is missing, `shown` is null and matches no existing object, so the
    // look's other children all go off.
    for (const Ref<GameObject>& object : {closed, open, pressed}) Switch(object, object == shown);
}

void LevelTile::Describe(Schema& schema) { schema.Field("root", root).Required(); }

Ref<GameObject> LevelTile::FindPart(const std::string& path) const {
    const Ref<Transform> part = root->Find(path);
    return part ? Ref<GameObject>(part->GetGameObject()) : nullptr;
}

LevelTile::Look LevelTile::FindLook(const std::string& name) const {
    return {FindPart(name), FindPart(name + "/Closed"), FindPart(name + "/Open"), FindPart(name + "/Pressed")};
}

void LevelTile::Init(int newLevel, UiManager& newOwner, PlayMode newMode) {
    level = newLevel;
    owner = newOwner;
    mode = newMode;
    button = root->GetComponent<TouchButton>();
    particlesRoot = FindPart("Particles");
    lockedLook = FindLook("Locked");
    unlockedLook = FindLook("Unlocked");
    modeFlag = PrefsStore::GetInt(PrefKeys::TileMarked(mode, level)) == 1;
    // Place reads the button's position, so the marker can be put back only after the button has
    // been found.
    if (modeFlag) PlaceMarker(owner->markerPrefab);
}

void LevelTile::ShowLook(const Look& shown, std::initializer_list<const Look*> all) const {
    // Looks are compared by address. `shown` must be one of the listed objects itself, as a copy
    // would match none and every look would go off.
    for (const Look* look : all) look->SetActive(look == &shown);
    shown.SetOpen(open);
}

void LevelTile::PaintFaceWith(const ColorHolder& color) const {
    MaterialColor::SetKeepAlpha(*FindPart("Face")->GetComponent<Renderer>()->GetMaterial(), color.color);
}

void LevelTile::FollowButton() {
    // The button is a part of the map that owns this tile, so it never outlives it.
    button->OnPressChanged.AddUnique(this, &LevelTile::ApplyOpenLook);
    // By default ApplyBaseLook passes the present open state to SetOpen again, which brings the
    // normal look back.
    button->OnReleased.AddUnique(this, &LevelTile::ApplyBaseLook);
}

void LevelTile::SetParticlesPlaying(bool play) const {
    if (!particlesRoot) return;
    for (const Ref<ParticleSystem>& system : particlesRoot->GetComponentsInChildren<ParticleSystem>())
        play ? system->Play() : system->Stop();
}

Ref<GameObject> LevelTile::Place(Ref<GameObject> prefab) const {
    // The prefab's own position serves as an offset: a button at x 5 and a prefab at x 1 give x 6.
    const Vector3 position = button->GetTransform().GetPosition() + prefab->GetTransform().GetPosition();
    const Ref<GameObject> instance = Instantiate(prefab, position, Quaternion());
    instance->GetTransform().SetParent(*root);
    return instance;
}

void LevelTile::PresentUnlock(Ref<GameObject>, std::function<void()>) { highlighted = false; }

void LevelTile::PlaceHighlight(Ref<GameObject> prefab, std::function<void()> onEnded) {
    if (highlight) Destroy(highlight);
    highlight = Place(prefab);
    // `onEnded` is registered only if the instance carries EffectAutoDestroy, and it is bound to
    // the owner, not to the tile.
    if (const auto effect = highlight->GetComponent<EffectAutoDestroy>())
        effect->OnFinished.Add(&*owner, std::move(onEnded));
}

void LevelTile::ClearHighlight() {
    highlighted = false;
    Switch(highlight, false);
}

void LevelTile::SetModeFlag(bool value) {
    modeFlag = value;
    PrefsStore::SetInt(PrefKeys::TileMarked(mode, level), value);
    // With no marker placed yet, this only saves the flag, and the next Init that reads it creates
    // the marker.
    Switch(marker, value);
}

void LevelTile::PlaceMarker(Ref<GameObject> prefab) {
    if (marker) Destroy(marker);
    marker = Place(prefab);
}

void LevelTile::HideMarker() { Switch(marker, false); }

Ref<GameObject> LevelTile::GetBlinkTarget() const {
    return FindPart(open ? "Locked/Open/Blink" : "Locked/Closed/Blink");
}

void LevelTile::ShowBlinkTarget() { Switch(GetBlinkTarget(), true); }

Routine LevelTile::BlinkBlinkTarget(float delay) {
    co_await WaitForSeconds{delay};
    // Chosen after the delay, so the tile's state at that moment decides which object blinks, and
    // the choice holds for the whole blink.
    const Ref<GameObject> target = GetBlinkTarget();
    for (int i = 0; target && i < blinkToggles; ++i) {
        target->SetActive(!target->IsActiveSelf());
        co_await WaitForSeconds{blinkSeconds};
    }
}

int LevelTile::CountDone(int column) const {
    int count = 0;
    // Both 1 and 2 in the grid count as done, so a mission not yet revealed already adds to the
    // column.
    for (int row = 0; row < missionCount; ++row) count += IsMissionDone(row, column);
    return count;
}

bool LevelTile::HasNewInColumn(int column) const {
    for (int row = 0; row < missionCount; ++row) {
        if (IsMissionNew(row, column)) return true;
    }
    return false;
}

int LevelTile::GetMissionNumber(int column) const {
    if (column < 0 || column >= GameState::difficultyCount) return 0;
    // Each column spans five values, for 0 to 4 missions done. Column 1 with two done gives 1 + 5
    // * 1 + 2 = 8.
    return 1 + (missionCount + 1) * column + CountDone(column);
}

void LevelTile::MarkMissionSeen(int row, int column) {
    if (IsMissionNew(row, column)) missionGrid[row][column] = 1;
}

bool LevelTile::HasMedal(int column) const {
    // The last medal, column 2, has conditions beyond its missions. Column 3 is a difficulty
    // without a medal and gives false.
    return column == medalCount - 1 ? HasMedal3() : column < medalCount && IsMissionColumnComplete(column);
}

// The lock reads as 1 when nothing is saved, so the medal is withheld until a 0 has been stored.
bool LevelTile::HasMedal3() const {
    return IsMissionColumnComplete(2) && PrefsStore::GetInt(PrefKeys::thirdMedalLock, 1) == 0 &&
           PrefsStore::GetInt(PrefKeys::CampaignState()) == 2;
}

void LevelTile::SetMedalShown(int column, bool shown) {
    // `at` throws for a column outside the medals before anything is saved. The saved keys count
    // from 1, so column 0 is stored as medal 1.
    medalShown.at(column) = shown;
    PrefsStore::SetInt(PrefKeys::MedalShown(mode, level, column + 1), shown);
}
